#pragma once

#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <QElapsedTimer>

#include <atspi/atspi.h>

#include <deque>
#include <memory>
#include <optional>

namespace quenza {

// The elements that reported gaining the focus lately, newest first. Some programs follow a
// focus event with one for a container that is not focused itself, so the capture takes the
// newest that still reports its focused state. Elements of this process are never asked: this
// thread would be the one to answer.
class AtspiFocusHistory {
public:
    AtspiFocusHistory(HungApplications& hungApplications, guint ownPid);
    ~AtspiFocusHistory();
    AtspiFocusHistory(const AtspiFocusHistory&) = delete;
    AtspiFocusHistory& operator=(const AtspiFocusHistory&) = delete;

    // Starts following the bus's focus events.
    void listen();
    void note(AtspiAccessible* source);
    struct Focus {
        GObjectRef<AtspiAccessible> accessible;
        std::shared_ptr<Responsiveness> responsiveness;
    };
    std::optional<Focus> newestStillFocused();
    std::optional<double> secondsSinceChange() const;
    // Whether, within the last `seconds`, elements of other processes reported losing the focus
    // and none of them had reported gaining it, while the newest element that reported gaining
    // it had lost it before.
    bool focusIsWithUnannouncedElement(double seconds) const;

private:
    static void onFocusChanged(AtspiEvent* event, void* data);
    void noteLoss(AtspiAccessible* source);

    HungApplications& m_hungApplications;
    const guint m_ownPid;
    AtspiEventListener* m_listener = nullptr;
    std::deque<GObjectRef<AtspiAccessible>> m_recent; // newest first
    QElapsedTimer m_sinceChange;
    QElapsedTimer m_sinceAnnouncedLoss;
    QElapsedTimer m_sinceUnannouncedLoss;
    bool m_newestLost = false; // the newest of m_recent reported losing the focus since
};

} // namespace quenza
