#include "system/HotKeyMonitor.h"

#include <chrono>

namespace quenza {

HotKeyMonitor::HotKeyMonitor(KeyEventSource& source, Clock clock)
    : m_source(source), m_clock(std::move(clock))
{
}

double HotKeyMonitor::steadyMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool HotKeyMonitor::start()
{
    if (m_started)
        return true;
    m_started = m_source.start([this](const KeyEvent& event) { handle(event); });
    return m_started;
}

void HotKeyMonitor::handle(const KeyEvent& event)
{
    switch (event.type) {
    case KeyEvent::Type::SourceDisabled:
        if (m_started)
            m_source.reenable();
        return;
    case KeyEvent::Type::KeyDown:
        m_lastShiftDownTime = 0;
        return;
    case KeyEvent::Type::FlagsChanged:
        break;
    case KeyEvent::Type::Other:
        return;
    }
    if (!event.isShiftKey) {
        m_lastShiftDownTime = 0; // any other modifier breaks a pending pair
        return;
    }
    if (!event.shiftDown)
        return; // the release of the last held Shift
    const double now = m_clock();
    if (m_lastShiftDownTime == 0 || now - m_lastShiftDownTime > m_thresholdMs) {
        m_lastShiftDownTime = now;
        return;
    }
    m_lastShiftDownTime = 0;
    if (m_onDoubleShift)
        m_onDoubleShift();
}

} // namespace quenza
