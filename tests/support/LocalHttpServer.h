#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

class QTcpSocket;

namespace quenza::test {

// A scripted HTTP/1.1 server on a free loopback port, for tests of network clients. It lives on
// the thread that makes it and works through that thread's event loop, so a test drives it by
// waiting (QTest::qWaitFor, QSignalSpy::wait) while the client runs.
//
//   LocalHttpServer server;                                    // listening at once
//   server.enqueue(LocalHttpServer::Reply(200).body(R"({"ok":true})"));
//   server.enqueue(LocalHttpServer::Reply(200)                 // a streamed body ending at close
//                      .piece("data: {\"cho").pause(20ms).piece("ices\":[]}\n"));
//   client.get(server.url("v1/x"));
//   ASSERT_TRUE(server.waitForRequests(1));
//   EXPECT_EQ(server.requests()[0].header("Authorization"), "Bearer t");
//
// Replies are served in the order they were queued, one per request, whatever the connection;
// a request with no reply left gets 500 "no scripted reply". Every request is recorded.
// `refusingPort()` gives a loopback port where connections are refused; it stays held (so no
// other test can take it) until a LocalHttpServer is made on it.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // the path with its query, as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(QByteArrayView name) const; // case-insensitive; empty when absent
        bool hasHeader(QByteArrayView name) const;
    };

    // One scripted reply. Body forms:
    //  - body(bytes): sent in one go with its Content-Length; the connection stays open for more.
    //  - piece(bytes) with pause(ms) between: sent as they come, the body ending when the server
    //    closes the connection (or, after chunked(), with the last chunk).
    // Endings that break the exchange on purpose:
    //  - cutOff(): announces more bytes than it sends and closes mid-body (a lost connection);
    //  - stall(): sends the pieces and then nothing more, keeping the connection open.
    // Special replies: silent() accepts the request and never answers; raw(bytes) writes bytes that
    // need not be HTTP and closes; custom(fn) hands the socket to fn once the request is read.
    class Reply {
    public:
        explicit Reply(int status = 200);
        static Reply silent();
        static Reply raw(QByteArray bytes);
        static Reply custom(std::function<void(QTcpSocket&, const Request&)> handler);

        Reply& header(QByteArray name, QByteArray value);
        Reply& body(QByteArray bytes);
        Reply& piece(QByteArray bytes);
        Reply& pause(std::chrono::milliseconds delay);
        Reply& chunked();
        Reply& cutOff();
        Reply& stall();

    private:
        friend class LocalHttpServer;
        struct Step {
            QByteArray bytes;
            std::chrono::milliseconds delay{0};
        };
        enum class Framing { fixed, closeDelimited, chunked };
        enum class Ending { complete, cutOff, stall, silent };

        int m_status;
        QList<QPair<QByteArray, QByteArray>> m_headers;
        QList<Step> m_steps;
        Framing m_framing = Framing::fixed;
        Ending m_ending = Ending::complete;
        bool m_raw = false;
        std::function<void(QTcpSocket&, const Request&)> m_custom;
    };

    // Port 0 picks a free one; a given port lets a test start the server where a client already
    // failed to connect (to see a retry land).
    explicit LocalHttpServer(quint16 port = 0, QObject* parent = nullptr);
    bool isListening() const { return m_server.isListening(); }
    ~LocalHttpServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:<port>/ followed by `path`.
    QUrl url(const QString& path = {}) const;

    void enqueue(Reply reply);
    const QList<Request>& requests() const { return m_requests; }
    // Lets a long run drop what it no longer looks at.
    void forgetRequests() { m_requests.clear(); }
    // Spins the event loop until `count` requests are in or the time is up.
    bool waitForRequests(qsizetype count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Connections accepted so far (a retry opens a new one).
    int connectionCount() const { return m_connectionCount; }

    static quint16 refusingPort();

signals:
    void requestReceived();

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(Connection& connection);
    void serve(Connection& connection, const Request& request);
    void runStep(Connection& connection, std::shared_ptr<const Reply> reply, qsizetype index);
    void finishReply(Connection& connection, const Reply& reply);
    void drop(QTcpSocket* socket);

    QTcpServer m_server;
    std::deque<Reply> m_replies;
    QList<Request> m_requests;
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
    int m_connectionCount = 0;
};

} // namespace quenza::test
