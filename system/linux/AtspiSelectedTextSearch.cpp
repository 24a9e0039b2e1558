#include "system/linux/AtspiSelectedTextSearch.h"

namespace quenza::AtspiSelectedTextSearch {

namespace {

constexpr int searchNodeLimit = 600;

bool hasSelectedText(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    GObjectRef<AtspiText> text(atspi_accessible_get_text_iface(accessible));
    if (!text)
        return false;
    const gint selections =
        guarded(responsiveness, [&](GError** e) { return atspi_text_get_n_selections(text.get(), e); });
    if (selections <= 0)
        return false;
    AtspiRange* range =
        guarded(responsiveness, [&](GError** e) { return atspi_text_get_selection(text.get(), 0, e); });
    if (!range)
        return false;
    const bool nonEmpty = range->start_offset != range->end_offset;
    g_free(range);
    return nonEmpty;
}

GObjectRef<AtspiAccessible> search(AtspiAccessible* root, Responsiveness& responsiveness, int& budget)
{
    if (--budget < 0 || responsiveness.isHung())
        return {};
    if (hasState(root, ATSPI_STATE_EDITABLE, responsiveness) && hasSelectedText(root, responsiveness))
        return GObjectRef<AtspiAccessible>::retained(root);
    if (hasState(root, ATSPI_STATE_MANAGES_DESCENDANTS, responsiveness))
        return {};
    const gint children =
        guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(root, e); });
    for (gint i = 0; i < children && budget > 0; ++i) {
        GObjectRef<AtspiAccessible> child(guarded(
            responsiveness, [&](GError** e) { return atspi_accessible_get_child_at_index(root, i, e); }));
        if (!child)
            continue;
        if (GObjectRef<AtspiAccessible> found = search(child.get(), responsiveness, budget))
            return found;
    }
    return {};
}

} // namespace

GObjectRef<AtspiAccessible> editableWithSelectionIn(AtspiAccessible* window, Responsiveness& responsiveness)
{
    int budget = searchNodeLimit;
    return search(window, responsiveness, budget);
}

} // namespace quenza::AtspiSelectedTextSearch
