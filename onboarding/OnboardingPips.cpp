#include "onboarding/OnboardingPips.h"

#include "ui/PanelStyle.h"

#include <QPainter>

namespace quenza {

OnboardingPips::OnboardingPips(int count, QWidget* parent) : QWidget(parent), m_count(count)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OnboardingPips::setCurrent(int index)
{
    m_current = index;
    update();
}

QSize OnboardingPips::sizeHint() const
{
    if (m_count <= 0)
        return {0, kDot.height()};
    return {kCurrent.width() + (m_count - 1) * (kDot.width() + kSpacing), kCurrent.height()};
}

QRectF OnboardingPips::capsule(int index) const
{
    const qreal left = (width() - sizeHint().width()) / 2.0;
    qreal x = left;
    for (int i = 0; i < index; ++i)
        x += (i == m_current ? kCurrent.width() : kDot.width()) + kSpacing;
    const QSize size = index == m_current ? kCurrent : kDot;
    return {x, (height() - size.height()) / 2.0, qreal(size.width()), qreal(size.height())};
}

void OnboardingPips::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_count; ++i) {
        const QRectF shape = capsule(i);
        painter.setBrush(i == m_current ? PanelStyle::accent(palette())
                                        : PanelStyle::primary(palette(), 0.18));
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    }
}

} // namespace quenza
