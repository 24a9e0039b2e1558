#include "system/linux/AtspiFocusHistory.h"

#include <algorithm>

namespace quenza {

namespace {

constexpr std::size_t historyLength = 8;
constexpr char focusEvent[] = "object:state-changed:focused";

} // namespace

AtspiFocusHistory::AtspiFocusHistory(HungApplications& hungApplications, guint ownPid)
    : m_hungApplications(hungApplications), m_ownPid(ownPid)
{
}

AtspiFocusHistory::~AtspiFocusHistory()
{
    if (m_listener) {
        atspi_event_listener_deregister(m_listener, focusEvent, nullptr);
        g_object_unref(m_listener);
    }
}

void AtspiFocusHistory::listen()
{
    if (m_listener)
        return;
    m_listener = atspi_event_listener_new(&AtspiFocusHistory::onFocusChanged, this, nullptr);
    atspi_event_listener_register(m_listener, focusEvent, nullptr);
}

void AtspiFocusHistory::onFocusChanged(AtspiEvent* event, void* data)
{
    auto* self = static_cast<AtspiFocusHistory*>(data);
    if (event->source) {
        if (event->detail1 == 1)
            self->note(event->source);
        else
            self->noteLoss(event->source);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtspiFocusHistory::note(AtspiAccessible* source)
{
    m_sinceChange.start();
    std::erase_if(m_recent, [&](const GObjectRef<AtspiAccessible>& seen) { return seen.get() == source; });
    m_recent.push_front(GObjectRef<AtspiAccessible>::retained(source));
    m_newestLost = false;
    if (m_recent.size() > historyLength)
        m_recent.pop_back();
    // Asking once now lets a program that lays out lazily have its frame ready by the capture.
    Responsiveness responsiveness = Responsiveness::of(source, m_hungApplications);
    if (responsiveness.pid == m_ownPid || responsiveness.isHung())
        return;
    (void)screenExtents(source, responsiveness);
}

// Some programs (GTK 4 fields) tell only of losing the focus, never of gaining it.
void AtspiFocusHistory::noteLoss(AtspiAccessible* source)
{
    if (!m_recent.empty() && m_recent.front().get() == source)
        m_newestLost = true;
    if (Responsiveness::of(source, m_hungApplications).pid == m_ownPid)
        return;
    const bool announced = std::ranges::any_of(
        m_recent, [&](const GObjectRef<AtspiAccessible>& seen) { return seen.get() == source; });
    (announced ? m_sinceAnnouncedLoss : m_sinceUnannouncedLoss).start();
}

std::optional<AtspiFocusHistory::Focus> AtspiFocusHistory::newestStillFocused()
{
    for (const GObjectRef<AtspiAccessible>& candidate : m_recent) {
        auto responsiveness =
            std::make_shared<Responsiveness>(Responsiveness::of(candidate.get(), m_hungApplications));
        if (responsiveness->pid != m_ownPid && isFocusedNow(candidate.get(), *responsiveness))
            return Focus{GObjectRef<AtspiAccessible>::retained(candidate.get()), responsiveness};
    }
    return std::nullopt;
}

std::optional<double> AtspiFocusHistory::secondsSinceChange() const
{
    if (!m_sinceChange.isValid())
        return std::nullopt;
    return static_cast<double>(m_sinceChange.nsecsElapsed()) / 1e9;
}

bool AtspiFocusHistory::focusIsWithUnannouncedElement(double seconds) const
{
    const auto within = [seconds](const QElapsedTimer& since) {
        return since.isValid() && static_cast<double>(since.nsecsElapsed()) / 1e9 <= seconds;
    };
    // A spreadsheet's cell editor may tell of losing the focus late, just as the grab begins,
    // while the sheet that holds the focus does tell of it.
    return within(m_sinceUnannouncedLoss) && !within(m_sinceAnnouncedLoss) &&
           (m_recent.empty() || m_newestLost);
}

} // namespace quenza
