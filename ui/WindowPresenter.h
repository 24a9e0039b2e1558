#pragma once

class QWidget;

namespace quenza::WindowPresenter {

// How every window of the program comes up: a controller centres its window once, when it makes
// it, so a window the user moved stays where it was put, and brings it to the front at each show.
//
//   WindowPresenter::centre(*window);       // once, after the window has its size
//   WindowPresenter::bringToFront(*window); // every show

// Centres `window`, at its present size, on the available area of the screen under the pointer
// (the primary screen when the pointer is on none).
void centre(QWidget& window);

// Shows the window, raises it above the others and gives it the keyboard focus.
void bringToFront(QWidget& window);

} // namespace quenza::WindowPresenter
