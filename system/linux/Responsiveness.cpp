#include "system/linux/Responsiveness.h"

#include "system/linux/GObjectRef.h"

#include <algorithm>
#include <cstdlib>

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

bool isFocusedNow(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    atspi_accessible_clear_cache(accessible);
    return hasState(accessible, ATSPI_STATE_FOCUSED, responsiveness);
}

std::optional<QRect> screenExtents(AtspiAccessible* accessible, Responsiveness& responsiveness)
{
    GObjectRef<AtspiComponent> component(atspi_accessible_get_component_iface(accessible));
    if (!component)
        return std::nullopt;
    AtspiRect* rect = guardedRect(responsiveness, [&](GError** e) {
        return atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, e);
    });
    if (!rect)
        return std::nullopt;
    const QRect result(rect->x, rect->y, rect->width, rect->height);
    g_free(rect);
    return result;
}

std::optional<TextRange> firstSelection(AtspiText* text, Responsiveness& responsiveness)
{
    const gint selections =
        guarded(responsiveness, [&](GError** e) { return atspi_text_get_n_selections(text, e); });
    if (selections <= 0)
        return std::nullopt;
    AtspiRange* range =
        guarded(responsiveness, [&](GError** e) { return atspi_text_get_selection(text, 0, e); });
    if (!range)
        return std::nullopt;
    const TextRange result{std::min(range->start_offset, range->end_offset),
                           std::abs(range->end_offset - range->start_offset)};
    g_free(range);
    return result;
}

QString takeString(gchar* text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

} // namespace quenza
