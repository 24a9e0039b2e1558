#include "update/UsesSettings.h"
#include "ui/PanelStyle.h"
#include "settings/UserDefaults.h"
