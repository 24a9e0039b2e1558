#include "system/linux/RegionSelectionOverlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cstdlib>

namespace quenza {

RegionSelectionOverlay::RegionSelectionOverlay(QScreen* screen, QPixmap frozen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint),
      m_frozen(std::move(frozen))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setScreen(screen);
    setGeometry(screen->geometry());
}

void RegionSelectionOverlay::open()
{
    show();
    raise();
    activateWindow();
    grabKeyboard();
    grabMouse();
}

QRect RegionSelectionOverlay::selection() const
{
    // The pixels between the two corners, the far one excluded: a drag of 200 points is 200 wide.
    return QRect(QPoint(std::min(m_anchor.x(), m_current.x()), std::min(m_anchor.y(), m_current.y())),
                 QSize(std::abs(m_current.x() - m_anchor.x()), std::abs(m_current.y() - m_anchor.y())));
}

void RegionSelectionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_frozen);
    const QRect chosen = m_dragging ? selection() : QRect();
    QRegion shade(rect());
    if (!chosen.isEmpty())
        shade -= QRegion(chosen);
    painter.setClipRegion(shade);
    painter.fillRect(rect(), QColor(0, 0, 0, 100));
    painter.setClipping(false);
    if (!chosen.isEmpty()) {
        painter.setPen(QPen(QColor(255, 255, 255, 220), 1));
        painter.drawRect(chosen.adjusted(0, 0, -1, -1));
    }
}

void RegionSelectionOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_anchor = m_current = event->position().toPoint();
    update();
}

void RegionSelectionOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_current = event->position().toPoint();
    update();
}

void RegionSelectionOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_current = event->position().toPoint();
    const bool dragged = (m_current - m_anchor).manhattanLength() >= QApplication::startDragDistance() &&
                         !selection().isEmpty();
    finish(dragged);
}

void RegionSelectionOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        finish(false);
}

void RegionSelectionOverlay::finish(bool accepted)
{
    if (m_finished)
        return;
    m_finished = true;
    releaseKeyboard();
    releaseMouse();
    hide();
    if (accepted) {
        // The picture has device pixels; the selection is in this window's logical ones.
        const qreal ratio = m_frozen.devicePixelRatio();
        const QRect logical = selection().intersected(rect());
        const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                           qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        emit chosen(m_frozen.copy(device));
    } else {
        emit cancelled();
    }
    close();
}

} // namespace quenza
