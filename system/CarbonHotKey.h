#pragma once

#include "system/HotKeyGrabber.h"

#include <cstdint>
#include <functional>

namespace quenza {

// The one system-wide hot key; lives for the whole process, there is no unregister.
class CarbonHotKey {
public:
    explicit CarbonHotKey(HotKeyGrabber& grabber) : m_grabber(grabber) {}

    void setOnTrigger(std::function<void()> callback) { m_onTrigger = std::move(callback); }

    // True when a hot key is registered, now or earlier (whatever key is asked for then).
    bool registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers);

private:
    HotKeyGrabber& m_grabber;
    std::function<void()> m_onTrigger;
    bool m_registered = false;
};

} // namespace quenza
