#include "system/linux/JournalLogWriter.h"

#include "system/Log.h"

#include <QFileInfo>

#include <sys/uio.h>
#include <syslog.h>
#include <systemd/sd-journal.h>

#include <vector>

namespace quenza {

namespace {

int priority(QtMsgType level)
{
    switch (level) {
    case QtDebugMsg:
        return LOG_DEBUG;
    case QtInfoMsg:
        return LOG_INFO;
    case QtWarningMsg:
        return LOG_WARNING;
    case QtCriticalMsg:
        return LOG_ERR;
    case QtFatalMsg:
        return LOG_CRIT;
    }
    return LOG_ERR;
}

QByteArray field(const char* name, QByteArrayView value)
{
    return QByteArray(name) + '=' + value.toByteArray();
}

} // namespace

JournalLogWriter::JournalLogWriter(const QString& journalSocket, std::FILE* fallback, JournalSend send)
    : m_usesJournal(!journalSocket.isEmpty() && QFileInfo::exists(journalSocket)), m_fallback(fallback),
      m_send(std::move(send))
{
}

bool JournalLogWriter::sendToJournal(const QList<QByteArray>& fields)
{
    std::vector<iovec> vectors;
    vectors.reserve(fields.size());
    for (const QByteArray& item : fields)
        vectors.push_back({const_cast<char*>(item.constData()), static_cast<size_t>(item.size())});
    return sd_journal_sendv(vectors.data(), static_cast<int>(vectors.size())) >= 0;
}

QByteArrayView JournalLogWriter::levelName(QtMsgType level)
{
    switch (level) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "error";
    case QtFatalMsg:
        return "fatal";
    }
    return "error";
}

QList<QByteArray> JournalLogWriter::journalFields(QByteArrayView category, QtMsgType level,
                                                  const QString& text)
{
    return {
        field("MESSAGE", text.toUtf8()),    field("PRIORITY", QByteArray::number(priority(level))),
        field("SUBSYSTEM", Log::subsystem), field("CATEGORY", category),
        field("LEVEL", levelName(level)),
    };
}

QByteArray JournalLogWriter::streamLine(QByteArrayView category, QtMsgType level, const QString& text)
{
    return QByteArray(Log::subsystem) + ' ' + category.toByteArray() + ' ' + levelName(level).toByteArray() +
           ": " + text.toUtf8() + '\n';
}

void JournalLogWriter::write(QByteArrayView category, QtMsgType level, const QString& text)
{
    if (m_usesJournal && m_send && m_send(journalFields(category, level, text)))
        return;
    if (!m_fallback)
        return;
    const QByteArray line = streamLine(category, level, text);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_fallback);
    std::fflush(m_fallback);
}

} // namespace quenza
