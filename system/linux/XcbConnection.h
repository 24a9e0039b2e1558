#pragma once

#include <QObject>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QSocketNotifier;

namespace quenza {

// Frees what xcb hands out with malloc (replies, errors, events).
struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T> using XcbPointer = std::unique_ptr<T, XcbFree>;

// One connection to the X server whose events are read on the GUI thread.
class XcbConnection final : public QObject {
public:
    using EventHandler = std::function<void(const xcb_generic_event_t&)>;

    // None when no X server can be reached.
    static std::unique_ptr<XcbConnection> open();
    ~XcbConnection() override;

    xcb_connection_t* get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    // Asks the server once a name: an atom stays what it is while the server runs.
    xcb_atom_t atom(const char* name);

    void setEventHandler(EventHandler handler) { m_handler = std::move(handler); }
    // Replies waited for may have brought events along that the socket no longer announces.
    void dispatchQueuedSoon();

private:
    XcbConnection(xcb_connection_t* connection, xcb_window_t root);
    void dispatch(bool readSocket);

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    QSocketNotifier* m_notifier;
    EventHandler m_handler;
    XcbPointer<xcb_generic_event_t> m_heldEvent; // taken off the queue to see that one came
    bool m_dispatchQueued = false;
    std::unordered_map<std::string, xcb_atom_t> m_atoms;
};

} // namespace quenza
