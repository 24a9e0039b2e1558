#include "system/linux/X11WindowCompositing.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace quenza;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The test plays the compositing manager: it takes the manager selection of the first screen
// with a window of its own, on a connection of its own, and gives it up before closing it.
TEST(WindowCompositingTest, FollowsTheOwnerOfTheCompositingManagerSelection)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(manager), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
    const xcb_window_t window = xcb_generate_id(manager);
    xcb_create_window(manager, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selection = atom(manager, "_NET_WM_CM_S0");
    xcb_set_selection_owner(manager, window, selection, XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));

    const X11WindowCompositing compositing;
    EXPECT_TRUE(compositing.isActive());
    // Released and synced on the manager's own connection: a server busy with another client may
    // tear down a closed connection only later, so closing alone leaves the owner in place a while.
    xcb_set_selection_owner(manager, XCB_WINDOW_NONE, selection, XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));
    xcb_disconnect(manager);
    EXPECT_FALSE(compositing.isActive());
}

} // namespace
