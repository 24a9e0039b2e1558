#pragma once

#include <QWidget>

namespace quenza {

// A one-point separator in the primary colour at low opacity, horizontal or vertical; it follows
// the light and dark themes.
class DividerLine : public QWidget {
    Q_OBJECT
public:
    explicit DividerLine(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quenza
