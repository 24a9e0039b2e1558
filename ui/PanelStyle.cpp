#include "ui/PanelStyle.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace quenza::PanelStyle {

QColor primary(const QPalette& palette, qreal opacity)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QColor secondary(const QPalette& palette)
{
    return primary(palette, 0.6);
}

QColor tertiary(const QPalette& palette)
{
    return primary(palette, 0.35);
}

QColor accent(const QPalette& palette)
{
    return palette.color(QPalette::Highlight);
}

QColor green()
{
    return QColor(0x34, 0xc7, 0x59);
}

QColor orange()
{
    return QColor(0xff, 0x95, 0x00);
}

QColor red()
{
    return QColor(0xff, 0x3b, 0x30);
}

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont font(TextStyle style)
{
    switch (style) {
    case TextStyle::body:
        return systemFont(13);
    case TextStyle::callout:
        return systemFont(12);
    case TextStyle::subheadline:
        return systemFont(12);
    case TextStyle::headline:
        return systemFont(13, QFont::DemiBold);
    case TextStyle::caption:
        return systemFont(11);
    case TextStyle::caption2:
        return systemFont(10);
    }
    return systemFont(13);
}

void setTextColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

} // namespace quenza::PanelStyle
