#pragma once

namespace quenza {

class AccessibilityPort;
class Clipboard;
class ClipboardKeeper;
class EventPump;
class SyntheticKeyboard;
class WindowFocus;

// The desktop services the selection capture and the insertion work through. The owner
// keeps them alive for as long as a capture or an insertion can run.
struct DesktopPorts {
    AccessibilityPort& accessibility;
    Clipboard& clipboard;
    SyntheticKeyboard& keyboard;
    WindowFocus& focus;
    EventPump& pump;
    // The selection that holds whatever is highlighted (X11's PRIMARY); none where the desktop
    // has no such thing.
    Clipboard* primary = nullptr;
    // Holds the user's clipboard across captures while a program may still take it late.
    ClipboardKeeper* clipboardKeeper = nullptr;
};

} // namespace quenza
