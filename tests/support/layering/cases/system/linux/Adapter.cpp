#include "system/linux/Adapter.h"
#include "system/Clipboard.h"
#include <xcb/xcb.h>
#include <pocketsphinx.h>
#include <cmd_ln.h>
#include "ui/PanelStyle.h"
