#include "ui/PanelStyle.h"

#include "ui/PaletteFollower.h"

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

QColor buttonText(const QPalette& palette)
{
    return palette.color(QPalette::ButtonText);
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

namespace {

const QString kTextColorJob = QStringLiteral("textColor");

void setTextRoles(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

} // namespace

void setTextColor(QWidget& widget, const QColor& color)
{
    PaletteFollower::stop(widget, kTextColorJob);
    setTextRoles(widget, color);
}

void setStyleSheet(QWidget& widget, std::function<QString(const QPalette&)> sheet)
{
    PaletteFollower::follow(widget, QStringLiteral("styleSheet"), [&widget, sheet = std::move(sheet)](const QPalette& inherited) {
        // Setting a style sheet polishes the widget again; an unchanged one is left alone.
        const QString text = sheet(inherited);
        if (text != widget.styleSheet())
            widget.setStyleSheet(text);
    });
}

void setTextColor(QWidget& widget, ColorRule rule)
{
    PaletteFollower::follow(widget, kTextColorJob, [&widget, rule = std::move(rule)](const QPalette& inherited) {
        setTextRoles(widget, rule(inherited));
    });
}

} // namespace quenza::PanelStyle
