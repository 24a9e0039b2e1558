#include "system/linux/AtspiSelectedTextSearch.h"

#include "system/linux/AtspiTreeWalk.h"

namespace quenza::AtspiSelectedTextSearch {

namespace {

constexpr int searchNodeLimit = 600;

bool hasSelectedText(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    GObjectRef<AtspiText> text(atspi_accessible_get_text_iface(accessible));
    if (!text)
        return false;
    const std::optional<TextRange> range = firstSelection(text.get(), responsiveness);
    return range && range->length > 0;
}

bool isMenu(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    const AtspiRole role =
        guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_role(accessible, e); });
    return role == ATSPI_ROLE_MENU_BAR || role == ATSPI_ROLE_MENU;
}

} // namespace

GObjectRef<AtspiAccessible> editableWithSelectionIn(AtspiAccessible* window, Responsiveness& responsiveness)
{
    int budget = searchNodeLimit;
    return AtspiTreeWalk::firstMatch(
        window, responsiveness, budget,
        [&](AtspiAccessible* node) {
            return hasState(node, ATSPI_STATE_EDITABLE, responsiveness) &&
                   hasSelectedText(node, responsiveness);
        },
        [&](AtspiAccessible* node) {
            // Menus and hidden pages hold no text the user selected; a sheet's cells are too
            // many to ask.
            return !isMenu(node, responsiveness) && hasState(node, ATSPI_STATE_SHOWING, responsiveness) &&
                   !hasState(node, ATSPI_STATE_MANAGES_DESCENDANTS, responsiveness);
        });
}

} // namespace quenza::AtspiSelectedTextSearch
