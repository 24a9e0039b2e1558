#include "support/LogCapture.h"

#include "system/Log.h"

#include <mutex>

namespace quenza {

struct LogCapture::State {
    mutable std::mutex mutex;
    QList<Line> lines;
};

namespace {

template <typename State, typename Line> class CaptureWriter : public LogWriter {
public:
    explicit CaptureWriter(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void write(QByteArrayView category, QtMsgType level, const QString& text) override
    {
        std::lock_guard lock(m_state->mutex);
        m_state->lines.append(Line{category.toByteArray(), level, text});
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace

LogCapture::LogCapture() : m_state(std::make_shared<State>())
{
    Log::installMessageHandler(std::make_unique<CaptureWriter<State, Line>>(m_state));
}

LogCapture::~LogCapture()
{
    Log::installMessageHandler(nullptr);
}

QList<LogCapture::Line> LogCapture::lines() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Line& line : lines())
        result.append(line.text);
    return result;
}

void LogCapture::clear()
{
    std::lock_guard lock(m_state->mutex);
    m_state->lines.clear();
}

} // namespace quenza
