#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace quenza {

// A slider over a range of real values, moving by a fixed step (or continuously), with an
// optional value label of fixed width after it. The label shows the value it is given, so a
// stored value that lies off the steps still reads as stored. The wheel moves it only while it
// has the keyboard focus, so that scrolling the page over it leaves it alone.
class ValueSlider : public QWidget {
    Q_OBJECT
public:
    using Format = std::function<QString(double)>;

    // `step` 0 moves continuously (a thousand positions). No `format` shows no label.
    ValueSlider(double minimum, double maximum, double step, Format format = {}, int labelWidth = 0,
                QWidget* parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double step() const { return m_unit; }
    // The slider's position as a value.
    double value() const;
    // Moves the slider without reporting a move, and shows `value` in the label.
    void setValue(double value);

    QSlider* slider() const { return m_slider; }
    QLabel* valueLabel() const { return m_label; }

signals:
    // The user moved the slider (dragging, keys or wheel).
    void valueMoved(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_minimum;
    double m_maximum;
    double m_unit;
    Format m_format;
    QSlider* m_slider;
    QLabel* m_label = nullptr;
};

} // namespace quenza
