#pragma once

#include "ui/PanelStyle.h"
#include "ui/PanelSymbol.h"

#include <QColor>
#include <QHBoxLayout>
#include <QSize>

class QLabel;

namespace quenza {

// A symbol and, beside it, a label that takes the rest of the row. The symbol never takes a
// click, so a row inside a button leaves the click to the button.
class IconLabelRow : public QHBoxLayout {
    Q_OBJECT
public:
    // `owner` is the widget the row's symbol belongs to; both items keep `alignment`. A symbol
    // coloured by a rule is tinted again after a theme switch.
    IconLabelRow(QWidget* owner, PanelSymbol symbol, const QColor& color, QSize symbolSize, QLabel* label,
                 Qt::Alignment alignment = Qt::AlignVCenter);
    IconLabelRow(QWidget* owner, PanelSymbol symbol, PanelStyle::ColorRule color, QSize symbolSize, QLabel* label,
                 Qt::Alignment alignment = Qt::AlignVCenter);
};

} // namespace quenza
