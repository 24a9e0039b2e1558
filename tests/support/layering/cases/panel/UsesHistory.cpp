#include "panel/UsesHistory.h"
#include "settings/SettingsStore.h"
#include "history/HistoryStore.h"
#include <systemd/sd-journal.h>
