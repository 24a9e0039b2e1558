#pragma once

#include "system/HotKeyGrabber.h"

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace quenza {

class XcbConnection;
class XcbKeyboardMap;

// A passive key grab on the root window, once for each state of NumLock and CapsLock, on a
// connection of its own.
class XcbHotKeyGrabber final : public HotKeyGrabber {
public:
    XcbHotKeyGrabber();
    ~XcbHotKeyGrabber() override;

    bool grab(std::uint32_t keyCode, std::uint32_t modifiers, std::function<void()> onPressed) override;

private:
    void handle(const xcb_generic_event_t& event);
    void ungrab(const std::vector<xcb_keycode_t>& keys, const std::vector<uint16_t>& masks);
    // After a keyboard-mapping change (setxkbmap, a layout switch) the key may sit elsewhere.
    void grabAgain(const xcb_generic_event_t& mappingNotify);

    std::unique_ptr<XcbConnection> m_connection;
    std::unique_ptr<XcbKeyboardMap> m_keyboard;
    xcb_keysym_t m_keysym = 0;
    std::vector<xcb_keycode_t> m_keys;
    std::vector<uint16_t> m_masks;
    uint16_t m_modifiers = 0;
    uint16_t m_lockMasks = 0;
    std::function<void()> m_onPressed;
    bool m_down = false;
};

} // namespace quenza
