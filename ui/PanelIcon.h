#pragma once

#include "ui/PanelStyle.h"
#include "ui/PanelSymbol.h"

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;
class QPainter;
class QRectF;

namespace quenza::PanelIcon {

// The freedesktop icon name of a symbol; empty where no theme icon fits.
QString themeName(PanelSymbol symbol);

// The symbol in one colour at `size`: the theme's icon tinted when the theme has it, else the
// drawn form, so a button never shows empty. Asked again with the same symbol, colour and size,
// it gives the same icon.
QIcon icon(PanelSymbol symbol, const QColor& color, QSize size = QSize(16, 16));
QIcon drawnIcon(PanelSymbol symbol, const QColor& color, QSize size = QSize(16, 16));

// The symbol on a label or a button in the colour `rule` derives from the palette the widget
// inherits, tinted again at each palette change (a theme switch).
void setPixmap(QLabel& label, PanelSymbol symbol, PanelStyle::ColorRule rule, QSize size = QSize(16, 16));
void setIcon(QAbstractButton& button, PanelSymbol symbol, PanelStyle::ColorRule rule, QSize size = QSize(16, 16));

// Draws the symbol's own form into `rect`.
void draw(PanelSymbol symbol, QPainter& painter, const QRectF& rect, const QColor& color);

} // namespace quenza::PanelIcon
