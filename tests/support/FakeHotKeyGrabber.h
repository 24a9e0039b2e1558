#pragma once

#include "system/HotKeyGrabber.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quenza::test {

// Records each grab; `pressed` plays the key of the last accepted one.
struct FakeHotKeyGrabber final : HotKeyGrabber {
    bool accept = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> grabs;
    std::function<void()> pressed;
    bool grab(std::uint32_t keyCode, std::uint32_t modifiers, std::function<void()> onPressed) override
    {
        grabs.emplace_back(keyCode, modifiers);
        if (accept)
            pressed = std::move(onPressed);
        return accept;
    }
};

} // namespace quenza::test
