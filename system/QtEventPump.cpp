#include "system/QtEventPump.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quenza {

double QtEventPump::now() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void QtEventPump::runOnce(double maxSeconds)
{
    // The timer only bounds the wait: its expiry is itself an event that ends it.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    bound.start(std::max(0, static_cast<int>(std::lround(maxSeconds * 1000.0))));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace quenza
