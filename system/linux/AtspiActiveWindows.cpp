#include "system/linux/AtspiActiveWindows.h"

#include "system/linux/GObjectRef.h"

#include <algorithm>

namespace quenza {

namespace {

constexpr int applicationLimit = 64;

} // namespace

AtspiActiveWindows::AtspiActiveWindows(HungApplications& hungApplications, guint ownPid)
    : m_hungApplications(hungApplications), m_ownPid(ownPid)
{
}

void AtspiActiveWindows::forEach(const Visit& visit) const
{
    GObjectRef<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return;
    Responsiveness registry;
    const gint applications = std::min(applicationLimit, guarded(registry, [&](GError** e) {
                                           return atspi_accessible_get_child_count(desktop.get(), e);
                                       }));
    for (gint a = 0; a < applications; ++a) {
        GObjectRef<AtspiAccessible> app(guarded(
            registry, [&](GError** e) { return atspi_accessible_get_child_at_index(desktop.get(), a, e); }));
        if (!app)
            continue;
        Responsiveness responsiveness = Responsiveness::of(app.get(), m_hungApplications);
        if (responsiveness.pid == m_ownPid || responsiveness.isHung())
            continue;
        const gint windows = guarded(
            responsiveness, [&](GError** e) { return atspi_accessible_get_child_count(app.get(), e); });
        for (gint w = 0; w < windows && !responsiveness.isHung(); ++w) {
            GObjectRef<AtspiAccessible> window(guarded(responsiveness, [&](GError** e) {
                return atspi_accessible_get_child_at_index(app.get(), w, e);
            }));
            if (window && hasState(window.get(), ATSPI_STATE_ACTIVE, responsiveness) &&
                visit(app.get(), window.get(), responsiveness))
                return;
        }
    }
}

} // namespace quenza
