#pragma once

#include <functional>
#include <utility>

namespace quenza {

// Calls a copy of `callback`, so that the callback may destroy the object that holds it (a
// consumer that drops its request handle from inside the handle's own callback).
template <typename Signature, typename... Args>
void safeInvoke(const std::function<Signature>& callback, Args&&... args)
{
    if (!callback)
        return;
    const std::function<Signature> copy = callback;
    copy(std::forward<Args>(args)...);
}

} // namespace quenza
