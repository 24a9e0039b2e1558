#include "system/linux/AtspiFocusSearch.h"

#include "system/linux/AtspiTreeWalk.h"

#include <optional>

namespace quenza::AtspiFocusSearch {

namespace {

// Bounds the walk for the focus when no focus event was seen and the window offers no search.
constexpr int searchNodeLimit = 600;

// One query in the window's own process where it offers the search; none when it does not.
std::optional<GObjectRef<AtspiAccessible>> query(AtspiAccessible* window, Responsiveness& responsiveness)
{
    GObjectRef<AtspiCollection> collection(atspi_accessible_get_collection_iface(window));
    if (!collection || responsiveness.isHung())
        return std::nullopt;
    GArray* wanted = g_array_new(FALSE, FALSE, sizeof(AtspiStateType));
    const AtspiStateType focused = ATSPI_STATE_FOCUSED;
    g_array_append_val(wanted, focused);
    GObjectRef<AtspiStateSet> states(atspi_state_set_new(wanted));
    g_array_free(wanted, TRUE);
    GObjectRef<AtspiMatchRule> rule(atspi_match_rule_new(
        states.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, nullptr,
        ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, FALSE));
    bool failed = false;
    GArray* matches = guardedOr(responsiveness, static_cast<GArray*>(nullptr), [&](GError** e) {
        GArray* found = atspi_collection_get_matches(collection.get(), rule.get(),
                                                     ATSPI_Collection_SORT_ORDER_CANONICAL, 1, TRUE, e);
        failed = *e != nullptr;
        return found;
    });
    if (!matches)
        return failed || responsiveness.isHung()
                   ? std::nullopt
                   : std::optional<GObjectRef<AtspiAccessible>>(GObjectRef<AtspiAccessible>());
    GObjectRef<AtspiAccessible> first;
    for (guint i = 0; i < matches->len; ++i) {
        auto* match = g_array_index(matches, AtspiAccessible*, i);
        if (i == 0)
            first = GObjectRef<AtspiAccessible>(match);
        else
            g_object_unref(match);
    }
    g_array_free(matches, TRUE);
    return first;
}

} // namespace

GObjectRef<AtspiAccessible> focusIn(AtspiAccessible* window, Responsiveness& responsiveness)
{
    if (std::optional<GObjectRef<AtspiAccessible>> queried = query(window, responsiveness))
        return std::move(*queried);
    int budget = searchNodeLimit;
    return AtspiTreeWalk::firstMatch(
        window, responsiveness, budget,
        [&](AtspiAccessible* node) { return hasState(node, ATSPI_STATE_FOCUSED, responsiveness); },
        [](AtspiAccessible*) { return true; });
}

} // namespace quenza::AtspiFocusSearch
