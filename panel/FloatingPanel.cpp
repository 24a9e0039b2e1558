#include "panel/FloatingPanel.h"

namespace quenza {

FloatingPanel::FloatingPanel(WindowHints& hints, QWidget* parent)
    : CardWindow(PanelStyle::kPanelCornerRadius, hints, parent)
{
    // It floats above whatever desktop the user is on, pinned or not.
    setOnAllDesktops(true);
}

} // namespace quenza
