#include "support/LocalHttpServer.h"

#include <QHash>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quenza::test {

struct LocalHttpServer::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    bool busy = false; // a reply is being written
};

namespace {

// Refusing ports stay bound without listening: connections are refused, and no other socket (of
// this process or of a test running beside it) can take the port meanwhile.
QHash<quint16, int>& heldPorts()
{
    static QHash<quint16, int> ports;
    return ports;
}

void releaseHeldPort(quint16 port)
{
    if (const int fd = heldPorts().take(port); fd > 0)
        ::close(fd);
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray LocalHttpServer::Request::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool LocalHttpServer::Request::hasHeader(QByteArrayView name) const
{
    return std::any_of(headers.begin(), headers.end(), [name](const auto& pair) {
        return pair.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

LocalHttpServer::Reply::Reply(int status) : m_status(status) {}

LocalHttpServer::Reply LocalHttpServer::Reply::silent()
{
    Reply reply;
    reply.m_ending = Ending::silent;
    return reply;
}

LocalHttpServer::Reply LocalHttpServer::Reply::raw(QByteArray bytes)
{
    Reply reply;
    reply.m_raw = true;
    reply.m_steps.append({std::move(bytes)});
    return reply;
}

LocalHttpServer::Reply
LocalHttpServer::Reply::custom(std::function<void(QTcpSocket&, const Request&)> handler)
{
    Reply reply;
    reply.m_custom = std::move(handler);
    return reply;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::header(QByteArray name, QByteArray value)
{
    m_headers.append({std::move(name), std::move(value)});
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::body(QByteArray bytes)
{
    m_framing = Framing::fixed;
    m_steps = {{std::move(bytes)}};
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::piece(QByteArray bytes)
{
    if (m_framing == Framing::fixed)
        m_framing = Framing::closeDelimited;
    m_steps.append({std::move(bytes)});
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::pause(std::chrono::milliseconds delay)
{
    if (m_framing == Framing::fixed)
        m_framing = Framing::closeDelimited;
    m_steps.append({{}, delay});
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::chunked()
{
    m_framing = Framing::chunked;
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::cutOff()
{
    m_ending = Ending::cutOff;
    return *this;
}

LocalHttpServer::Reply& LocalHttpServer::Reply::stall()
{
    m_ending = Ending::stall;
    return *this;
}

LocalHttpServer::LocalHttpServer(quint16 port, QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    releaseHeldPort(port);
    m_server.listen(QHostAddress::LocalHost, port);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const auto& connection : std::as_const(m_connections)) {
        connection->socket->disconnect(this);
        connection->socket->abort();
    }
}

QUrl LocalHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(path));
}

void LocalHttpServer::enqueue(Reply reply)
{
    m_replies.push_back(std::move(reply));
}

bool LocalHttpServer::waitForRequests(qsizetype count, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, int(timeout.count()));
}

quint16 LocalHttpServer::refusingPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        // Benchmarks build this file without a test framework, so the failure stops the process.
        qFatal("no loopback port to refuse connections on");
    }
    const quint16 port = ntohs(address.sin_port);
    heldPorts().insert(port, fd);
    return port;
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connectionCount;
        socket->setParent(this);
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (auto connection = m_connections.value(socket))
                onReadyRead(*connection);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void LocalHttpServer::drop(QTcpSocket* socket)
{
    if (m_connections.remove(socket))
        socket->deleteLater();
}

void LocalHttpServer::onReadyRead(Connection& connection)
{
    connection.buffer.append(connection.socket->readAll());
    while (!connection.busy) {
        const qsizetype headEnd = connection.buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = connection.buffer.left(headEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        const qsizetype total = headEnd + 4 + contentLength;
        if (connection.buffer.size() < total)
            return;
        request.body = connection.buffer.mid(headEnd + 4, contentLength);
        connection.buffer.remove(0, total);
        m_requests.append(request);
        emit requestReceived();
        serve(connection, request);
    }
}

void LocalHttpServer::serve(Connection& connection, const Request& request)
{
    connection.busy = true;
    Reply reply = Reply(500).body("no scripted reply");
    if (!m_replies.empty()) {
        reply = std::move(m_replies.front());
        m_replies.pop_front();
    }
    if (reply.m_custom) {
        reply.m_custom(*connection.socket, request);
        return;
    }
    if (reply.m_ending == Reply::Ending::silent)
        return;
    if (reply.m_raw) {
        connection.socket->write(reply.m_steps.value(0).bytes);
        connection.socket->disconnectFromHost();
        return;
    }

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.m_status) + ' ' + reasonPhrase(reply.m_status) + "\r\n";
    for (const auto& [name, value] : std::as_const(reply.m_headers))
        head += name + ": " + value + "\r\n";
    qsizetype bodySize = 0;
    for (const Reply::Step& step : std::as_const(reply.m_steps))
        bodySize += step.bytes.size();
    if (reply.m_ending == Reply::Ending::cutOff)
        head += "Content-Length: " + QByteArray::number(bodySize + 1024) + "\r\n";
    else if (reply.m_framing == Reply::Framing::fixed)
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    else if (reply.m_framing == Reply::Framing::chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Connection: close\r\n";
    head += "\r\n";
    connection.socket->write(head);
    connection.socket->flush();
    runStep(connection, std::make_shared<const Reply>(std::move(reply)), 0);
}

void LocalHttpServer::runStep(Connection& connection, std::shared_ptr<const Reply> reply, qsizetype index)
{
    QTcpSocket* socket = connection.socket;
    for (; index < reply->m_steps.size(); ++index) {
        const Reply::Step& step = reply->m_steps[index];
        if (step.delay.count() > 0) {
            QTimer::singleShot(step.delay, socket, [this, socket, reply, index] {
                if (auto connection = m_connections.value(socket))
                    runStep(*connection, reply, index + 1);
            });
            return;
        }
        if (step.bytes.isEmpty())
            continue;
        if (reply->m_framing == Reply::Framing::chunked && reply->m_ending != Reply::Ending::cutOff)
            socket->write(QByteArray::number(step.bytes.size(), 16) + "\r\n" + step.bytes + "\r\n");
        else
            socket->write(step.bytes);
        socket->flush();
    }
    finishReply(connection, *reply);
}

void LocalHttpServer::finishReply(Connection& connection, const Reply& reply)
{
    QTcpSocket* socket = connection.socket;
    switch (reply.m_ending) {
    case Reply::Ending::stall:
    case Reply::Ending::silent:
        return;
    case Reply::Ending::cutOff:
        socket->disconnectFromHost();
        return;
    case Reply::Ending::complete:
        break;
    }
    if (reply.m_framing == Reply::Framing::closeDelimited) {
        socket->disconnectFromHost();
        return;
    }
    if (reply.m_framing == Reply::Framing::chunked)
        socket->write("0\r\n\r\n");
    socket->flush();
    connection.busy = false;
    if (!connection.buffer.isEmpty())
        QTimer::singleShot(0, socket, [this, socket] {
            if (auto connection = m_connections.value(socket))
                onReadyRead(*connection);
        });
}

} // namespace quenza::test
