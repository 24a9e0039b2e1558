#include "app/SingleInstance.h"

#include "app/InstanceCommand.h"
#include "system/Log.h"
#include "system/linux/PeerCredentials.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace quenza {

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// A peer that never finishes its message does not keep a socket open for long.
constexpr std::chrono::milliseconds readTimeout{2000};

} // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? runtimeFolder() : std::move(folder)),
      m_lock(m_folder + QStringLiteral("/" QUENZA_APP_ID ".lock"))
{
    m_lock.setStaleLockTime(0); // held for as long as the process lives; a dead holder's pid frees it
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const
{
    return m_folder + QStringLiteral("/" QUENZA_APP_ID ".socket");
}

bool SingleInstance::becomePrimary()
{
    if (!m_lock.tryLock(0))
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
    QElapsedTimer elapsed;
    elapsed.start();
    // The running instance may hold the lock a moment before it listens.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(timeout.count()))) {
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
