#pragma once

namespace quenza {

class WindowCompositing;
class WindowHints;

// What the window controllers ask of the desktop's window system. The owner keeps both alive
// for as long as any window can show.
struct WindowSystem {
    WindowCompositing& compositing;
    WindowHints& hints;
};

} // namespace quenza
