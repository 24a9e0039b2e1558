// The card windows' hints as the X server holds them, where a window manager reads them.
#include "panel/FloatingPanel.h"
#include "system/linux/X11WindowHints.h"
#include "ui/CardWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace quenza;

namespace {

// A connection of the test's own, so that it reads what the server holds, not Qt's idea of it.
class ServerView {
public:
    ServerView() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~ServerView() { xcb_disconnect(m_connection); }
    ServerView(const ServerView&) = delete;
    ServerView& operator=(const ServerView&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return result;
    }

    // The 32-bit values of a property; none when the window does not have it.
    std::optional<QList<uint32_t>> property(xcb_window_t window, const char* name) const
    {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY,
                                                    0, 1024),
                                   nullptr),
            &std::free);
        if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32)
            return std::nullopt;
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        QList<uint32_t> result;
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            result.append(values[i]);
        return result;
    }

private:
    xcb_connection_t* m_connection;
};

void syncWithServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

TEST(WindowHints, CardsStayOutOfTaskBarAndPagerAndThePanelIsOnEveryDesktop)
{
    ServerView server;
    ASSERT_TRUE(server.connected());
    const uint32_t skipTaskbar = server.atom("_NET_WM_STATE_SKIP_TASKBAR");
    const uint32_t skipPager = server.atom("_NET_WM_STATE_SKIP_PAGER");
    const uint32_t above = server.atom("_NET_WM_STATE_ABOVE");

    X11WindowHints hints;
    FloatingPanel panel(hints);
    CardWindow card(12, hints);
    for (CardWindow* window : {static_cast<CardWindow*>(&panel), &card}) {
        window->resize(200, 100);
        // Shown twice: a hidden window loses its states, the next show must bring them back.
        for (int show = 0; show < 2; ++show) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            syncWithServer();
            const auto id = static_cast<xcb_window_t>(window->winId());
            const std::optional<QList<uint32_t>> states = server.property(id, "_NET_WM_STATE");
            ASSERT_TRUE(states.has_value());
            EXPECT_TRUE(states->contains(skipTaskbar));
            EXPECT_TRUE(states->contains(skipPager));
            EXPECT_TRUE(states->contains(above)) << "Qt's own states stay";
            const std::optional<QList<uint32_t>> desktop = server.property(id, "_NET_WM_DESKTOP");
            if (window == &panel)
                EXPECT_EQ(desktop, (QList<uint32_t>{0xFFFFFFFFU}));
            else
                EXPECT_TRUE(!desktop || desktop != QList<uint32_t>{0xFFFFFFFFU});
            window->hide();
            syncWithServer();
        }
    }
}

} // namespace
