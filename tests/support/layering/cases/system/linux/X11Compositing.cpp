#include "system/linux/X11Compositing.h"

namespace quenza {

bool X11Compositing::isActive() const
{
    return Compositing::isActive();
}

} // namespace quenza
