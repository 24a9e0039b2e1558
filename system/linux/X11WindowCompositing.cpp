#include "system/linux/X11WindowCompositing.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quenza {

namespace {

// A compositing manager owns the selection "_NET_WM_CM_S<screen>" of the screen it draws.
bool x11ScreenIsComposited(xcb_connection_t* connection, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                              nullptr),
        &std::free);
    if (!atom)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

bool X11WindowCompositing::isActive() const
{
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    // Wayland compositors always composite.
    if (platform.startsWith(u"wayland"))
        return true;
    if (platform != u"xcb")
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    // Qt's windows live on the default screen of its connection, the first one here.
    return x11ScreenIsComposited(x11->connection(), 0);
}

} // namespace quenza
