#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace quenza {

// A full-screen window over a frozen picture of the screen, in which the user drags a
// rectangle. Escape, or a click without a drag, cancels.
class RegionSelectionOverlay : public QWidget {
    Q_OBJECT

public:
    RegionSelectionOverlay(QScreen* screen, QPixmap frozen);

    // Shows the overlay and takes the keyboard and the pointer.
    void open();

signals:
    // The part of the frozen picture that was chosen.
    void chosen(const QPixmap& region);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect selection() const;
    void finish(bool accepted);

    QPixmap m_frozen;
    QPoint m_anchor;
    QPoint m_current;
    bool m_dragging = false;
    bool m_finished = false;
};

} // namespace quenza
