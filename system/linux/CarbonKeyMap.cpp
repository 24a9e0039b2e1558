#include "system/linux/CarbonKeyMap.h"

#include "system/HotKeyGrabber.h"

#include <array>

namespace quenza::CarbonKeyMap {

std::optional<xcb_keysym_t> keysym(std::uint32_t keyCode)
{
    // Indexed by virtual key code; 0 where the code is no character key.
    static constexpr std::array<char, 51> characters{
        'a', 's', 'd', 'f', 'h', 'g',  'z', 'x', 'c',  'v', 0,   'b', 'q', 'w', 'e', 'r', 'y',
        't', '1', '2', '3', '4', '6',  '5', '=', '9',  '7', '-', '8', '0', ']', 'o', 'u', '[',
        'i', 'p', 0,   'l', 'j', '\'', 'k', ';', '\\', ',', '/', 'n', 'm', '.', 0,   ' ', '`'};
    if (keyCode >= characters.size() || characters[keyCode] == 0)
        return std::nullopt;
    return static_cast<xcb_keysym_t>(characters[keyCode]); // Latin-1 key symbols equal their code
}

uint16_t modifierMask(std::uint32_t modifiers)
{
    uint16_t mask = 0;
    if (modifiers & HotKeyGrabber::shiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & HotKeyGrabber::controlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & HotKeyGrabber::optionModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & HotKeyGrabber::commandModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace quenza::CarbonKeyMap
