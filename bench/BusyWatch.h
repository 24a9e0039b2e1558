#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace quenza::bench {

// How long the thread's event loop was busy at once: a timer that wants to run every millisecond
// measures the longest gap between its runs (beyond the millisecond it waits by itself).
class BusyWatch {
public:
    // `onBeat`, if given, runs at every beat (to end a wait, say).
    explicit BusyWatch(std::function<void()> onBeat = {}) : m_onBeat(std::move(onBeat))
    {
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        m_heartbeat.setInterval(1);
        QObject::connect(&m_heartbeat, &QTimer::timeout, &m_heartbeat, [this] {
            m_longestUs = std::max(m_longestUs, m_sinceBeat.nsecsElapsed() / 1000 - 1000);
            m_sinceBeat.restart();
            if (m_onBeat)
                m_onBeat();
        });
    }

    void start()
    {
        m_sinceBeat.start();
        m_heartbeat.start();
    }
    void stop() { m_heartbeat.stop(); }
    double longestMs() const { return double(m_longestUs) / 1000.0; }

private:
    std::function<void()> m_onBeat;
    QTimer m_heartbeat;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestUs = 0;
};

} // namespace quenza::bench
