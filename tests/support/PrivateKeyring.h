#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace quenza::test {

// A D-Bus session bus of its own with an unlocked gnome-keyring on it, for tests that stop or
// break the daemon without touching the session's shared one. The process's session bus
// address points at it while the object lives, so construct it before the first Secret
// Service call of the process (the bus connection is made once per process).
class PrivateKeyring {
public:
    PrivateKeyring();
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Empty when it runs; else what went wrong.
    const QString& error() const { return m_error; }

    // SIGSTOP and SIGCONT of the keyring daemon: it keeps its bus name and answers nothing.
    void stopDaemon();
    void resumeDaemon();

private:
    bool startBus();
    bool startKeyring();
    bool secretsNameIsOwned() const;

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QByteArray m_previousAddress;
    QString m_error;
    bool m_stopped = false;
};

} // namespace quenza::test
