#pragma once

#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

namespace quenza::AtspiTreeWalk {

// The first element of the tree under root, in document order, that `matches`, asking no more
// elements than the budget and never the children of one `enters` refuses; none when none does.
template <class Matches, class Enters>
GObjectRef<AtspiAccessible> firstMatch(AtspiAccessible* root, Responsiveness& responsiveness, int& budget,
                                       const Matches& matches, const Enters& enters)
{
    if (--budget < 0 || responsiveness.isHung())
        return {};
    if (matches(root))
        return GObjectRef<AtspiAccessible>::retained(root);
    if (!enters(root))
        return {};
    const gint children =
        guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(root, e); });
    for (gint i = 0; i < children && budget > 0; ++i) {
        GObjectRef<AtspiAccessible> child(guarded(
            responsiveness, [&](GError** e) { return atspi_accessible_get_child_at_index(root, i, e); }));
        if (!child)
            continue;
        if (GObjectRef<AtspiAccessible> found =
                firstMatch(child.get(), responsiveness, budget, matches, enters))
            return found;
    }
    return {};
}

} // namespace quenza::AtspiTreeWalk
