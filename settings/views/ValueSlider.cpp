#include "settings/views/ValueSlider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace quenza {

ValueSlider::ValueSlider(double minimum, double maximum, double step, Format format, int labelWidth,
                         QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum),
      m_unit(step > 0 ? step : (maximum - minimum) / 1000.0), m_format(std::move(format))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(static_cast<int>(std::lround(minimum / m_unit)),
                       static_cast<int>(std::lround(maximum / m_unit)));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(step > 0 ? 5 : 100);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->installEventFilter(this);
    layout->addWidget(m_slider, 1);
    if (m_format) {
        m_label = new QLabel;
        m_label->setFixedWidth(labelWidth);
        m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(m_label);
    }
    connect(m_slider, &QSlider::valueChanged, this, [this] { emit valueMoved(value()); });
}

bool ValueSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider && event->type() == QEvent::Wheel && !m_slider->hasFocus()) {
        // Ignored, the wheel goes on to the scrolling page around the slider.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

double ValueSlider::value() const
{
    return std::clamp(m_slider->value() * m_unit, m_minimum, m_maximum);
}

void ValueSlider::setValue(double value)
{
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(static_cast<int>(std::lround(value / m_unit)));
    }
    if (m_label)
        m_label->setText(m_format(value));
}

} // namespace quenza
