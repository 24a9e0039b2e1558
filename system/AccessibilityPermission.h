#pragma once

namespace quenza {

// The accessibility permission as the windows that wait for it see it, so they can be tried
// without a desktop.
class AccessibilityPermission {
public:
    virtual ~AccessibilityPermission() = default;

    virtual bool isTrusted() = 0;
    // Asks the desktop to switch accessibility on where it allows that; returns the trust.
    virtual bool requestTrust() = 0;
    virtual void openSettings() = 0;
};

} // namespace quenza
