#pragma once

#include "system/KeyEvent.h"
#include "system/KeyEventSource.h"

#include <functional>

namespace quenza {

// Reports a double press of Shift seen anywhere on the desktop. Lives for the whole process;
// there is no stop.
class HotKeyMonitor {
public:
    using Clock = std::function<double()>; // milliseconds on a monotonic clock, never 0

    explicit HotKeyMonitor(KeyEventSource& source, Clock clock = steadyMilliseconds);

    void setOnDoubleShift(std::function<void()> callback) { m_onDoubleShift = std::move(callback); }
    double thresholdMs() const { return m_thresholdMs; }
    void setThresholdMs(double thresholdMs) { m_thresholdMs = thresholdMs; }

    // True when the source runs (started now or earlier).
    bool start();
    void handle(const KeyEvent& event);

    static double steadyMilliseconds();

private:
    KeyEventSource& m_source;
    Clock m_clock;
    std::function<void()> m_onDoubleShift;
    double m_thresholdMs = 300;
    bool m_started = false;
    double m_lastShiftDownTime = 0; // milliseconds; 0: no press pending
};

} // namespace quenza
