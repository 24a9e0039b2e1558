#include "system/linux/XcbHotKeyGrabber.h"

#include "system/linux/CarbonKeyMap.h"
#include "system/linux/XcbConnection.h"
#include "system/linux/XcbKeyboardMap.h"

#include <X11/keysym.h>

#include <algorithm>

namespace quenza {

XcbHotKeyGrabber::XcbHotKeyGrabber() = default;

XcbHotKeyGrabber::~XcbHotKeyGrabber() = default;

bool XcbHotKeyGrabber::grab(std::uint32_t keyCode, std::uint32_t modifiers, std::function<void()> onPressed)
{
    const std::optional<xcb_keysym_t> keysym = CarbonKeyMap::keysym(keyCode);
    if (!keysym || m_connection)
        return false;
    std::unique_ptr<XcbConnection> connection = XcbConnection::open();
    if (!connection)
        return false;
    auto keyboard = std::make_unique<XcbKeyboardMap>(connection->get());
    const std::vector<xcb_keycode_t> keys = keyboard->keycodes(*keysym);
    if (keys.empty())
        return false;

    // Grabs are exact about the modifier state, so the locks get a grab of their own each.
    const uint16_t numLock = keyboard->modifierMask(XK_Num_Lock);
    const uint16_t mask = CarbonKeyMap::modifierMask(modifiers);
    std::vector<uint16_t> masks{mask, static_cast<uint16_t>(mask | XCB_MOD_MASK_LOCK)};
    if (numLock != 0) {
        masks.push_back(static_cast<uint16_t>(mask | numLock));
        masks.push_back(static_cast<uint16_t>(mask | numLock | XCB_MOD_MASK_LOCK));
    }
    xcb_connection_t* c = connection->get();
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_keycode_t key : keys) {
        for (uint16_t grabMask : masks) {
            cookies.push_back(xcb_grab_key_checked(c, 1, connection->root(), grabMask, key,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    bool refused = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        if (XcbPointer<xcb_generic_error_t>(xcb_request_check(c, cookie)))
            refused = true; // another client holds the combination
    }
    m_connection = std::move(connection);
    if (refused) {
        ungrab(keys, masks);
        m_connection.reset();
        return false;
    }
    m_keyboard = std::move(keyboard);
    m_keysym = *keysym;
    m_keys = keys;
    m_masks = masks;
    m_modifiers = mask;
    m_lockMasks = static_cast<uint16_t>(numLock | XCB_MOD_MASK_LOCK);
    m_onPressed = std::move(onPressed);
    m_connection->setEventHandler([this](const xcb_generic_event_t& event) { handle(event); });
    m_connection->dispatchQueuedSoon();
    return true;
}

void XcbHotKeyGrabber::ungrab(const std::vector<xcb_keycode_t>& keys, const std::vector<uint16_t>& masks)
{
    xcb_connection_t* c = m_connection->get();
    for (xcb_keycode_t key : keys) {
        for (uint16_t mask : masks)
            xcb_ungrab_key(c, key, m_connection->root(), mask);
    }
    XcbPointer<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void XcbHotKeyGrabber::grabAgain(const xcb_generic_event_t& mappingNotify)
{
    const auto& notify = reinterpret_cast<const xcb_mapping_notify_event_t&>(mappingNotify);
    if (notify.request != XCB_MAPPING_KEYBOARD && notify.request != XCB_MAPPING_MODIFIER)
        return;
    m_keyboard->refresh(&mappingNotify);
    const std::vector<xcb_keycode_t> keys = m_keyboard->keycodes(m_keysym);
    if (keys == m_keys)
        return;
    ungrab(m_keys, m_masks);
    xcb_connection_t* c = m_connection->get();
    for (xcb_keycode_t key : keys) {
        for (uint16_t grabMask : m_masks)
            xcb_grab_key(c, 1, m_connection->root(), grabMask, key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    xcb_flush(c);
    m_keys = keys;
    m_down = false;
}

void XcbHotKeyGrabber::handle(const xcb_generic_event_t& event)
{
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        grabAgain(event);
        return;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return;
    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    if (std::find(m_keys.begin(), m_keys.end(), key.detail) == m_keys.end())
        return;
    if (type == XCB_KEY_RELEASE) {
        // Auto-repeat sends a release and a press with the same time while the key is held.
        XcbPointer<xcb_generic_event_t> next(xcb_poll_for_queued_event(m_connection->get()));
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(next.get());
        if (press && (press->response_type & 0x7f) == XCB_KEY_PRESS && press->detail == key.detail &&
            press->time == key.time)
            return;
        m_down = false;
        if (next)
            handle(*next);
        return;
    }
    if (m_down || (key.state & ~m_lockMasks & 0xff) != m_modifiers)
        return;
    m_down = true;
    if (m_onPressed)
        m_onPressed();
}

} // namespace quenza
