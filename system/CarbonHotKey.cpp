#include "system/CarbonHotKey.h"

namespace quenza {

bool CarbonHotKey::registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers)
{
    if (m_registered)
        return true;
    m_registered = m_grabber.grab(keyCode, modifiers, [this] {
        if (m_onTrigger)
            m_onTrigger();
    });
    return m_registered;
}

} // namespace quenza
