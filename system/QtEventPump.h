#pragma once

#include "system/EventPump.h"

namespace quenza {

// The GUI thread's Qt event loop and the steady clock.
class QtEventPump final : public EventPump {
public:
    double now() const override;
    void runOnce(double maxSeconds) override;
};

} // namespace quenza
