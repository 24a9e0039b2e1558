#pragma once

#include "system/WindowFocus.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace quenza {

class XcbConnection;

// The X input focus and what X tells about the focused window (its frame, its class, whether
// its application holds PRIMARY). Giving the focus back goes through the same connection as
// the synthetic keys, so the server applies the focus before it delivers the keys.
class X11WindowFocus final : public WindowFocus {
public:
    explicit X11WindowFocus(std::shared_ptr<XcbConnection> connection);
    ~X11WindowFocus() override;

    void rememberFocusedWindow() override;
    bool restoreRememberedWindow() override;
    bool returnFocusFromThisApplication() override;
    std::optional<QRectF> rememberedWindowFrame() const override;
    Terminal rememberedWindowTerminal() const override;
    bool rememberedApplicationOwnsPrimary() const override;
    bool rememberedApplicationOwnsClipboard() const override;

private:
    xcb_window_t focusedWindow() const;
    bool rememberedApplicationOwns(xcb_atom_t selection) const;
    // The application's own top-level window around a window: the highest ancestor that
    // carries a window class (a window manager's frame carries none).
    xcb_window_t clientWindowOf(xcb_window_t window) const;
    bool hasWindowClass(xcb_window_t window) const;
    std::optional<std::uint32_t> processOf(xcb_window_t window) const;
    bool belongsToThisApplication(xcb_window_t window) const;
    bool windowManagerActivates();

    std::shared_ptr<XcbConnection> m_connection;
    xcb_window_t m_remembered = XCB_WINDOW_NONE;
};

} // namespace quenza
