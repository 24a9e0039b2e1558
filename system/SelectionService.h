#pragma once

#include "system/DesktopPorts.h"
#include "system/Selection.h"

namespace quenza {

// Reads the text the user has selected in the focused application: through accessibility
// first, else by a synthetic copy whose clipboard change is undone afterwards.
namespace SelectionService {

// How the capture was asked for. A grabbed hot key takes the keyboard from the focused program
// for a moment and some toolkits move their focus around it; a double Shift grabs nothing.
enum class Trigger { GrabbedHotKey, DoubleShift };

// Blocks the GUI thread for its short bounded waits while running its event loop. Also notes
// the focused window for a later insertion. Always returns a value; the text is empty when
// nothing was captured.
Selection capture(const DesktopPorts& ports, Trigger trigger = Trigger::GrabbedHotKey);

} // namespace SelectionService

} // namespace quenza
