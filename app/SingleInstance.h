#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace quenza {

// One running program per user: a lock file and a user-only local socket in the runtime folder.
// A later start hands its arguments to the running one over the socket and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `folder`: the user's runtime folder (XDG_RUNTIME_DIR) unless a test gives one.
    explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and listens; false when another instance holds it (or the folder is unusable).
    bool becomePrimary();
    // Sends the arguments to the running instance; false when none answered in time.
    bool sendToPrimary(const QStringList& arguments, std::chrono::milliseconds timeout);

    QString socketPath() const;

signals:
    // The decoded arguments of a later start of the same user; malformed messages are dropped.
    void argumentsReceived(const QStringList& arguments);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace quenza
