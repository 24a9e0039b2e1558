#include "ui/PanelSpinner.h"

#include "ui/PanelStyle.h"

#include <QPainter>
#include <cmath>

namespace quenza {

namespace {
constexpr int kSpokes = 8;
constexpr int kFrameMs = 100;
} // namespace

PanelSpinner::PanelSpinner(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("翻译中"));
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

void PanelSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        const int age = (m_step - i + kSpokes) % kSpokes;
        QPen pen(PanelStyle::primary(palette(), 0.15 + 0.6 * (kSpokes - age) / kSpokes), side / 9,
                 Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const qreal angle = 2 * M_PI * i / kSpokes;
        painter.drawLine(QPointF(std::cos(angle) * side * 0.22, std::sin(angle) * side * 0.22),
                         QPointF(std::cos(angle) * side * 0.42, std::sin(angle) * side * 0.42));
    }
}

void PanelSpinner::showEvent(QShowEvent* event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void PanelSpinner::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace quenza
