#include "settings/views/DesktopActions.h"

#include "settings/AppEnvironment.h"
#include "settings/LoginItemManager.h"

namespace quenza {

DesktopActions DesktopActions::over(LoginItemManager& loginItems, AppEnvironment& environment)
{
    return {
        [&loginItems](bool enabled) { return loginItems.set(enabled); },
        [&loginItems] { return loginItems.isEnabled(); },
        [&environment] { environment.relaunch(); },
    };
}

} // namespace quenza
