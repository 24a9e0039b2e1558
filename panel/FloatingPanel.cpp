#include "panel/FloatingPanel.h"

namespace quenza {

FloatingPanel::FloatingPanel(QWidget* parent)
    : CardWindow(PanelStyle::kPanelCornerRadius, parent)
{
    // It floats above whatever desktop the user is on, pinned or not.
    setOnAllDesktops(true);
}

} // namespace quenza
