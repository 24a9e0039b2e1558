#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace quenza::test {

// A desktop-like backdrop for screenshots, so a translucent window's glass and corners show
// against something.
class GradientBackdrop : public QWidget {
public:
    GradientBackdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(0x4a, 0x6f, 0xa5));
        gradient.setColorAt(1, QColor(0xc0, 0x8a, 0x5b));
        painter.fillRect(rect(), gradient);
    }
};

} // namespace quenza::test
