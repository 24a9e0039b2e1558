#include "system/linux/DesktopKeys.h"

namespace quenza {

Keys& Keys::platform()
{
    static DesktopKeys keys;
    return keys;
}

} // namespace quenza
