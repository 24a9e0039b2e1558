#include "system/linux/CompositingQuery.h"

namespace quenza::Compositing {

bool isActive()
{
    return CompositingQuery().ownerPresent();
}

} // namespace quenza::Compositing
