#include "settings/UsesPanel.h"
#include "history/HistoryStore.h"
#include "ui/PanelStyle.h"
#include "panel/FloatingPanel.h"
#include <libsecret/secret.h>
