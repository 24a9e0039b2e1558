#pragma once

#include "system/WindowFocus.h"

#include <xcb/xcb.h>

#include <memory>

namespace quenza {

class XcbConnection;

// The X input focus. Giving it back goes through the same connection as the synthetic keys,
// so the server applies the focus before it delivers the keys.
class X11WindowFocus final : public WindowFocus {
public:
    explicit X11WindowFocus(std::shared_ptr<XcbConnection> connection);
    ~X11WindowFocus() override;

    void rememberFocusedWindow() override;
    bool restoreRememberedWindow() override;

private:
    xcb_window_t focusedWindow() const;
    bool belongsToThisApplication(xcb_window_t window) const;
    bool windowManagerActivates();

    std::shared_ptr<XcbConnection> m_connection;
    xcb_window_t m_remembered = XCB_WINDOW_NONE;
};

} // namespace quenza
