#pragma once

#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

#include <deque>
#include <utility>

namespace quenza {

// The descendant each container that manages its descendants (a spreadsheet's sheet, with
// billions of cells) named active last. Such a container takes the focus as a whole: its active
// cell is focused but sends no focus event of its own, and a search of its cells takes seconds.
class AtspiActiveDescendants {
public:
    AtspiActiveDescendants() = default;
    ~AtspiActiveDescendants();
    AtspiActiveDescendants(const AtspiActiveDescendants&) = delete;
    AtspiActiveDescendants& operator=(const AtspiActiveDescendants&) = delete;

    // Starts following the bus's active-descendant events.
    void listen();
    void note(AtspiAccessible* container, AtspiAccessible* descendant);
    // The focused descendant of a container that manages its descendants: the one it named
    // last, else its first selected child, else the child at its top left corner (where a new
    // sheet's cursor is). None for other elements, or when none of these is focused.
    GObjectRef<AtspiAccessible> focusedIn(AtspiAccessible* container, Responsiveness& responsiveness) const;

private:
    static void onChanged(AtspiEvent* event, void* data);
    GObjectRef<AtspiAccessible> named(AtspiAccessible* container) const;

    AtspiEventListener* m_listener = nullptr;
    std::deque<std::pair<GObjectRef<AtspiAccessible>, GObjectRef<AtspiAccessible>>> m_named; // newest first
};

} // namespace quenza
