#pragma once

#include <functional>

namespace quenza {

class AppEnvironment;
class LoginItemManager;

// What the settings window asks of the desktop: the launch-at-login switch with its real state,
// and the restart after a change of interface language. Tests pass their own.
struct DesktopActions {
    // Returns whether the switch succeeded.
    std::function<bool(bool enabled)> setLaunchAtLogin;
    std::function<bool()> isLaunchAtLoginEnabled;
    std::function<void()> relaunch;

    // The desktop's launch-at-login record and the delayed restart of this program; both must
    // outlive the actions.
    static DesktopActions over(LoginItemManager& loginItems, AppEnvironment& environment);
};

} // namespace quenza
