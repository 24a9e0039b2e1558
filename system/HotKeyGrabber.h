#pragma once

#include <cstdint>
#include <functional>

namespace quenza {

// Claims one system-wide key combination. Key codes and modifier masks are the virtual
// key codes and modifier bits the hot-key API has always used: Q is 12, command 0x0100,
// shift 0x0200, option 0x0800, control 0x1000.
class HotKeyGrabber {
public:
    static constexpr std::uint32_t commandModifier = 0x0100;
    static constexpr std::uint32_t shiftModifier = 0x0200;
    static constexpr std::uint32_t optionModifier = 0x0800;
    static constexpr std::uint32_t controlModifier = 0x1000;

    virtual ~HotKeyGrabber() = default;

    // True when the combination is now claimed; onPressed then runs on the GUI thread at each
    // press. False when the desktop refuses it (another program holds it, no display), and
    // then nothing of the attempt is left behind.
    virtual bool grab(std::uint32_t keyCode, std::uint32_t modifiers, std::function<void()> onPressed) = 0;
};

} // namespace quenza
