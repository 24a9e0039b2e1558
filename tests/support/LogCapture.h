#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quenza {

// Collects the lines of the program's log categories while it lives (it installs the log handler).
class LogCapture {
public:
    struct Line {
        QByteArray category;
        QtMsgType level;
        QString text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Line> lines() const;
    QStringList texts() const;
    void clear();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace quenza
