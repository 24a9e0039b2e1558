#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace quenza {

// One running program per user: a lock file and a user-only local socket in a folder of the
// user's own. A later start hands its arguments to the running one over the socket and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `folder`: the user's runtime folder unless a test gives one. Without XDG_RUNTIME_DIR it is
    // "<temp>/runtime-<user>", or "<cache home>/<application id>" when that one is someone else's.
    // A folder that is not the user's own with mode 0700 is never used (see isUsable()).
    explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Whether a private folder was found; when not, this start can neither lead nor hand over.
    bool isUsable() const { return m_lock != nullptr; }

    // Takes the lock and listens; false when another instance holds it (or the folder is unusable).
    // `wait` lets a holder that is about to end release it first.
    bool becomePrimary(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // Sends the arguments to the running instance; false when none answered in time or the one
    // listening runs as another user.
    bool sendToPrimary(const QStringList& arguments, std::chrono::milliseconds timeout);

    QString socketPath() const;

signals:
    // The decoded arguments of a later start of the same user; malformed messages are dropped.
    void argumentsReceived(const QStringList& arguments);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock; // none without a private folder
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace quenza
