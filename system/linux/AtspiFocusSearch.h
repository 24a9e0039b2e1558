#pragma once

#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

namespace quenza::AtspiFocusSearch {

// The focused element inside a window for programs that sent no focus event for it: one query
// in the window's own process where it offers the search, else a bounded walk of its tree.
GObjectRef<AtspiAccessible> focusIn(AtspiAccessible* window, Responsiveness& responsiveness);

} // namespace quenza::AtspiFocusSearch
