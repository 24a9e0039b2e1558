#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace quenza::StandardWindow {

// A titled, closable and resizable window without a minimize button, holding `content` edge to
// edge, `size` large and centred on the primary screen. Closing (also with Escape or Control+W)
// only hides it.
std::unique_ptr<QWidget> make(const QString& title, QSize size, QWidget* content);

// Shows the window and brings it to the front with the keyboard focus.
void bringToFront(QWidget& window);

} // namespace quenza::StandardWindow
