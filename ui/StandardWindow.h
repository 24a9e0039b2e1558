#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace quenza::StandardWindow {

// A titled, closable and resizable window without a minimize button, holding `content` edge to
// edge, `size` large. Closing (also with Escape or Control+W) only hides it.
std::unique_ptr<QWidget> make(const QString& title, QSize size, QWidget* content);

} // namespace quenza::StandardWindow
