#include "ui/IconLabelRow.h"

#include "ui/PanelIcon.h"

#include <QLabel>

namespace quenza {

IconLabelRow::IconLabelRow(QWidget* owner, PanelSymbol symbol, const QColor& color, QSize symbolSize,
                           QLabel* label, Qt::Alignment alignment)
    : IconLabelRow(owner, symbol, [color](const QPalette&) { return color; }, symbolSize, label, alignment)
{
}

IconLabelRow::IconLabelRow(QWidget* owner, PanelSymbol symbol, PanelStyle::ColorRule color, QSize symbolSize,
                           QLabel* label, Qt::Alignment alignment)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(6);
    auto* icon = new QLabel(owner);
    PanelIcon::setPixmap(*icon, symbol, std::move(color), symbolSize);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(icon, 0, alignment);
    addWidget(label, 1, alignment);
}

} // namespace quenza
