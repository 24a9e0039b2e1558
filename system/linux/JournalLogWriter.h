#pragma once

#include "system/LogWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <functional>

namespace quenza {

// Writes log lines to the systemd journal, with the fields SUBSYSTEM, CATEGORY and LEVEL, when its
// socket exists; otherwise (or when the journal refuses a line) to a stream, standard error by default.
class JournalLogWriter : public LogWriter {
public:
    static constexpr char defaultSocket[] = "/run/systemd/journal/socket";

    // Sends one entry's "NAME=value" fields; false when the journal refused it.
    using JournalSend = std::function<bool(const QList<QByteArray>& fields)>;

    explicit JournalLogWriter(const QString& journalSocket = QString::fromLatin1(defaultSocket),
                              std::FILE* fallback = stderr, JournalSend send = sendToJournal);

    static bool sendToJournal(const QList<QByteArray>& fields);

    bool usesJournal() const { return m_usesJournal; }
    void write(QByteArrayView category, QtMsgType level, const QString& text) override;

    static QList<QByteArray> journalFields(QByteArrayView category, QtMsgType level, const QString& text);
    static QByteArray streamLine(QByteArrayView category, QtMsgType level, const QString& text);
    static QByteArrayView levelName(QtMsgType level);

private:
    bool m_usesJournal;
    std::FILE* m_fallback;
    JournalSend m_send;
};

} // namespace quenza
