#pragma once

#include "system/AccessibilityPermission.h"

namespace quenza {

// The session's real accessibility permission: the accessibility bus reachable and switched on,
// and the X server letting the program watch and post key events (XInput2, XTest); never on a
// Wayland session, where the X server only sees the programs that run through it.
class DesktopAccessibilityPermission : public AccessibilityPermission {
public:
    bool isTrusted() override;
    // Switches accessibility on for the session where the desktop allows it.
    bool requestTrust() override;
    // Opens the desktop's accessibility settings; nothing when it has none.
    void openSettings() override;

private:
    bool m_displayOffersKeys = false;
};

} // namespace quenza
