#include "ui/IconLabelRow.h"

#include "ui/PanelIcon.h"

#include <QLabel>

namespace quenza {

IconLabelRow::IconLabelRow(QWidget* owner, PanelSymbol symbol, const QColor& color, QSize symbolSize,
                           QLabel* label, Qt::Alignment alignment)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(6);
    auto* icon = new QLabel(owner);
    icon->setPixmap(PanelIcon::icon(symbol, color, symbolSize).pixmap(symbolSize));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(icon, 0, alignment);
    addWidget(label, 1, alignment);
}

} // namespace quenza
