#pragma once

#include <QRectF>

#include <optional>

namespace quenza {

// Remembers which window of another application had the keyboard focus when the panel
// opened, and gives the focus back to it before a paste or when the panel hides.
class WindowFocus {
public:
    virtual ~WindowFocus() = default;

    // Notes the window that has the focus now; windows of this application are not noted.
    virtual void rememberFocusedWindow() = 0;
    // Focuses the noted window again; false when there is none or it is gone.
    virtual bool restoreRememberedWindow() = 0;
    // After this application's window hides: focuses the noted window again unless the focus
    // has already gone to some other program's window. False when nothing was focused.
    virtual bool returnFocusFromThisApplication() { return restoreRememberedWindow(); }

    // The noted window's top-level frame on the screen (origin top left); none when unknown.
    virtual std::optional<QRectF> rememberedWindowFrame() const { return std::nullopt; }
    // Terminals take Control+C as an interrupt. Most copy with Control+Shift+C; the classic X
    // ones take that for an interrupt too and copy only by selecting (to PRIMARY).
    enum class Terminal { None, CopiesWithControlShiftC, CopiesBySelecting };
    virtual Terminal rememberedWindowTerminal() const { return Terminal::None; }
    // Whether the primary selection is held by the application of the noted window.
    virtual bool rememberedApplicationOwnsPrimary() const { return false; }
    // Whether the clipboard is held by the application of the noted window.
    virtual bool rememberedApplicationOwnsClipboard() const { return false; }
};

} // namespace quenza
