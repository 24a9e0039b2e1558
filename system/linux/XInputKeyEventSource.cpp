#include "system/linux/XInputKeyEventSource.h"

#include "system/linux/XcbConnection.h"
#include "system/linux/XcbKeyboardMap.h"

#include <xcb/xinput.h>

#include <X11/keysym.h>

namespace quenza {

XInputKeyEventSource::XInputKeyEventSource() = default;
XInputKeyEventSource::~XInputKeyEventSource() = default;

bool XInputKeyEventSource::start(Sink sink)
{
    std::unique_ptr<XcbConnection> connection = XcbConnection::open();
    if (!connection)
        return false;
    xcb_connection_t* c = connection->get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present)
        return false;
    const XcbPointer<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 2))
        return false;

    m_connection = std::move(connection);
    m_opcode = extension->major_opcode;
    m_keyboard = std::make_unique<XcbKeyboardMap>(c);
    loadKeys(nullptr);
    // Only once: by the time a later mapping change is read, the keys it reports as down may
    // include presses whose events are still to come.
    m_translator.setKeysDown(m_keyboard->keysDown());
    if (!selectRawKeyEvents()) {
        m_keyboard.reset();
        m_connection.reset();
        return false;
    }
    m_sink = std::move(sink);
    m_connection->setEventHandler([this](const xcb_generic_event_t& event) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            loadKeys(&event);
            return;
        }
        if (type != XCB_GE_GENERIC)
            return;
        const auto& raw = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event);
        if (raw.extension != m_opcode ||
            (raw.event_type != XCB_INPUT_RAW_KEY_PRESS && raw.event_type != XCB_INPUT_RAW_KEY_RELEASE))
            return;
        const KeyEvent key = m_translator.translate(raw.event_type == XCB_INPUT_RAW_KEY_PRESS, raw.detail);
        if (key.type != KeyEvent::Type::Other && m_sink)
            m_sink(key);
    });
    m_connection->dispatchQueuedSoon();
    return true;
}

void XInputKeyEventSource::reenable()
{
    if (m_connection)
        selectRawKeyEvents();
}

bool XInputKeyEventSource::selectRawKeyEvents()
{
    struct {
        xcb_input_event_mask_t header;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    xcb_connection_t* c = m_connection->get();
    const auto cookie = xcb_input_xi_select_events_checked(c, m_connection->root(), 1, &selection.header);
    const XcbPointer<xcb_generic_error_t> error(xcb_request_check(c, cookie));
    return !error;
}

void XInputKeyEventSource::loadKeys(const void* mappingNotify)
{
    m_keyboard->refresh(static_cast<const xcb_generic_event_t*>(mappingNotify));
    m_translator.setKeys(m_keyboard->modifierKeys(), m_keyboard->keysFor({XK_Shift_L, XK_Shift_R}));
}

} // namespace quenza
