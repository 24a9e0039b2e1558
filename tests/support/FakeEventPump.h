#pragma once

#include "system/EventPump.h"

#include <functional>

namespace quenza::test {

// A test clock: each run of the loop lets the hook act, then moves time on by the limit.
class FakeEventPump final : public EventPump {
public:
    double now() const override { return m_now; }
    void runOnce(double maxSeconds) override
    {
        ++runs;
        if (onRun)
            onRun();
        m_now += maxSeconds;
        waited += maxSeconds;
    }

    void advance(double seconds) { m_now += seconds; }

    std::function<void()> onRun;
    int runs = 0;
    double waited = 0;

private:
    double m_now = 1000;
};

} // namespace quenza::test
