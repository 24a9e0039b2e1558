#include "onboarding/DoubleShiftHint.h"

#include "system/MotionPreference.h"
#include "ui/PanelStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quenza {

namespace {

using std::chrono::milliseconds;

constexpr qreal kPressedScale = 0.93;
constexpr qreal kPressedDrop = 2;
constexpr qreal kKeyRadius = 13;
constexpr qreal kRippleRadius = 16;
constexpr qreal kRippleGrowth = 1.55;
constexpr qreal kRippleOpacity = 0.5;
constexpr qreal kGlowRadius = 14;

// An underdamped spring from 0 to 1: response 0.2 s, damping fraction 0.55.
qreal spring(qreal seconds)
{
    constexpr qreal response = 0.2;
    constexpr qreal damping = 0.55;
    const qreal omega = 2 * M_PI / response;
    const qreal damped = omega * std::sqrt(1 - damping * damping);
    const qreal decay = std::exp(-damping * omega * seconds);
    return 1 - decay * (std::cos(damped * seconds) + damping * omega / damped * std::sin(damped * seconds));
}

QColor mixed(const QColor& from, const QColor& to, qreal amount)
{
    const qreal t = std::clamp<qreal>(amount, 0, 1);
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// The Shift symbol: an upward arrow outline, in a square of `size`.
QPainterPath shiftSymbol(const QRectF& box)
{
    const auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPath path(at(0.5, 0.08));
    path.lineTo(at(0.92, 0.52));
    path.lineTo(at(0.7, 0.52));
    path.lineTo(at(0.7, 0.9));
    path.lineTo(at(0.3, 0.9));
    path.lineTo(at(0.3, 0.52));
    path.lineTo(at(0.08, 0.52));
    path.closeSubpath();
    return path;
}

} // namespace

milliseconds DoubleShiftHint::duration(Phase phase)
{
    switch (phase) {
    case Phase::down1:
    case Phase::down2:
        return milliseconds(100);
    case Phase::up1:
    case Phase::up2:
        return milliseconds(300);
    case Phase::rest:
        return milliseconds(950);
    }
    return milliseconds(0);
}

milliseconds DoubleShiftHint::loopDuration()
{
    milliseconds total(0);
    for (Phase phase : allPhases)
        total += duration(phase);
    return total;
}

DoubleShiftHint::Phase DoubleShiftHint::phaseAt(milliseconds elapsed)
{
    milliseconds left = elapsed % loopDuration();
    for (Phase phase : allPhases) {
        if (left < duration(phase))
            return phase;
        left -= duration(phase);
    }
    return Phase::rest;
}

qreal DoubleShiftHint::pressedAt(milliseconds elapsed)
{
    milliseconds left = elapsed % loopDuration();
    for (Phase phase : allPhases) {
        if (left < duration(phase)) {
            const qreal t = static_cast<qreal>(left.count()) / static_cast<qreal>(duration(phase).count());
            switch (phase) {
            case Phase::down1:
            case Phase::down2:
                return t * t;
            case Phase::up1:
            case Phase::up2:
                return 1 - spring(static_cast<qreal>(left.count()) / 1000);
            case Phase::rest:
                return 0;
            }
        }
        left -= duration(phase);
    }
    return 0;
}

DoubleShiftHint::DoubleShiftHint(MotionPreference& motion, QWidget* parent)
    : QWidget(parent), m_motion(motion)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_loop.setStartValue(0);
    m_loop.setEndValue(static_cast<int>(loopDuration().count()));
    m_loop.setDuration(static_cast<int>(loopDuration().count()));
    m_loop.setLoopCount(-1);
    connect(&m_loop, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&m_motion, &MotionPreference::changed, this, &DoubleShiftHint::updateRunning);
}

bool DoubleShiftHint::isStill() const
{
    return m_motion.reducesMotion();
}

qreal DoubleShiftHint::pressedAmount() const
{
    if (!isAnimating())
        return 0;
    return pressedAt(milliseconds(m_loop.currentValue().toInt()));
}

void DoubleShiftHint::updateRunning()
{
    const bool run = isVisible() && !isStill();
    if (run && !isAnimating())
        m_loop.start();
    else if (!run && isAnimating())
        m_loop.stop();
    update();
}

void DoubleShiftHint::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateRunning();
}

void DoubleShiftHint::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateRunning();
}

void DoubleShiftHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const QColor accent = PanelStyle::accent(colors);
    const qreal pressed = pressedAmount();
    const qreal shown = std::clamp<qreal>(pressed, 0, 1);
    const QPointF centre = QRectF(rect()).center();
    const QRectF key(centre - QPointF(kKeySize.width() / 2.0, kKeySize.height() / 2.0), QSizeF(kKeySize));

    if (isAnimating()) {
        // The ripple is at rest under the pressed key and grows and fades as the key springs back.
        const qreal scale = kRippleGrowth - (kRippleGrowth - 1) * shown;
        painter.save();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        painter.setOpacity(kRippleOpacity * shown);
        QPen ring(accent, 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(key.adjusted(1, 1, -1, -1), kRippleRadius - 1, kRippleRadius - 1);
        painter.restore();
    }

    painter.save();
    painter.translate(0, kPressedDrop * pressed);
    const qreal scale = 1 - (1 - kPressedScale) * pressed;
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    // A soft accent glow under the pressed key, drawn as widening faint outlines.
    if (shown > 0) {
        painter.setPen(Qt::NoPen);
        const int rings = 7;
        for (int ring = rings; ring >= 1; --ring) {
            const qreal spread = kGlowRadius * ring / rings;
            QColor glow = accent;
            glow.setAlphaF(static_cast<float>(0.45 * shown / rings));
            painter.setBrush(glow);
            painter.drawRoundedRect(
                key.translated(0, 2).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2),
                kKeyRadius + spread / 2, kKeyRadius + spread / 2);
        }
    }

    // The key cap over the glow: an opaque base so the glow does not show through its fill.
    QColor base = colors.color(QPalette::Window);
    base.setAlphaF(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawRoundedRect(key, kKeyRadius, kKeyRadius);
    painter.setBrush(PanelStyle::primary(colors, 0.06));
    painter.drawRoundedRect(key, kKeyRadius, kKeyRadius);
    painter.setPen(QPen(PanelStyle::primary(colors, 0.12), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), kKeyRadius - 0.5, kKeyRadius - 0.5);

    const QColor ink = mixed(PanelStyle::primary(colors, 0.85), accent, shown);
    const QFont label = PanelStyle::systemFont(15, QFont::DemiBold);
    const QString text = tr("Shift");
    const qreal textWidth = QFontMetricsF(label).horizontalAdvance(text);
    constexpr qreal symbolSize = 18;
    constexpr qreal spacing = 7;
    const qreal left = centre.x() - (symbolSize + spacing + textWidth) / 2;
    QPen outline(ink, 1.7);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawPath(shiftSymbol(QRectF(left, centre.y() - symbolSize / 2, symbolSize, symbolSize)));
    painter.setFont(label);
    painter.setPen(ink);
    painter.drawText(QRectF(left + symbolSize + spacing, key.top(), textWidth + 2, key.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

} // namespace quenza
