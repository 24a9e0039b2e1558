#pragma once

#include "system/ClipboardContents.h"

#include <QTimer>

#include <cstdint>
#include <optional>

namespace quenza {

class Clipboard;
class EventPump;
struct DesktopPorts;
class WindowFocus;

// Some programs take the clipboard whenever their primary selection is read and serve it
// empty, and a busy one does so only after the capture has returned. After such a read this
// keeps the user's clipboard for a while and puts it back whenever the program of the noted
// window takes the clipboard and serves no text; it lets go once the time is over or a copy
// is made (by any program).
class ClipboardKeeper {
public:
    ClipboardKeeper(Clipboard& clipboard, WindowFocus& focus, EventPump& clock);

    // What the user's clipboard is: the kept copy while keeping (the clipboard itself may
    // already be the program's), else the clipboard's own contents.
    ClipboardContents userClipboard() const;
    // Starts keeping user (or keeps on, with the copy already kept) after a primary read.
    void keepAfterPrimaryRead(ClipboardContents user);
    bool isKeeping() const { return m_kept.has_value(); }

private:
    void check();
    void letGo();

    Clipboard& m_clipboard;
    WindowFocus& m_focus;
    EventPump& m_clock;
    QTimer m_timer;
    std::optional<ClipboardContents> m_kept;
    std::uint64_t m_seenChanges = 0;
    double m_deadline = 0;
};

// The keeper's view of the user's clipboard where the ports have one, else the clipboard's.
ClipboardContents usersClipboard(const DesktopPorts& ports);

} // namespace quenza
