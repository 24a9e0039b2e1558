#include "system/linux/AtspiAccessibility.h"

#include "system/linux/AccessibilityBus.h"
#include "system/linux/AtspiActiveDescendants.h"
#include "system/linux/AtspiActiveWindows.h"
#include "system/linux/AtspiElement.h"
#include "system/linux/AtspiFocusHistory.h"
#include "system/linux/AtspiFocusSearch.h"
#include "system/linux/AtspiSelectedTextSearch.h"
#include "system/linux/HungApplications.h"
#include "system/linux/LaunchedDesktopFile.h"

#include <unistd.h>

namespace quenza {

struct AtspiAccessibility::Private {
    bool available = false;
    const guint ownPid = static_cast<guint>(getpid());
    HungApplications hungApplications;
    AtspiFocusHistory history{hungApplications, ownPid};
    AtspiActiveWindows activeWindows{hungApplications, ownPid};
    AtspiActiveDescendants activeDescendants;

    // A container focused as a whole (a sheet) stands for its focused cell.
    std::shared_ptr<AccessibleElement> elementFor(AtspiAccessible* focus,
                                                  const std::shared_ptr<Responsiveness>& responsiveness) const
    {
        const GObjectRef<AtspiAccessible> descendant = activeDescendants.focusedIn(focus, *responsiveness);
        return std::make_shared<AtspiElement>(descendant ? descendant.get() : focus, responsiveness);
    }
};

AtspiAccessibility::AtspiAccessibility() : d(std::make_unique<Private>())
{
    d->available = AccessibilityBus::isReachable() && atspi_init() >= 0;
    if (!d->available)
        return;
    atspi_set_timeout(AtspiCalls::timeoutMs, -1);
    d->history.listen();
    d->activeDescendants.listen();
}

AtspiAccessibility::~AtspiAccessibility() = default;

std::shared_ptr<AccessibleElement> AtspiAccessibility::focusedElement()
{
    if (!d->available)
        return nullptr;
    if (const std::optional<AtspiFocusHistory::Focus> focus = d->history.newestStillFocused())
        return d->elementFor(focus->accessible.get(), focus->responsiveness);

    std::shared_ptr<AccessibleElement> found;
    d->activeWindows.forEach([&](AtspiAccessible*, AtspiAccessible* window, Responsiveness& responsiveness) {
        GObjectRef<AtspiAccessible> focus = AtspiFocusSearch::focusIn(window, responsiveness);
        if (!focus)
            return false;
        // Programs that send no focus event for it are not searched again while it keeps the focus.
        d->history.note(focus.get());
        found = d->elementFor(focus.get(), std::make_shared<Responsiveness>(responsiveness));
        return true;
    });
    return found;
}

std::shared_ptr<AccessibleElement> AtspiAccessibility::editableTextWithSelection()
{
    if (!d->available)
        return nullptr;
    std::shared_ptr<AccessibleElement> found;
    d->activeWindows.forEach([&](AtspiAccessible*, AtspiAccessible* window, Responsiveness& responsiveness) {
        GObjectRef<AtspiAccessible> text =
            AtspiSelectedTextSearch::editableWithSelectionIn(window, responsiveness);
        if (!text)
            return false;
        found = std::make_shared<AtspiElement>(text.get(), std::make_shared<Responsiveness>(responsiveness));
        return true;
    });
    return found;
}

bool AtspiAccessibility::focusIsWithUnannouncedElement(double seconds) const
{
    return d->available && d->history.focusIsWithUnannouncedElement(seconds);
}

std::optional<double> AtspiAccessibility::secondsSinceFocusChange() const
{
    return d->history.secondsSinceChange();
}

std::optional<RunningApplication> AtspiAccessibility::frontmostApplication()
{
    if (!d->available)
        return std::nullopt;
    std::optional<RunningApplication> front;
    d->activeWindows.forEach([&](AtspiAccessible* app, AtspiAccessible*, Responsiveness& responsiveness) {
        RunningApplication application;
        application.name = takeString(
            guarded(responsiveness, [&](GError** e) { return atspi_accessible_get_name(app, e); }));
        application.identifier = LaunchedDesktopFile::idOf(responsiveness.pid);
        front = application;
        return true;
    });
    return front;
}

bool AtspiAccessibility::enableManualAccessibility(const RunningApplication&)
{
    // The session's switch is the user's stored desktop setting: a capture never turns it on
    // (that is the permission step's explicit request), so here nothing ever changes.
    return false;
}

} // namespace quenza
