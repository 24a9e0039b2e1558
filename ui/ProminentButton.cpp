#include "ui/ProminentButton.h"

#include "ui/PanelStyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace quenza {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = PanelStyle::accent(palette());
    QColor text = palette().color(QPalette::HighlightedText);
    if (!isEnabled()) {
        // Grey rather than a faded accent, which reads as enabled on a dark background.
        fill = PanelStyle::primary(palette(), 0.12);
        text = PanelStyle::tertiary(palette());
    } else if (isDown()) {
        fill = fill.darker(115);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (hasFocus()) {
        painter.setPen(QPen(PanelStyle::primary(palette(), 0.5), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5.5, 5.5);
    }
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}

} // namespace quenza
