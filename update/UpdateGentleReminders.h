#pragma once

#include "update/AppcastEntry.h"

#include <functional>

namespace quenza {

// The questions the update checker asks before and while it shows an update, and their answers:
// gentle reminders are supported, scheduled updates are shown, the program is brought forward
// before it shows an update the user did not ask for, and the version history is offered only
// once `onShowVersionHistory` is set, which then answers the request to show it.
//
//   UpdateGentleReminders reminders;
//   reminders.onShowVersionHistory = [&versions] { versions.show(); };
class UpdateGentleReminders {
public:
    // What the checker knows about the check that found the update.
    struct UserUpdateState {
        bool userInitiated = false;
    };

    // `activateApplication` brings the program's windows forward; none means the default, which
    // raises and focuses the program's visible windows.
    explicit UpdateGentleReminders(std::function<void()> activateApplication = {});

    std::function<void()> onShowVersionHistory;

    bool supportsGentleScheduledUpdateReminders() const { return true; }
    bool shouldHandleShowingScheduledUpdate(const AppcastEntry& update, bool immediateFocus) const;
    void willHandleShowingUpdate(bool handleShowingUpdate, const AppcastEntry& update,
                                 const UserUpdateState& state);
    bool shouldShowVersionHistory(const AppcastEntry& update) const;
    void showVersionHistory(const AppcastEntry& update);

private:
    std::function<void()> m_activateApplication;
};

} // namespace quenza
