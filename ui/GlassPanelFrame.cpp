#include "ui/GlassPanelFrame.h"

#include "ui/GlassPanelBackground.h"
#include "system/WindowCompositing.h"

#include <QPainter>

namespace quenza {

GlassPanelFrame::GlassPanelFrame(qreal cornerRadius, const WindowCompositing& compositing, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_compositing(compositing)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void GlassPanelFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paint(painter, rect(), m_cornerRadius, palette());
}

void GlassPanelFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Content reaching into the corners is cut there too. A composited window keeps its
    // antialiased edge instead; its content stays inside the padding.
    if (!isWindow() || !m_compositing.isActive())
        setMask(GlassPanelBackground::mask(size(), m_cornerRadius));
    else
        clearMask();
}

} // namespace quenza
