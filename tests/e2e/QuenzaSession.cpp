#include "QuenzaSession.h"

#include "settings/UserDefaults.h"
#include "support/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

namespace quenza::test {

QuenzaSession::QuenzaSession()
{
    // First, as it makes the home's folders that the files below go into.
    m_process.setProcessEnvironment(environment());
    // The browser: a script that notes the pages it is asked to open.
    QFile browser(m_root.path() + QStringLiteral("/browser"));
    browser.open(QIODevice::WriteOnly);
    browser.write("#!/bin/sh\necho \"$1\" >>\"" + QFile::encodeName(browserLogPath()) + "\"\n");
    browser.close();
    browser.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // xdg-open asks the desktop's handlers before BROWSER: the script is the session's web browser.
    QDir(m_root.path()).mkpath(QStringLiteral("data/applications"));
    QFile entry(m_root.path() + QStringLiteral("/data/applications/e2e-browser.desktop"));
    entry.open(QIODevice::WriteOnly);
    entry.write("[Desktop Entry]\nType=Application\nName=Browser\nExec=" + QFile::encodeName(browser.fileName()) +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    entry.close();
    QFile defaults(m_root.path() + QStringLiteral("/config/mimeapps.list"));
    defaults.open(QIODevice::WriteOnly);
    defaults.write("[Default Applications]\nx-scheme-handler/http=e2e-browser.desktop\n"
                   "x-scheme-handler/https=e2e-browser.desktop\n");
    defaults.close();
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process, [this] { readLog(); });
}

QuenzaSession::~QuenzaSession()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    for (auto& helper : m_helpers) {
        helper->terminate();
        if (!helper->waitForFinished(3000)) {
            helper->kill();
            helper->waitForFinished(3000);
        }
    }
}

QProcessEnvironment QuenzaSession::environment() const
{
    const QString root = m_root.path();
    QProcessEnvironment env =
        programHome(root, server.url().toString(),
                    QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(LocalHttpServer::refusingPort()));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("BROWSER"), root + QStringLiteral("/browser"));
    return env;
}

UserDefaults& QuenzaSession::preferences()
{
    if (!m_preferences)
        m_preferences =
            std::make_unique<UserDefaults>(preferencesPath());
    return *m_preferences;
}

bool QuenzaSession::start(const QStringList& arguments)
{
    m_process.start(QStringLiteral(QUENZA_PROGRAM_PATH), arguments);
    return m_process.waitForStarted(5000);
}

int QuenzaSession::startAgain(const QStringList& arguments)
{
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(QStringLiteral(QUENZA_PROGRAM_PATH), arguments);
    if (!second.waitForFinished(15000)) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

void QuenzaSession::readLog()
{
    m_log += QString::fromUtf8(m_process.readAllStandardError());
}

QStringList QuenzaSession::logLines()
{
    readLog();
    return m_log.split(u'\n');
}

bool QuenzaSession::waitForLog(const QString& line, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor(
        [&] {
            readLog();
            return m_log.contains(line);
        },
        int(timeout.count()));
}

int QuenzaSession::waitForExit(std::chrono::milliseconds timeout)
{
    if (!QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, int(timeout.count())))
        return -1;
    readLog();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int QuenzaSession::terminate()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
    return waitForExit();
}

bool QuenzaSession::sanitizerReported()
{
    readLog();
    return m_log.contains(QStringLiteral("AddressSanitizer")) || m_log.contains(QStringLiteral("LeakSanitizer")) ||
           m_log.contains(QStringLiteral("runtime error:"));
}

void QuenzaSession::startHelper(const QString& program, const QStringList& arguments)
{
    auto helper = std::make_unique<QProcess>();
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper->setStandardOutputFile(QProcess::nullDevice());
    helper->start(program, arguments);
    helper->waitForStarted(5000);
    m_helpers.push_back(std::move(helper));
    QTest::qWait(300); // a window manager or tray takes over the screen before windows come
}

} // namespace quenza::test
