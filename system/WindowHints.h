#pragma once

class QWindow;

namespace quenza {

// The window manager's hints for the program's card windows.
class WindowHints {
public:
    virtual ~WindowHints() = default;

    // Asks the window manager to keep a window out of the task bar and the pager (task switchers)
    // and, with `allDesktops`, to show it on every virtual desktop. Call while the window is not
    // yet mapped (from its show event): window managers read these hints when a window is mapped.
    virtual void setBeforeMapping(QWindow& window, bool allDesktops) = 0;
};

} // namespace quenza
