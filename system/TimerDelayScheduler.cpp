#include "system/TimerDelayScheduler.h"

#include <QTimer>

namespace quenza {

namespace {

class TimerDelay : public PendingDelay {
public:
    TimerDelay(std::chrono::milliseconds delay, std::function<void()> callback)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(callback));
        m_timer.start(delay);
    }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<PendingDelay> TimerDelayScheduler::after(std::chrono::milliseconds delay,
                                                         std::function<void()> callback)
{
    return std::make_unique<TimerDelay>(delay, std::move(callback));
}

} // namespace quenza
