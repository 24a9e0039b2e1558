#include "support/DesktopProgram.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>
#include <sys/types.h>

#include <optional>

namespace quenza::test {

std::optional<QByteArray> xdotoolOutput(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return std::nullopt;
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0)
        return std::nullopt;
    return xdotool.readAllStandardOutput();
}

DesktopProgram::DesktopProgram()
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

DesktopProgram::~DesktopProgram()
{
    stop();
}

bool DesktopProgram::start(const QString& program, const QStringList& arguments, const QString& windowClass,
                           WindowOwner owner, int timeoutMs)
{
    m_process.setProcessEnvironment(m_environment);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() &&
           (owner == WindowOwner::AnyProcess || m_process.state() == QProcess::Running)) {
        QStringList search{QStringLiteral("search"), QStringLiteral("--all"),
                           QStringLiteral("--onlyvisible")};
        if (owner == WindowOwner::StartedProcess)
            search << QStringLiteral("--pid") << QString::number(m_process.processId());
        search << QStringLiteral("--class") << windowClass; // the pattern comes last
        const std::optional<QByteArray> found = xdotoolOutput(search);
        if (found && !found->trimmed().isEmpty()) {
            // The newest window is listed last; menus and splash screens come and go before it.
            m_window = QString::fromLatin1(found->trimmed().split('\n').last());
            m_windowPid = xdotoolOutput({QStringLiteral("getwindowpid"), m_window})
                              .value_or(QByteArray())
                              .trimmed()
                              .toLongLong();
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

void DesktopProgram::stop()
{
    if (m_windowPid > 0 && m_windowPid != m_process.processId()) {
        const auto pid = static_cast<pid_t>(m_windowPid);
        m_windowPid = 0;
        if (::kill(pid, SIGTERM) == 0) {
            // Not our child: gone once signal 0 finds no such process.
            if (!QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, 5000))
                ::kill(pid, SIGKILL);
        }
    }
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QByteArray DesktopProgram::output()
{
    return m_process.readAllStandardOutput();
}

bool DesktopProgram::focus()
{
    if (m_window.isEmpty())
        return false;
    // windowactivate needs a window manager; windowfocus works on a bare server.
    if (xdotoolOutput({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window}))
        return true;
    return xdotoolOutput({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window}).has_value();
}

QRect DesktopProgram::geometry() const
{
    const std::optional<QByteArray> shell =
        xdotoolOutput({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window});
    if (!shell)
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    for (const QByteArray& line : shell->split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2)
            continue;
        if (pair[0] == "X")
            x = pair[1].toInt();
        else if (pair[0] == "Y")
            y = pair[1].toInt();
        else if (pair[0] == "WIDTH")
            width = pair[1].toInt();
        else if (pair[0] == "HEIGHT")
            height = pair[1].toInt();
    }
    return QRect(x, y, width, height);
}

QString DesktopProgram::title() const
{
    return QString::fromUtf8(
               xdotoolOutput({QStringLiteral("getwindowname"), m_window}).value_or(QByteArray()))
        .trimmed();
}

bool DesktopProgram::moveTo(int x, int y)
{
    return xdotoolOutput({QStringLiteral("windowmove"), QStringLiteral("--sync"), m_window,
                          QString::number(x), QString::number(y)})
        .has_value();
}

} // namespace quenza::test

namespace quenza::test {

bool DesktopProgram::resize(int width, int height)
{
    return xdotoolOutput({QStringLiteral("windowsize"), QStringLiteral("--sync"), m_window,
                          QString::number(width), QString::number(height)})
        .has_value();
}

} // namespace quenza::test
