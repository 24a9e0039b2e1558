#include "system/linux/X11WindowFocus.h"

#include "system/linux/XcbConnection.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace quenza {

namespace {

constexpr int maxTreeDepth = 32;

// Window classes of terminals, known because most expose no accessibility role telling so.
WindowFocus::Terminal terminalOfClass(const QByteArray& name)
{
    // These send Control+Shift+C to the program as an interrupt as well.
    static const QByteArrayList classic{"xterm", "uxterm", "urxvt", "rxvt",
                                        "aterm", "eterm",  "st",    "st-256color"};
    static const QByteArrayList copying{"kitty",         "alacritty",       "foot",
                                        "footclient",    "wezterm",         "konsole",
                                        "yakuake",       "gnome-terminal",  "gnome-terminal-server",
                                        "mate-terminal", "xfce4-terminal",  "lxterminal",
                                        "qterminal",     "terminator",      "tilix",
                                        "guake",         "tilda",           "sakura",
                                        "terminology",   "cool-retro-term", "kgx",
                                        "ptyxis",        "termite",         "contour",
                                        "ghostty"};
    // Editors whose Control+C is a prefix key and whose Control+V scrolls: PRIMARY and
    // Shift+Insert serve them as they serve the classic terminals.
    static const QByteArrayList ownKeys{"emacs"};
    const QByteArray lower = name.toLower();
    if (classic.contains(lower) || ownKeys.contains(lower))
        return WindowFocus::Terminal::CopiesBySelecting;
    if (copying.contains(lower))
        return WindowFocus::Terminal::CopiesWithControlShiftC;
    return WindowFocus::Terminal::None;
}

double devicePixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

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

bool X11WindowFocus::returnFocusFromThisApplication()
{
    if (!m_connection || m_remembered == XCB_WINDOW_NONE)
        return false;
    // A program the user went to meanwhile keeps the focus. A window manager's own stand-in
    // for "nothing focused" is no program: it has no window class.
    const xcb_window_t current = focusedWindow();
    if (current != XCB_WINDOW_NONE && current != m_remembered && !belongsToThisApplication(current)) {
        const xcb_window_t client = clientWindowOf(current);
        if (client == clientWindowOf(m_remembered))
            return true;
        if (hasWindowClass(client))
            return false;
    }
    return restoreRememberedWindow();
}

std::optional<QRectF> X11WindowFocus::rememberedWindowFrame() const
{
    if (!m_connection || m_remembered == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t* c = m_connection->get();
    const xcb_window_t window = clientWindowOf(m_remembered);
    const XcbPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const XcbPointer<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, m_connection->root(), 0, 0), nullptr));
    m_connection->dispatchQueuedSoon();
    if (!geometry || !origin)
        return std::nullopt;
    const double ratio = devicePixelRatio();
    return QRectF(origin->dst_x / ratio, origin->dst_y / ratio, geometry->width / ratio,
                  geometry->height / ratio);
}

WindowFocus::Terminal X11WindowFocus::rememberedWindowTerminal() const
{
    if (!m_connection || m_remembered == XCB_WINDOW_NONE)
        return Terminal::None;
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, clientWindowOf(m_remembered), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr));
    m_connection->dispatchQueuedSoon();
    if (!reply || reply->format != 8)
        return Terminal::None;
    // Two texts, each ended by a zero byte: the instance name and the class name.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    for (const QByteArray& name : value.split('\0')) {
        if (const Terminal terminal = terminalOfClass(name); terminal != Terminal::None)
            return terminal;
    }
    return Terminal::None;
}

bool X11WindowFocus::rememberedApplicationOwnsPrimary() const
{
    return rememberedApplicationOwns(XCB_ATOM_PRIMARY);
}

bool X11WindowFocus::rememberedApplicationOwnsClipboard() const
{
    return m_connection && rememberedApplicationOwns(m_connection->atom("CLIPBOARD"));
}

bool X11WindowFocus::rememberedApplicationOwns(xcb_atom_t selection) const
{
    if (!m_connection || m_remembered == XCB_WINDOW_NONE)
        return false;
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    m_connection->dispatchQueuedSoon();
    if (!reply || reply->owner == XCB_WINDOW_NONE)
        return false;
    const xcb_window_t owner = clientWindowOf(reply->owner);
    const xcb_window_t focused = clientWindowOf(m_remembered);
    if (owner == focused)
        return true;
    const std::optional<std::uint32_t> ownerProcess = processOf(owner);
    return ownerProcess && ownerProcess == processOf(focused);
}

bool X11WindowFocus::hasWindowClass(xcb_window_t window) const
{
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_property_reply_t> property(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 0), nullptr));
    m_connection->dispatchQueuedSoon();
    return property && property->type != XCB_ATOM_NONE;
}

xcb_window_t X11WindowFocus::clientWindowOf(xcb_window_t window) const
{
    xcb_connection_t* c = m_connection->get();
    xcb_window_t client = window;
    for (int depth = 0; depth < maxTreeDepth && window != XCB_WINDOW_NONE && window != m_connection->root();
         ++depth) {
        if (hasWindowClass(window))
            client = window;
        const XcbPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            break;
        window = tree->parent;
    }
    m_connection->dispatchQueuedSoon();
    return client;
}

std::optional<std::uint32_t> X11WindowFocus::processOf(xcb_window_t window) const
{
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, m_connection->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    m_connection->dispatchQueuedSoon();
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

xcb_window_t X11WindowFocus::focusedWindow() const
{
    if (!m_connection)
        return XCB_WINDOW_NONE;
    xcb_connection_t* c = m_connection->get();
    const XcbPointer<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    m_connection->dispatchQueuedSoon();
    if (!reply || reply->focus == XCB_WINDOW_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        reply->focus == m_connection->root())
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
