#pragma once

#include "system/AccessibilityPermission.h"

namespace quenza {

// The session's real accessibility permission.
class DesktopAccessibilityPermission : public AccessibilityPermission {
public:
    bool isTrusted() override;
    bool requestTrust() override;
    void openSettings() override;
};

} // namespace quenza
