#include "settings/views/DesktopActions.h"

#include "settings/AppEnvironment.h"
#include "settings/LoginItemManager.h"

namespace quenza {

DesktopActions DesktopActions::platform()
{
    return {
        [](bool enabled) { return LoginItemManager::set(enabled); },
        [] { return LoginItemManager::isEnabled(); },
        [] { AppEnvironment::relaunch(); },
    };
}

} // namespace quenza
