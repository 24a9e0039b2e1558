#include "system/linux/Responsiveness.h"

#include "system/linux/GObjectRef.h"

namespace quenza {

Responsiveness Responsiveness::of(AtspiAccessible* accessible, HungApplications& hungApplications)
{
    Responsiveness bus;
    const guint pid =
        guarded(bus, [&](GError** e) { return atspi_accessible_get_process_id(accessible, e); });
    return Responsiveness{&hungApplications, pid, bus.hung};
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state, Responsiveness& responsiveness)
{
    if (responsiveness.isHung())
        return false;
    QElapsedTimer clock;
    clock.start();
    GObjectRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    if (clock.elapsed() >= AtspiCalls::hungCallMs) { // no error is reported: an empty set came back late
        responsiveness.markHung();
        return false;
    }
    return states && atspi_state_set_contains(states.get(), state);
}

QString takeString(gchar* text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

} // namespace quenza
