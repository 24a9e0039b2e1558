#include "system/Clock.h"

namespace quenza {

long now()
{
    return 0;
}

} // namespace quenza
