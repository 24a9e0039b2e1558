#include "onboarding/DoubleShiftDetector.h"

#include <QKeyEvent>

namespace quenza {

std::chrono::milliseconds DoubleShiftDetector::steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

DoubleShiftDetector::DoubleShiftDetector(Clock clock, std::function<void()> onDoubleShift, QObject* parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock(&DoubleShiftDetector::steadyNow)),
      m_onDoubleShift(std::move(onDoubleShift))
{
}

void DoubleShiftDetector::install(QWindow* window)
{
    if (m_window || !window)
        return;
    m_window = window;
    window->installEventFilter(this);
}

void DoubleShiftDetector::remove()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window.clear();
    m_lastShiftAt.reset();
}

bool DoubleShiftDetector::eventFilter(QObject* watched, QEvent* event)
{
    // The window hands each key event on to its focused widget: looking here sees it once,
    // whichever control has the focus. The event always goes on unchanged.
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Shift && !key->isAutoRepeat())
            countPress();
    }
    return false;
}

void DoubleShiftDetector::countPress()
{
    const std::chrono::milliseconds now = m_clock();
    if (m_lastShiftAt && now - *m_lastShiftAt < kMaximumGap) {
        remove();
        if (m_onDoubleShift)
            m_onDoubleShift();
        return;
    }
    m_lastShiftAt = now;
}

} // namespace quenza
