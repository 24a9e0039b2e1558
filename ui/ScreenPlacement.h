#pragma once

class QWidget;

namespace quenza::ScreenPlacement {

// Centres a window on the available area of the screen under the pointer (the primary screen
// when the pointer is on none).
void centre(QWidget& window);

} // namespace quenza::ScreenPlacement
