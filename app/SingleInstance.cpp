#include "app/SingleInstance.h"

#include "app/InstanceCommand.h"
#include "system/Log.h"
#include "system/linux/PeerCredentials.h"
#include "system/linux/PrivateFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace quenza {

namespace {

// Another local user may have made "<temp>/runtime-<user>" first, to catch this user's socket:
// only a folder of the user's own is taken, else one in the user's home.
QString privateFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (PrivateFolder::ensure(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString fallback = cache + QStringLiteral("/" QUENZA_APP_ID);
    if (!cache.isEmpty() && QDir().mkpath(cache) && PrivateFolder::ensure(fallback)) {
        qCWarning(Log::app(), "实例目录 %s 不属于本用户或权限不是 0700, 改用 %s", qUtf8Printable(runtime),
                  qUtf8Printable(fallback));
        return fallback;
    }
    return {};
}

// A peer that never finishes its message does not keep a socket open for long.
constexpr std::chrono::milliseconds readTimeout{2000};

} // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent) : QObject(parent)
{
    const bool given = !folder.isEmpty();
    // privateFolder() has already checked the folder it chose.
    m_folder = given ? std::move(folder) : privateFolder();
    if (m_folder.isEmpty() || (given && !PrivateFolder::ensure(m_folder))) {
        qCCritical(Log::app(), "实例: 没有只属于本用户 (权限 0700) 的目录可放锁和套接字, 不启动: %s",
                   qUtf8Printable(m_folder));
        return;
    }
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/" QUENZA_APP_ID ".lock"));
    m_lock->setStaleLockTime(0); // held for as long as the process lives; a dead holder's pid frees it
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const
{
    return m_folder + QStringLiteral("/" QUENZA_APP_ID ".socket");
}

bool SingleInstance::becomePrimary(std::chrono::milliseconds wait)
{
    if (!m_lock || !m_lock->tryLock(int(wait.count())))
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath()); // left by a process that died; we hold the lock
    if (!m_server->listen(socketPath())) {
        qCCritical(Log::app(), "实例套接字监听失败: %s", qUtf8Printable(m_server->errorString()));
        m_server.reset();
        return true; // still the one instance, only unreachable for later starts
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!PeerCredentials::isSameUser(socket->socketDescriptor())) {
            qCDebug(Log::app(), "实例消息: 拒绝其他用户的连接");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* buffer = new QByteArray;
        connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
        const auto finish = [this, socket, buffer] {
            if (!socket->property("done").toBool()) {
                socket->setProperty("done", true);
                if (const std::optional<QStringList> arguments = InstanceCommand::decode(*buffer))
                    emit argumentsReceived(*arguments);
                else
                    qCDebug(Log::app(), "实例消息: 格式不符, 忽略");
            }
            socket->deleteLater();
        };
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > InstanceCommand::maxMessageBytes) {
                qCDebug(Log::app(), "实例消息: 过长, 忽略");
                socket->setProperty("done", true);
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, socket, finish);
        QTimer::singleShot(readTimeout, socket, [socket] {
            socket->setProperty("done", true);
            socket->abort();
        });
        buffer->append(socket->readAll());
    }
}

bool SingleInstance::sendToPrimary(const QStringList& arguments, std::chrono::milliseconds timeout)
{
    if (!m_lock)
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    // The running instance may hold the lock a moment before it listens.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(timeout.count()))) {
            // The arguments may hold a sign-in token: they go to this user's own program only.
            if (!PeerCredentials::isSameUser(socket.socketDescriptor())) {
                qCCritical(Log::app(), "实例: %s 上监听的是其他用户的程序, 不发送参数",
                           qUtf8Printable(socketPath()));
                return false;
            }
            socket.write(InstanceCommand::encode(arguments));
            if (!socket.waitForBytesWritten(int(timeout.count())))
                return false;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(int(timeout.count()));
            return true;
        }
        if (elapsed.elapsed() >= timeout.count())
            return false;
        QThread::msleep(50);
    }
}

} // namespace quenza
