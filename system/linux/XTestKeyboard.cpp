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
    return sendControlWith(XK_c);
}

bool XTestKeyboard::sendPaste()
{
    return sendControlWith(XK_v);
}

bool XTestKeyboard::sendControlWith(xcb_keysym_t letter)
{
    if (!m_keyboard)
        return false;
    const std::vector<xcb_keycode_t> control = m_keyboard->keycodes(XK_Control_L);
    const std::vector<xcb_keycode_t> key = m_keyboard->keycodes(letter);
    if (control.empty() || key.empty())
        return false;
    xcb_connection_t* c = m_connection->get();
    const xcb_window_t root = m_connection->root();
    xcb_test_fake_input(c, XCB_KEY_PRESS, control.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_PRESS, key.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, key.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, control.front(), XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
    return true;
}

} // namespace quenza
