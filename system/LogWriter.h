#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace quenza {

// Destination of the program's log lines (the journal, standard error, a test's list).
class LogWriter {
public:
    virtual ~LogWriter() = default;

    // One call per line, from any thread. `category` is the name below the subsystem ("app").
    virtual void write(QByteArrayView category, QtMsgType level, const QString& text) = 0;
};

} // namespace quenza
