#pragma once

#include "system/SyntheticKeyboard.h"

#include <xcb/xcb.h>

#include <initializer_list>
#include <memory>

namespace quenza {

class XcbConnection;
class XcbKeyboardMap;

// Control+C and Control+V (and the terminals' Control+Shift+C and Shift+Insert) through the
// XTest extension, as if typed on the keyboard.
class XTestKeyboard final : public SyntheticKeyboard {
public:
    // A null connection, or a server without XTest, gives a keyboard that sends nothing.
    explicit XTestKeyboard(std::shared_ptr<XcbConnection> connection);
    ~XTestKeyboard() override;

    bool modifiersHeld() const override;
    bool sendCopy() override;
    bool sendPaste() override;
    bool sendTerminalCopy() override;
    bool sendTerminalPaste() override;

private:
    bool sendCombination(std::initializer_list<xcb_keysym_t> modifiers, xcb_keysym_t key);

    std::shared_ptr<XcbConnection> m_connection;
    std::unique_ptr<XcbKeyboardMap> m_keyboard;
};

} // namespace quenza
