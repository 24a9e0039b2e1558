#pragma once

#include "system/DelayScheduler.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace quenza {

// A test clock for delays: nothing runs until advance() moves the clock past a delay's due time.
// Delays due at the same time run in the order they were scheduled.
class ManualDelayScheduler : public DelayScheduler {
public:
    ManualDelayScheduler();
    ~ManualDelayScheduler() override;

    std::unique_ptr<PendingDelay> after(std::chrono::milliseconds delay,
                                        std::function<void()> callback) override;

    // Moves the clock forward, running every delay that falls due on the way at its own time.
    void advance(std::chrono::milliseconds step);
    std::chrono::milliseconds now() const { return m_now; }
    // Delays scheduled and neither run nor cancelled.
    int pendingCount() const;

private:
    struct Entry;
    struct Queue;

    std::chrono::milliseconds m_now{0};
    std::shared_ptr<Queue> m_queue;
};

} // namespace quenza
