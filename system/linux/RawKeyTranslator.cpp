#include "system/linux/RawKeyTranslator.h"

namespace quenza {

void RawKeyTranslator::setKeys(const std::bitset<256>& modifierKeys, const std::bitset<256>& shiftKeys)
{
    m_modifierKeys = modifierKeys | shiftKeys;
    m_shiftKeys = shiftKeys;
}

KeyEvent RawKeyTranslator::translate(bool pressed, std::uint32_t keycode)
{
    if (keycode > 255)
        return {};
    if (!m_modifierKeys.test(keycode)) {
        m_down.set(keycode, pressed);
        return pressed ? KeyEvent{KeyEvent::Type::KeyDown, false, false} : KeyEvent{};
    }
    // A modifier held down repeats its press; the flags did not change.
    if (pressed && m_down.test(keycode))
        return {};
    m_down.set(keycode, pressed);
    return {KeyEvent::Type::FlagsChanged, m_shiftKeys.test(keycode), (m_down & m_shiftKeys).any()};
}

} // namespace quenza
