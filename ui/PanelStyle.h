#pragma once

#include <QColor>
#include <QFont>

#include <functional>

class QPalette;
class QWidget;

namespace quenza::PanelStyle {

// A colour derived from a palette, such as `secondary`, so it can be derived again after a
// theme switch.
using ColorRule = std::function<QColor(const QPalette&)>;

// The floating panel's width and corner radius.
inline constexpr int kPanelWidth = 360;
inline constexpr qreal kPanelCornerRadius = 24;

// The panel's colour roles, taken from the widget's palette so they follow the light and dark
// themes: the primary colour is the window text, the others are it at lower opacity.
QColor primary(const QPalette& palette, qreal opacity = 1.0);
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);
QColor accent(const QPalette& palette);
// The text colour of push buttons, for the symbol beside a button's title.
QColor buttonText(const QPalette& palette);
QColor green();
QColor orange();
QColor red();

// The named text styles, as pixel sizes of the application font.
enum class TextStyle { body, callout, subheadline, headline, caption, caption2 };
QFont font(TextStyle style);
QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// Sets a widget's text colour (its WindowText, Text and ButtonText roles) without touching the
// rest of its palette. The fixed colour stays through a theme switch; the rule's colour is
// derived again from the palette the widget inherits at each palette change.
void setTextColor(QWidget& widget, const QColor& color);
void setTextColor(QWidget& widget, ColorRule rule);
// Sets a style sheet built from the palette the widget inherits, built again at each palette
// change.
void setStyleSheet(QWidget& widget, std::function<QString(const QPalette&)> sheet);

} // namespace quenza::PanelStyle
