#include "ui/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quenza {

WindowDragger::WindowDragger(QWidget* surface)
    : QObject(surface)
    , m_surface(surface)
{
    surface->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QWidget* window = m_surface->window();
        QWindow* handle = window ? window->windowHandle() : nullptr;
        if (handle && handle->startSystemMove())
            return true;
        m_dragOffset = mouse->globalPosition().toPoint() - window->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragOffset && (mouse->buttons() & Qt::LeftButton)) {
            m_surface->window()->move(mouse->globalPosition().toPoint() - *m_dragOffset);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_dragOffset.reset();
        return false;
    default:
        return false;
    }
}

} // namespace quenza
