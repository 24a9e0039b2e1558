#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quenza {

// A callback waiting to run once. Destroying the handle cancels it: the callback never runs after.
class PendingDelay {
public:
    virtual ~PendingDelay() = default;
};

// Runs callbacks on the GUI thread after a delay. The seam through which tests control time.
class DelayScheduler {
public:
    virtual ~DelayScheduler() = default;

    virtual std::unique_ptr<PendingDelay> after(std::chrono::milliseconds delay,
                                                std::function<void()> callback) = 0;
};

} // namespace quenza
