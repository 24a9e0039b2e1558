#pragma once

namespace quenza {

// The clock and the event loop of the GUI thread, as the short bounded waits use them.
class EventPump {
public:
    virtual ~EventPump() = default;

    // Seconds on a monotonic clock.
    virtual double now() const = 0;
    // Handles pending or arriving events once; returns after that or after maxSeconds.
    virtual void runOnce(double maxSeconds) = 0;
};

} // namespace quenza
