#pragma once

#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

namespace quenza::AtspiSelectedTextSearch {

// An editable text element inside the window with a non-empty selection, found by a bounded
// walk of its tree; none when there is none. Containers that manage their children (sheets) are
// not entered: their cells are made on demand and too many to ask.
GObjectRef<AtspiAccessible> editableWithSelectionIn(AtspiAccessible* window, Responsiveness& responsiveness);

} // namespace quenza::AtspiSelectedTextSearch
