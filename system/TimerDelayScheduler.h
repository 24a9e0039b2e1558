#pragma once

#include "system/DelayScheduler.h"

namespace quenza {

// Single-shot timers on the calling thread's event loop.
class TimerDelayScheduler : public DelayScheduler {
public:
    std::unique_ptr<PendingDelay> after(std::chrono::milliseconds delay,
                                        std::function<void()> callback) override;
};

} // namespace quenza
