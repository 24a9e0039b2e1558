#include "history/UsesUpdate.h"
#include "settings/SettingsStore.h"
#include "update/AppcastParser.h"
#include "app/Coordinator.h"
