#include "system/UsesLinux.h"
#include "core/Language.h"
#include "system/linux/XcbConnection.h"
