#include "ui/StandardWindow.h"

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
    window->resize(size);
    return window;
}

} // namespace quenza::StandardWindow
