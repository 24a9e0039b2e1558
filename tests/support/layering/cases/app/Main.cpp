#include "app/Main.h"
#include "panel/FloatingPanel.h"
#include "system/linux/LinuxDesktop.h"
#include <X11/Xlib.h>
#include <atspi/atspi.h>
