#include "system/linux/XTestKeyboard.h"

#include "system/linux/XcbConnection.h"
#include "system/linux/XcbKeyboardMap.h"

#include <xcb/xtest.h>

#include <X11/keysym.h>

namespace quenza {

XTestKeyboard::XTestKeyboard(std::shared_ptr<XcbConnection> connection) : m_connection(std::move(connection))
{
    if (!m_connection)
        return;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection->get(), &xcb_test_id);
    if (!extension || !extension->present)
        return;
    m_keyboard = std::make_unique<XcbKeyboardMap>(m_connection->get());
    m_connection->setEventHandler([this](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) == XCB_MAPPING_NOTIFY)
            m_keyboard->refresh(&event);
    });
}

XTestKeyboard::~XTestKeyboard()
{
    if (m_keyboard)
        m_connection->setEventHandler({});
}

bool XTestKeyboard::modifiersHeld() const
{
    if (!m_keyboard)
        return false;
    // Any held key counts, not only modifiers: while the hot key's own key is still down its
    // passive grab holds the keyboard, and keys sent meanwhile reach that grab instead of the
    // focused application.
    const bool held = m_keyboard->keysDown().any();
    m_connection->dispatchQueuedSoon();
    return held;
}

bool XTestKeyboard::sendCopy()
{
    return sendCombination({XK_Control_L}, XK_c);
}

bool XTestKeyboard::sendPaste()
{
    return sendCombination({XK_Control_L}, XK_v);
}

bool XTestKeyboard::sendTerminalCopy()
{
    return sendCombination({XK_Control_L, XK_Shift_L}, XK_c);
}

bool XTestKeyboard::sendTerminalPaste()
{
    return sendCombination({XK_Shift_L}, XK_Insert);
}

bool XTestKeyboard::sendCombination(std::initializer_list<xcb_keysym_t> modifiers, xcb_keysym_t key)
{
    if (!m_keyboard)
        return false;
    std::vector<xcb_keycode_t> held;
    for (const xcb_keysym_t modifier : modifiers) {
        const std::vector<xcb_keycode_t> codes = m_keyboard->keycodes(modifier);
        if (codes.empty())
            return false;
        held.push_back(codes.front());
    }
    const std::vector<xcb_keycode_t> keyCodes = m_keyboard->keycodes(key);
    if (keyCodes.empty())
        return false;
    xcb_connection_t* c = m_connection->get();
    const xcb_window_t root = m_connection->root();
    for (const xcb_keycode_t code : held)
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_PRESS, keyCodes.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, keyCodes.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    for (auto code = held.rbegin(); code != held.rend(); ++code)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
    return true;
}

} // namespace quenza
