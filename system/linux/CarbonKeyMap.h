#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace quenza::CarbonKeyMap {

// The X key symbol of a hot-key virtual key code (the letters, digits and punctuation of the
// main block); none for codes without one.
std::optional<xcb_keysym_t> keysym(std::uint32_t keyCode);
// The X modifier mask of hot-key modifier bits (command: Mod4, option: Mod1).
uint16_t modifierMask(std::uint32_t modifiers);

} // namespace quenza::CarbonKeyMap
