#include "system/linux/X11WindowFocus.h"

#include "system/linux/XcbConnection.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace quenza {

X11WindowFocus::X11WindowFocus(std::shared_ptr<XcbConnection> connection)
    : m_connection(std::move(connection))
{
}

X11WindowFocus::~X11WindowFocus() = default;

void X11WindowFocus::rememberFocusedWindow()
{
    const xcb_window_t window = focusedWindow();
    if (window != XCB_WINDOW_NONE && !belongsToThisApplication(window))
        m_remembered = window;
}

bool X11WindowFocus::restoreRememberedWindow()
{
    if (!m_connection || m_remembered == XCB_WINDOW_NONE)
        return false;
    if (focusedWindow() == m_remembered)
        return true;
    xcb_connection_t* c = m_connection->get();
    if (windowManagerActivates()) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_remembered;
        message.type = m_connection->atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2; // from a pager-like tool: window managers honour it
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, m_connection->root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    const auto cookie =
        xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, m_remembered, XCB_CURRENT_TIME);
    const XcbPointer<xcb_generic_error_t> error(xcb_request_check(c, cookie));
    m_connection->dispatchQueuedSoon();
    return !error;
}

xcb_window_t X11WindowFocus::focusedWindow() const
{
    if (!m_connection)
        return XCB_WINDOW_NONE;
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    m_connection->dispatchQueuedSoon();
    if (!reply || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT || reply->focus == m_connection->root())
        return XCB_WINDOW_NONE;
    return reply->focus;
}

bool X11WindowFocus::belongsToThisApplication(xcb_window_t window) const
{
    std::vector<xcb_window_t> own;
    for (QWindow* qtWindow : QGuiApplication::allWindows()) {
        if (qtWindow->handle())
            own.push_back(static_cast<xcb_window_t>(qtWindow->winId()));
    }
    xcb_connection_t* c = m_connection->get();
    // The focus may sit on a child; walk up to the top level.
    for (int depth = 0; depth < 32 && window != XCB_WINDOW_NONE && window != m_connection->root(); ++depth) {
        if (std::find(own.begin(), own.end(), window) != own.end())
            return true;
        const XcbPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            break;
        window = tree->parent;
    }
    return false;
}

bool X11WindowFocus::windowManagerActivates()
{
    xcb_connection_t* c = m_connection->get();
    const xcb_atom_t supported = m_connection->atom("_NET_SUPPORTED");
    const xcb_atom_t active = m_connection->atom("_NET_ACTIVE_WINDOW");
    const XcbPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_connection->root(), supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, active) != atoms + count;
}

} // namespace quenza
