#pragma once

namespace quenza {

// Remembers which window of another application had the keyboard focus when the panel
// opened, and gives the focus back to it before a paste.
class WindowFocus {
public:
    virtual ~WindowFocus() = default;

    // Notes the window that has the focus now; windows of this application are not noted.
    virtual void rememberFocusedWindow() = 0;
    // Focuses the noted window again; false when there is none or it is gone.
    virtual bool restoreRememberedWindow() = 0;
};

} // namespace quenza
