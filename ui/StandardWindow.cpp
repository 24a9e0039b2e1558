#include "ui/StandardWindow.h"

#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

namespace quenza::StandardWindow {

std::unique_ptr<QWidget> make(const QString& title, QSize size, QWidget* content)
{
    auto window =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Escape and Control+W close it, as the desktop's own windows do.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, window.get());
        QObject::connect(shortcut, &QShortcut::activated, window.get(), &QWidget::close);
    }
    window->resize(size);
    return window;
}

} // namespace quenza::StandardWindow
