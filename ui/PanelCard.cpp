#include "ui/PanelCard.h"

#include "ui/GlassPanelBackground.h"
#include "ui/PanelStyle.h"

#include <QPainter>

namespace quenza {

PanelCard::PanelCard(qreal cornerRadius, qreal fillOpacity, qreal borderOpacity, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_fillOpacity(fillOpacity),
      m_borderOpacity(borderOpacity)
{
}

void PanelCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GlassPanelBackground::paintCard(painter, rect(), m_cornerRadius,
                                    PanelStyle::primary(palette(), m_fillOpacity),
                                    PanelStyle::primary(palette(), m_borderOpacity), 1);
}

} // namespace quenza
