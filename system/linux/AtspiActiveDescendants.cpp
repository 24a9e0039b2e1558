#include "system/linux/AtspiActiveDescendants.h"

#include <algorithm>

namespace quenza {

namespace {

constexpr std::size_t containerLimit = 8;
constexpr char activeDescendantEvent[] = "object:active-descendant-changed";

GObjectRef<AtspiAccessible> focusedOrNone(GObjectRef<AtspiAccessible> candidate, Responsiveness& responsiveness)
{
    if (candidate && isFocusedNow(candidate.get(), responsiveness))
        return candidate;
    return {};
}

GObjectRef<AtspiAccessible> firstSelected(AtspiAccessible* container, Responsiveness& responsiveness)
{
    GObjectRef<AtspiSelection> selection(atspi_accessible_get_selection_iface(container));
    if (!selection)
        return {};
    const gint count = guarded(responsiveness, [&](GError** e) {
        return atspi_selection_get_n_selected_children(selection.get(), e);
    });
    if (count <= 0)
        return {};
    return GObjectRef<AtspiAccessible>(guarded(responsiveness, [&](GError** e) {
        return atspi_selection_get_selected_child(selection.get(), 0, e);
    }));
}

GObjectRef<AtspiAccessible> atTopLeft(AtspiAccessible* container, Responsiveness& responsiveness)
{
    const std::optional<QRect> frame = screenExtents(container, responsiveness);
    GObjectRef<AtspiComponent> component(atspi_accessible_get_component_iface(container));
    if (!frame || !component)
        return {};
    return GObjectRef<AtspiAccessible>(guarded(responsiveness, [&](GError** e) {
        return atspi_component_get_accessible_at_point(component.get(), frame->x() + 1, frame->y() + 1,
                                                       ATSPI_COORD_TYPE_SCREEN, e);
    }));
}

} // namespace

AtspiActiveDescendants::~AtspiActiveDescendants()
{
    if (m_listener) {
        atspi_event_listener_deregister(m_listener, activeDescendantEvent, nullptr);
        g_object_unref(m_listener);
    }
}

void AtspiActiveDescendants::listen()
{
    if (m_listener)
        return;
    m_listener = atspi_event_listener_new(&AtspiActiveDescendants::onChanged, this, nullptr);
    atspi_event_listener_register(m_listener, activeDescendantEvent, nullptr);
}

void AtspiActiveDescendants::onChanged(AtspiEvent* event, void* data)
{
    auto* self = static_cast<AtspiActiveDescendants*>(data);
    if (event->source && G_VALUE_HOLDS(&event->any_data, ATSPI_TYPE_ACCESSIBLE)) {
        if (auto* descendant = static_cast<AtspiAccessible*>(g_value_get_object(&event->any_data)))
            self->note(event->source, descendant);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtspiActiveDescendants::note(AtspiAccessible* container, AtspiAccessible* descendant)
{
    std::erase_if(m_named, [&](const auto& pair) { return pair.first.get() == container; });
    m_named.emplace_front(GObjectRef<AtspiAccessible>::retained(container),
                          GObjectRef<AtspiAccessible>::retained(descendant));
    if (m_named.size() > containerLimit)
        m_named.pop_back();
}

GObjectRef<AtspiAccessible> AtspiActiveDescendants::named(AtspiAccessible* container) const
{
    const auto found =
        std::ranges::find_if(m_named, [&](const auto& pair) { return pair.first.get() == container; });
    return found == m_named.end() ? GObjectRef<AtspiAccessible>()
                                  : GObjectRef<AtspiAccessible>::retained(found->second.get());
}

GObjectRef<AtspiAccessible> AtspiActiveDescendants::focusedIn(AtspiAccessible* container,
                                                              Responsiveness& responsiveness) const
{
    if (!hasState(container, ATSPI_STATE_MANAGES_DESCENDANTS, responsiveness))
        return {};
    if (GObjectRef<AtspiAccessible> found = focusedOrNone(named(container), responsiveness))
        return found;
    if (GObjectRef<AtspiAccessible> found = focusedOrNone(firstSelected(container, responsiveness), responsiveness))
        return found;
    return focusedOrNone(atTopLeft(container, responsiveness), responsiveness);
}

} // namespace quenza
