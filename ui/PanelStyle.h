#pragma once

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;

namespace quenza::PanelStyle {

// The floating panel's width and corner radius.
inline constexpr int kPanelWidth = 360;
inline constexpr qreal kPanelCornerRadius = 24;

// The panel's colour roles, taken from the widget's palette so they follow the light and dark
// themes: the primary colour is the window text, the others are it at lower opacity.
QColor primary(const QPalette& palette, qreal opacity = 1.0);
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);
QColor accent(const QPalette& palette);
QColor green();
QColor orange();
QColor red();

// The named text styles, as pixel sizes of the application font.
enum class TextStyle { body, callout, subheadline, headline, caption, caption2 };
QFont font(TextStyle style);
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// Sets a widget's text colour (its WindowText and Text roles) without touching the rest of
// its palette.
void setTextColor(QWidget& widget, const QColor& color);

} // namespace quenza::PanelStyle
