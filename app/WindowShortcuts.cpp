#include "app/WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quenza {

WindowShortcuts::WindowShortcuts(QList<QAction*> actions, QObject* parent)
    : QObject(parent), m_actions(std::move(actions))
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            addTo(*window);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        addTo(*static_cast<QWidget*>(watched));
    return false;
}

void WindowShortcuts::addTo(QWidget& window)
{
    // A menu would show the actions as its items.
    const Qt::WindowType type = window.windowType();
    if (!window.isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
        return;
    for (QAction* action : std::as_const(m_actions)) {
        if (!window.actions().contains(action))
            window.addAction(action);
    }
}

} // namespace quenza
