#include "support/TextAppProcess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace quenza::test {

TextAppProcess::TextAppProcess()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

TextAppProcess::~TextAppProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool TextAppProcess::start(const QString& program)
{
    m_process.start(program, {});
    if (!m_process.waitForStarted(5000))
        return false;
    // Answers come once the event loop runs, that is once the window is up.
    m_window = command(QStringLiteral("window"));
    if (m_window.isEmpty())
        return false;
    return QTest::qWaitFor(
        [this] {
            return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), QStringLiteral("Quenza text app")});
        },
        5000);
}

QByteArray TextAppProcess::command(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    const QDeadlineTimer deadline(5000);
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        // Keep this process's own event loop going: the answer may need our clipboard.
        QTest::qWait(5);
    }
    return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
}

bool TextAppProcess::focus()
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(m_window)});
}

namespace {

QRect parseRect(const QList<QByteArray>& parts, int first)
{
    if (parts.size() < first + 4)
        return {};
    return QRect(parts[first].toInt(), parts[first + 1].toInt(), parts[first + 2].toInt(),
                 parts[first + 3].toInt());
}

} // namespace

QRect TextAppProcess::fieldGeometry()
{
    return parseRect(command(QStringLiteral("geometry")).split(' '), 0);
}

QRect TextAppProcess::viewGeometry()
{
    return parseRect(command(QStringLiteral("geometry")).split(' '), 4);
}

QString TextAppProcess::fieldText()
{
    return QJsonDocument::fromJson(command(QStringLiteral("field-text")))
        .object()
        .value(QStringLiteral("text"))
        .toString();
}

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("xdotool"), arguments);
    // Served while waiting: xdotool may ask this process's windows about themselves.
    if (!process.waitForStarted(5000) ||
        !QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace quenza::test
