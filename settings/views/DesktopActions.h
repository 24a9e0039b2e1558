#pragma once

#include <functional>

namespace quenza {

// What the settings window asks of the desktop: the launch-at-login switch with its real state,
// and the restart after a change of interface language. Tests pass their own.
struct DesktopActions {
    // Returns whether the switch succeeded.
    std::function<bool(bool enabled)> setLaunchAtLogin;
    std::function<bool()> isLaunchAtLoginEnabled;
    std::function<void()> relaunch;

    // The autostart entry and the delayed restart of this program.
    static DesktopActions platform();
};

} // namespace quenza
