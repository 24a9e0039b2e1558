#include "system/linux/XcbConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstring>

namespace quenza {

std::unique_ptr<XcbConnection> XcbConnection::open()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<XcbConnection>(new XcbConnection(connection, screens.data->root));
}

XcbConnection::XcbConnection(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection), m_root(root),
      m_notifier(new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { dispatch(true); });
}

XcbConnection::~XcbConnection()
{
    delete m_notifier;
    xcb_disconnect(m_connection);
}

xcb_atom_t XcbConnection::atom(const char* name)
{
    if (const auto known = m_atoms.find(name); known != m_atoms.end())
        return known->second;
    const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const XcbPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    dispatchQueuedSoon();
    if (!reply)
        return XCB_ATOM_NONE;
    m_atoms.emplace(name, reply->atom);
    return reply->atom;
}

void XcbConnection::dispatchQueuedSoon()
{
    if (m_dispatchQueued)
        return;
    // Only when something did come along: a needless timer would end the caller's short
    // event-loop waits at once and turn its polls into a busy loop.
    m_heldEvent.reset(xcb_poll_for_queued_event(m_connection));
    if (!m_heldEvent)
        return;
    m_dispatchQueued = true;
    QTimer::singleShot(0, this, [this] { dispatch(false); });
}

void XcbConnection::dispatch(bool readSocket)
{
    m_dispatchQueued = false;
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false); // the server is gone; nothing more will come
        return;
    }
    while (true) {
        // The held event came off the queue first, so it goes first, also when a handler's
        // own reply wait took it off in the middle of this loop.
        XcbPointer<xcb_generic_event_t> event = std::move(m_heldEvent);
        if (!event)
            event.reset(readSocket ? xcb_poll_for_event(m_connection)
                                   : xcb_poll_for_queued_event(m_connection));
        if (!event)
            break;
        readSocket = false; // one read of the socket, then what it brought along
        if (m_handler)
            m_handler(*event);
    }
}

} // namespace quenza
