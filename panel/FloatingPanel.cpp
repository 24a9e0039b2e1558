#include "panel/FloatingPanel.h"

namespace quenza {

FloatingPanel::FloatingPanel(QWidget* parent)
    : CardWindow(PanelStyle::kPanelCornerRadius, parent)
{
}

} // namespace quenza
