#pragma once

#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

#include <atomic>

namespace quenza::bench {

// 64 KiB of short events, as a chatty model sends them; `lineEvery` > 0 ends every so many
// events' text with a line break.
inline QByteArray eventBlock(int lineEvery)
{
    QByteArray block;
    for (int i = 0; block.size() < 64 * 1024; ++i) {
        const QByteArray end = lineEvery > 0 && i % lineEvery == lineEvery - 1 ? "\\n" : " ";
        block += R"(data: {"choices":[{"index":0,"delta":{"content":"词语 )" + QByteArray::number(i) + end +
                 R"("},"finish_reason":null}]})"
                 "\n\n";
    }
    return block;
}

// Streams `total` bytes of events, then a finish reason and [DONE], as fast as the client reads.
// `written` counts on the server's thread what went out before the finish.
inline test::LocalHttpServer::Reply endlessEvents(qint64 total, int lineEvery, std::atomic<qint64>& written)
{
    using test::LocalHttpServer;
    return LocalHttpServer::Reply::custom([total, lineEvery, &written](QTcpSocket& socket,
                                                                       const LocalHttpServer::Request&) {
        const QByteArray block = eventBlock(lineEvery);
        const auto topUp = [&socket, total, &written, block] {
            while (socket.state() == QAbstractSocket::ConnectedState &&
                   socket.bytesToWrite() < 4 * block.size() && written < total)
                written += socket.write(block);
            if (written >= total && socket.state() == QAbstractSocket::ConnectedState) {
                socket.write(
                    "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n");
                socket.disconnectFromHost();
            }
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, topUp);
        written +=
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n");
        topUp();
    });
}

} // namespace quenza::bench
