#include "ui/PanelPopover.h"

#include "ui/GlassPanelBackground.h"
#include "system/WindowCompositing.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace quenza {

namespace {
constexpr int kGapBelowAnchor = 4;
constexpr int kScreenInset = 8;
} // namespace

PanelPopover::PanelPopover(QWidget* anchor, const WindowCompositing& compositing)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint), m_anchor(anchor), m_compositing(compositing)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PanelPopover::setContent(QWidget* content)
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (m_content)
        layout()->addWidget(m_content);
}

void PanelPopover::popUp()
{
    adjustSize();
    QPoint below = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height() + kGapBelowAnchor));
    if (m_hangsBelowWindow) {
        const QWidget* window = m_anchor->window();
        below.setY(std::max(below.y(), window->mapToGlobal(QPoint(0, window->height())).y() + kGapBelowAnchor));
    }
    QPoint topLeft(below.x() - width() / 2, below.y());
    if (const QScreen* screen = m_anchor->screen()) {
        const QRect available = screen->availableGeometry();
        topLeft.setX(std::clamp(
            topLeft.x(), available.left() + kScreenInset,
            std::max(available.left() + kScreenInset, available.right() - width() - kScreenInset)));
        if (topLeft.y() + height() > available.bottom() - kScreenInset)
            topLeft.setY(m_anchor->mapToGlobal(QPoint(0, 0)).y() - height() - kGapBelowAnchor);
    }
    move(topLeft);
    show();
    if (m_content)
        m_content->setFocus();
}

bool PanelPopover::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    // Follows its content both ways, so a shorter page leaves no empty slab below it.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        adjustSize();
    return handled;
}

void PanelPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paint(painter, rect(), kCornerRadius, palette());
}

void PanelPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit closed();
}

void PanelPopover::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Without compositing the transparent corners would show black.
    if (!m_compositing.isActive())
        setMask(GlassPanelBackground::mask(size(), kCornerRadius));
}

} // namespace quenza
