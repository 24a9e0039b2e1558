#pragma once

#include "system/KeyEvent.h"

#include <bitset>
#include <cstdint>

namespace quenza {

// Turns the server's raw key presses and releases into the events of the double-Shift rule:
// modifier keys give flags changes, other presses key downs, other releases nothing.
class RawKeyTranslator {
public:
    void setKeys(const std::bitset<256>& modifierKeys, const std::bitset<256>& shiftKeys);
    void setKeysDown(const std::bitset<256>& keysDown) { m_down = keysDown; }

    KeyEvent translate(bool pressed, std::uint32_t keycode);

private:
    std::bitset<256> m_modifierKeys;
    std::bitset<256> m_shiftKeys;
    std::bitset<256> m_down;
};

} // namespace quenza
