#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace quenza {

// Dragging an empty spot of a widget (a press the widget itself receives, not one of its
// controls) moves its window: through the window manager where it offers a move, else by hand.
class WindowDragger : public QObject {
    Q_OBJECT
public:
    explicit WindowDragger(QWidget* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_surface;
    std::optional<QPoint> m_dragOffset;
};

} // namespace quenza
