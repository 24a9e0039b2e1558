// The streamed translation: how many events per second the reader gets through (the parser alone
// and the whole way from a loopback socket to the piece callback), and how long one event takes
// from the server's write to its piece reaching the callback. The server streams as real ones do:
// chunked transfer encoding, one chunk per event.
#include "ProcessMemory.h"
#include "core/EventStreamDecoder.h"
#include "core/TranslationEngine.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace quenza;
using quenza::bench::peakResidentKiB;
using quenza::test::LocalHttpServer;

namespace {

constexpr int streamEvents = 100000;

QByteArray eventLine(int i)
{
    return R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","choices":[{"index":0,"delta":{"content":"词)" +
           QByteArray::number(i) + R"( "},"finish_reason":null}]})" + "\n\n";
}

// One chunk of a chunked body.
QByteArray chunk(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

LocalHttpServer::Reply chunkedStreamReply()
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    for (int i = 0; i < streamEvents; ++i)
        reply.piece(eventLine(i));
    reply.piece("data: [DONE]\n\n");
    reply.chunked();
    return reply;
}

QByteArray streamBody()
{
    QByteArray body;
    for (int i = 0; i < streamEvents; ++i)
        body += eventLine(i);
    body += "data: [DONE]\n\n";
    return body;
}

TranslationConfig configFor(const LocalHttpServer& server)
{
    TranslationConfig config;
    config.apiBaseURL = server.url();
    config.requestTimeout = 30;
    config.cloud = true;
    return config;
}

// The parser alone, fed in 16 KiB reads as a socket would deliver them.
void BM_DecodeEvents(benchmark::State& state)
{
    const QByteArray body = streamBody();
    for (auto _ : state) {
        EventStreamDecoder decoder;
        qint64 pieces = 0;
        for (qsizetype at = 0; at < body.size(); at += 16384) {
            decoder.append(QByteArrayView(body).sliced(at, std::min<qsizetype>(16384, body.size() - at)));
            while (const auto event = decoder.next())
                pieces += event->piece ? 1 : 0;
        }
        decoder.endOfInput();
        benchmark::DoNotOptimize(pieces);
    }
    state.SetItemsProcessed(state.iterations() * streamEvents);
    state.counters["events/s"] =
        benchmark::Counter(double(state.iterations()) * streamEvents, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeEvents)->Unit(benchmark::kMillisecond);

// The whole way: a local server sends the 100,000 events, the engine hands out every piece.
void BM_StreamEvents(benchmark::State& state)
{
    const LocalHttpServer::Reply reply = chunkedStreamReply();
    QNetworkAccessManager network;
    LocalHttpServer server;
    const TranslationEngine engine(network);
    for (auto _ : state) {
        server.enqueue(reply);
        qint64 pieces = 0;
        QEventLoop loop;
        TranslationStream::Callbacks callbacks;
        callbacks.onPiece = [&](const QString&) { ++pieces; };
        callbacks.onFinished = [&](const std::optional<TranslationError>&) { loop.quit(); };
        auto stream = engine.translate(QStringLiteral("x"), Language::english, {}, configFor(server),
                                       std::move(callbacks));
        loop.exec();
        if (pieces != streamEvents)
            state.SkipWithError("not every piece arrived");
    }
    state.counters["events/s"] =
        benchmark::Counter(double(state.iterations()) * streamEvents, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

// One event at a time: the server writes an event only after the previous piece has reached the
// callback, and each delay runs from just before the write to the callback.
void BM_EventToCallbackLatency(benchmark::State& state)
{
    constexpr int samples = 2000;
    QNetworkAccessManager network;
    LocalHttpServer server;
    const TranslationEngine engine(network);
    std::vector<double> delaysUs;
    for (auto _ : state) {
        QPointer<QTcpSocket> socket;
        QElapsedTimer clock;
        int received = 0;
        auto sendNext = [&] {
            clock.start();
            socket->write(chunk(eventLine(received)));
            socket->flush();
        };
        server.enqueue(LocalHttpServer::Reply::custom([&](QTcpSocket& s, const LocalHttpServer::Request&) {
            socket = &s;
            s.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n"
                    "Connection: close\r\n\r\n");
            s.flush();
            // The first event goes once the head has reached the client.
            QTimer::singleShot(20, &s, sendNext);
        }));
        TranslationStream::Callbacks callbacks;
        callbacks.onPiece = [&](const QString&) {
            delaysUs.push_back(double(clock.nsecsElapsed()) / 1000.0);
            if (++received < samples)
                sendNext();
            else {
                socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
            }
        };
        QEventLoop loop;
        callbacks.onFinished = [&](const std::optional<TranslationError>&) { loop.quit(); };
        auto stream = engine.translate(QStringLiteral("x"), Language::english, {}, configFor(server),
                                       std::move(callbacks));
        loop.exec();
        if (received != samples)
            state.SkipWithError("not every piece arrived");
    }
    std::sort(delaysUs.begin(), delaysUs.end());
    if (!delaysUs.empty()) {
        state.counters["median_us"] = delaysUs[delaysUs.size() / 2];
        state.counters["p99_us"] = delaysUs[delaysUs.size() * 99 / 100];
        state.counters["max_us"] = delaysUs.back();
    }
}
BENCHMARK(BM_EventToCallbackLatency)->Unit(benchmark::kMillisecond)->Iterations(3);

// Three phrasings out of a reply of 20 MB of short lines: the splitting stops once they are found.
void BM_ParseVariantsOfAHugeReply(benchmark::State& state)
{
    QString reply;
    for (int i = 0; reply.size() < 20 * 1024 * 1024; ++i)
        reply += QStringLiteral("%1. phrasing %1\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(TranslationEngine::parseVariants(reply, 3));
}
BENCHMARK(BM_ParseVariantsOfAHugeReply)->Unit(benchmark::kMicrosecond);

// A server that sends one line without end (256 MiB here): the reading stops at the line limit,
// so the process's peak memory grows by about that limit, not by what the server sends.
void BM_OverlongLinePeakMemory(benchmark::State& state)
{
    constexpr qint64 offered = 256LL * 1024 * 1024;
    const QByteArray filler(1024 * 1024, 'x');
    QNetworkAccessManager network;
    LocalHttpServer server;
    const TranslationEngine engine(network);
    const long before = peakResidentKiB();
    qint64 written = 0;
    for (auto _ : state) {
        written = 0;
        server.enqueue(LocalHttpServer::Reply::custom([&](QTcpSocket& socket, const LocalHttpServer::Request&) {
            const auto topUp = [&] {
                while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 4 * filler.size() &&
                       written < offered)
                    written += socket.write(filler);
            };
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, topUp);
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n"
                         "data: {\"choices\":[{\"delta\":{\"content\":\"");
            topUp();
        }));
        QEventLoop loop;
        std::optional<TranslationError> error;
        TranslationStream::Callbacks callbacks;
        callbacks.onFinished = [&](const std::optional<TranslationError>& e) {
            error = e;
            loop.quit();
        };
        auto stream = engine.translate(QStringLiteral("x"), Language::english, {}, configFor(server),
                                       std::move(callbacks));
        loop.exec();
        if (!error)
            state.SkipWithError("the overlong line was not refused");
    }
    state.counters["peak_growth_MiB"] = double(peakResidentKiB() - before) / 1024.0;
    state.counters["sent_MiB"] = double(written) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OverlongLinePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
