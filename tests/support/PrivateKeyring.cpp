#include "support/PrivateKeyring.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <csignal>

namespace quenza::test {

PrivateKeyring::PrivateKeyring() : m_previousAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
{
    for (const char* folder : {"home", "run", "data", "config"})
        QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(m_root.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    if (startBus() && startKeyring())
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

PrivateKeyring::~PrivateKeyring()
{
    resumeDaemon();
    for (QProcess* process : {&m_keyring, &m_bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress);
}

bool PrivateKeyring::startBus()
{
    m_bus.setProcessEnvironment(m_environment);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon does not start: ") + m_bus.errorString();
        return false;
    }
    const QDeadlineTimer deadline(5000);
    while (!m_bus.canReadLine() && !deadline.hasExpired())
        m_bus.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gives no address");
        return false;
    }
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return true;
}

bool PrivateKeyring::startKeyring()
{
    m_keyring.setProcessEnvironment(m_environment);
    m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                     QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(5000)) {
        m_error = QStringLiteral("gnome-keyring-daemon does not start: ") + m_keyring.errorString();
        return false;
    }
    // Without an event loop the password reaches the daemon only through waitForBytesWritten.
    m_keyring.write("pw");
    m_keyring.waitForBytesWritten(3000);
    m_keyring.closeWriteChannel();
    const QDeadlineTimer deadline(10000);
    while (!secretsNameIsOwned()) {
        if (deadline.hasExpired() || m_keyring.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("gnome-keyring-daemon does not take the Secret Service name");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool PrivateKeyring::secretsNameIsOwned() const
{
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                 QStringLiteral("string:org.freedesktop.secrets")});
    query.waitForFinished(3000);
    return query.readAllStandardOutput().contains("boolean true");
}

void PrivateKeyring::stopDaemon()
{
    if (m_keyring.state() == QProcess::Running && ::kill(static_cast<pid_t>(m_keyring.processId()), SIGSTOP) == 0)
        m_stopped = true;
}

void PrivateKeyring::resumeDaemon()
{
    if (m_stopped && ::kill(static_cast<pid_t>(m_keyring.processId()), SIGCONT) == 0)
        m_stopped = false;
}

} // namespace quenza::test
