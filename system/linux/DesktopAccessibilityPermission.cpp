#include "system/linux/DesktopAccessibilityPermission.h"

#include "system/PermissionsManager.h"

namespace quenza {

bool DesktopAccessibilityPermission::isTrusted()
{
    return PermissionsManager::isAccessibilityTrusted();
}

bool DesktopAccessibilityPermission::requestTrust()
{
    return PermissionsManager::requestAccessibilityTrust();
}

void DesktopAccessibilityPermission::openSettings()
{
    PermissionsManager::openAccessibilitySettings();
}

} // namespace quenza
