#pragma once

#include "system/DesktopPorts.h"
#include "system/Selection.h"

namespace quenza {

// Reads the text the user has selected in the focused application: through accessibility
// first, else by a synthetic copy whose clipboard change is undone afterwards.
namespace SelectionService {

// Blocks the GUI thread for its short bounded waits while running its event loop. Also notes
// the focused window for a later insertion. Always returns a value; the text is empty when
// nothing was captured.
Selection capture(const DesktopPorts& ports);

} // namespace SelectionService

} // namespace quenza
