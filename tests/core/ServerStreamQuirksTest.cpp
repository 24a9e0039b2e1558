// How the engine copes with what real chat-completions servers send: error events inside a
// successful reply, usage on every chunk, a byte-order mark, bad UTF-8 and replies without end.
#include "core/EventStreamDecoder.h"
#include "core/NetworkCall.h"
#include "core/TranslationEngine.h"
#include "support/CorePrinters.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/StreamRecorder.h"

#include <QNetworkAccessManager>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using quenza::EventStreamDecoder;
using quenza::Language;
using quenza::NetworkCall;
using quenza::TokenUsage;
using quenza::TranslationConfig;
using quenza::TranslationEngine;
using quenza::TranslationError;
using quenza::TranslationStream;
using quenza::test::LocalHttpServer;
using quenza::test::StreamRecorder;
using Reply = LocalHttpServer::Reply;

namespace {

QByteArray delta(const char* content)
{
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + QByteArray(content) + "\"}}]}\n\n";
}

QByteArray usageLine(int prompt, int completion, const char* content = nullptr)
{
    const QByteArray choices =
        content ? "[{\"delta\":{\"content\":\"" + QByteArray(content) + "\"}}]" : QByteArray("[]");
    return "data: {\"choices\":" + choices + ",\"usage\":{\"prompt_tokens\":" + QByteArray::number(prompt) +
           ",\"completion_tokens\":" + QByteArray::number(completion) + "}}\n\n";
}

TranslationError tooLarge()
{
    return TranslationError::network(NetworkCall::responseTooLargeText());
}

// Writes `head` and then `filler` over and over, as fast as the client reads, until the client
// closes the connection or `limit` bytes are out. Counts what was written.
struct EndlessWriter {
    QByteArray head;
    QByteArray filler;
    qint64 limit = 0;
    qint64 written = 0;
    bool closed = false;

    Reply reply()
    {
        return Reply::custom([this](QTcpSocket& socket, const LocalHttpServer::Request&) {
            QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] { closed = true; });
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this, &socket] { topUp(socket); });
            written += socket.write(head);
            topUp(socket);
        });
    }

    void topUp(QTcpSocket& socket)
    {
        while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 4 * filler.size() &&
               written < limit)
            written += socket.write(filler);
    }
};

class ServerStreamQuirksTest : public ::testing::Test {
protected:
    TranslationConfig chatConfig(double timeout = 5) const
    {
        TranslationConfig config;
        config.apiBaseURL = server.url();
        config.requestTimeout = timeout;
        config.cloud = false;
        config.modelName = QStringLiteral("local");
        config.translateTemplate = QStringLiteral("{{text}}");
        return config;
    }

    std::unique_ptr<TranslationStream> run(StreamRecorder& recorder, std::chrono::milliseconds wait = 5s)
    {
        auto stream = engine.translate(QStringLiteral("こんにちは"), Language::chinese, {}, chatConfig(),
                                       recorder.callbacks());
        EXPECT_TRUE(recorder.waitForEnd(wait));
        return stream;
    }

    QNetworkAccessManager network;
    LocalHttpServer server;
    TranslationEngine engine{network, TranslationEngine::Timing{50ms}};
};

TEST_F(ServerStreamQuirksTest, AnErrorEventEndsTheStreamWithTheServicesMessage)
{
    struct Case {
        const char* name;
        QByteArray body;
        QStringList pieces;
        std::optional<TranslationError> error;
    };
    const QList<Case> cases{
        {"llama.cpp after some text",
         delta("Hello") + "data: {\"error\":{\"code\":500,\"message\":\"context overflow\",\"type\":"
                          "\"server_error\"}}\n\n" + delta(" never") + "data: [DONE]\n",
         {QStringLiteral("Hello")},
         TranslationError::service(QStringLiteral("context overflow"))},
        {"vLLM as the only event",
         "data: {\"error\":{\"object\":\"error\",\"message\":\"model is overloaded\",\"code\":503}}\n\n",
         {},
         TranslationError::service(QStringLiteral("model is overloaded"))},
        {"TGI's text form", "data: {\"error\":\"Input validation error\",\"error_type\":\"validation\"}\n\n",
         {},
         TranslationError::service(QStringLiteral("Input validation error"))},
        {"an error without a message",
         delta("a") + "data: {\"error\":{\"code\":500}}\n\n",
         {QStringLiteral("a")},
         TranslationError::service(QStringLiteral("{\"code\":500}"))},
        {"a null error is none", "data: {\"error\":null," + delta("ok").mid(7) + "data: [DONE]\n",
         {QStringLiteral("ok")},
         std::nullopt},
    };
    for (const Case& c : cases) {
        server.enqueue(Reply(200).header("Content-Type", "text/event-stream").body(c.body));
        StreamRecorder recorder;
        run(recorder);
        EXPECT_EQ(recorder.pieces, c.pieces) << c.name;
        EXPECT_EQ(recorder.error, c.error) << c.name;
    }
    EXPECT_EQ(TranslationError::service(QStringLiteral("model is overloaded")).errorDescription(),
              QStringLiteral("服务返回错误：model is overloaded"));
}

TEST_F(ServerStreamQuirksTest, UsageIsReportedOnceTheLastOneSeenJustBeforeTheEnd)
{
    struct Case {
        const char* name;
        QByteArray body;
        QList<TokenUsage> usages;
        std::optional<TranslationError> error;
    };
    const QList<Case> cases{
        {"zeros on every chunk, the real counts last",
         usageLine(0, 0, "a") + usageLine(0, 0, "b") + usageLine(7, 2) + "data: [DONE]\n",
         {{7, 2}},
         std::nullopt},
        {"growing counts",
         usageLine(5, 1, "a") + usageLine(5, 2, "b") + usageLine(5, 3, "c") + "data: [DONE]\n",
         {{5, 3}},
         std::nullopt},
        {"only on the first chunk, whose text is blank",
         usageLine(9, 3, "\\n") + delta("a") + "data: [DONE]\n",
         {{9, 3}},
         std::nullopt},
        {"then an error event",
         usageLine(5, 1, "a") + "data: {\"error\":{\"message\":\"stopped\"}}\n",
         {{5, 1}},
         TranslationError::service(QStringLiteral("stopped"))},
        {"none at all", delta("a") + "data: [DONE]\n", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        server.enqueue(Reply(200).body(c.body));
        StreamRecorder recorder;
        run(recorder);
        EXPECT_EQ(recorder.usages, c.usages) << c.name;
        EXPECT_EQ(recorder.error, c.error) << c.name;
        ASSERT_FALSE(recorder.order.isEmpty()) << c.name;
        EXPECT_EQ(recorder.order.last(), QStringLiteral("end")) << c.name;
        if (!c.usages.isEmpty()) {
            EXPECT_EQ(recorder.order.at(recorder.order.size() - 2), QStringLiteral("usage")) << c.name;
        }
    }
}

TEST_F(ServerStreamQuirksTest, AReplyWithoutAnEndMarkerWasCutShort)
{
    const QByteArray stop = "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"stop\"}]}\n\n";
    const QByteArray pending = "data: {\"choices\":[{\"delta\":{\"content\":\"b\"},\"finish_reason\":null}]}\n\n";
    struct Case {
        const char* name;
        Reply reply;
        std::optional<TranslationError> error;
    };
    const QList<Case> cases{
        {"finish reason, usage and [DONE] (OpenAI, vLLM, Ollama)",
         Reply(200).body(delta("a") + pending + stop + usageLine(3, 2) + "data: [DONE]\n\n"), std::nullopt},
        {"a finish reason without [DONE] (older llama.cpp)", Reply(200).body(delta("a") + pending + stop),
         std::nullopt},
        {"[DONE] without a finish reason", Reply(200).body(delta("a") + pending + "data: [DONE]\n"),
         std::nullopt},
        {"a length limit is an end too",
         Reply(200).body(delta("a") + pending +
                         "data: {\"choices\":[{\"delta\":{},\"finish_reason\":\"length\"}]}\n"),
         std::nullopt},
        {"closed after null finish reasons", Reply(200).piece(delta("a")).piece(pending),
         TranslationError::connectionLost()},
        {"a chunked body that ends cleanly", Reply(200).piece(delta("a")).piece(pending).chunked(),
         TranslationError::connectionLost()},
    };
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        StreamRecorder recorder;
        run(recorder);
        EXPECT_EQ(recorder.text(), QStringLiteral("ab")) << c.name;
        EXPECT_EQ(recorder.error, c.error) << c.name;
    }
    EXPECT_EQ(TranslationError::connectionLost().errorDescription(),
              QStringLiteral("连接中断，译文不完整，请重试。"));
}

TEST_F(ServerStreamQuirksTest, AWholeJsonReplyToAStreamRequestIsTheTranslation)
{
    const QByteArray completion =
        R"({"id":"c1","object":"chat.completion","choices":[{"index":0,"message":{"role":"assistant",)"
        R"("content":"\n 你好，世界 "},"finish_reason":"stop"}],"usage":{"prompt_tokens":8,"completion_tokens":4}})";
    struct Case {
        const char* name;
        QByteArray contentType;
        QByteArray body;
        QStringList pieces;
        QList<TokenUsage> usages;
        std::optional<TranslationError> error;
    };
    const QList<Case> cases{
        {"a chat completion", "application/json", completion, {QStringLiteral("你好，世界")}, {{8, 4}},
         std::nullopt},
        {"with parameters, in capitals", "Application/JSON; charset=utf-8", completion,
         {QStringLiteral("你好，世界")}, {{8, 4}}, std::nullopt},
        {"an error object", "application/json", R"({"error":{"message":"model not found"}})", {}, {},
         TranslationError::service(QStringLiteral("model not found"))},
        {"an empty content", "application/json", R"({"choices":[{"message":{"content":" "}}]})", {}, {},
         TranslationError::emptyResponse()},
        {"not JSON after all", "application/json", "<html>", {}, {}, TranslationError::emptyResponse()},
    };
    for (const Case& c : cases) {
        server.enqueue(Reply(200).header("Content-Type", c.contentType).body(c.body));
        StreamRecorder recorder;
        run(recorder);
        EXPECT_EQ(recorder.pieces, c.pieces) << c.name;
        EXPECT_EQ(recorder.usages, c.usages) << c.name;
        EXPECT_EQ(recorder.error, c.error) << c.name;
    }
}

TEST_F(ServerStreamQuirksTest, CancellingFromTheUsageCallbackSkipsTheEnd)
{
    server.enqueue(Reply(200).body(usageLine(1, 1, "a")));
    StreamRecorder recorder;
    std::unique_ptr<TranslationStream> stream;
    TranslationStream::Callbacks callbacks = recorder.callbacks();
    callbacks.onUsage = [&](const TokenUsage& usage) {
        recorder.usages.append(usage);
        stream->cancel();
    };
    stream = engine.translate(QStringLiteral("x"), Language::english, {}, chatConfig(), std::move(callbacks));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.usages.isEmpty(); }, 5000));
    QTest::qWait(50);
    EXPECT_FALSE(recorder.finished);
}

TEST_F(ServerStreamQuirksTest, ALeadingByteOrderMarkIsSkipped)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bom + delta("first") + delta(" second");
    const QList<Reply> replies{
        Reply(200).body(body),
        // The mark itself cut across network reads.
        Reply(200).piece(bom.left(1)).pause(30ms).piece(bom.mid(1, 1)).pause(30ms).piece(body.mid(2)),
    };
    for (const Reply& reply : replies) {
        server.enqueue(reply);
        StreamRecorder recorder;
        run(recorder);
        EXPECT_EQ(recorder.text(), QStringLiteral("first second"));
    }

    // Only at the very start: a mark later in the stream is part of the line it begins.
    EventStreamDecoder decoder;
    decoder.append(delta("a") + bom + delta("b"));
    decoder.endOfInput();
    const auto first = decoder.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->piece, QStringLiteral("a"));
    EXPECT_FALSE(decoder.next());
}

TEST_F(ServerStreamQuirksTest, InvalidUtf8KeepsItsTextWithReplacementCharacters)
{
    server.enqueue(Reply(200).body("data: {\"choices\":[{\"delta\":{\"content\":\"caf\xC3 ok\xFF!\"}}]}\n\n" +
                                   delta(" next") + "data: [DONE]\n"));
    StreamRecorder recorder;
    run(recorder);
    EXPECT_EQ(recorder.text(), QStringLiteral("caf\uFFFD ok\uFFFD! next"));
    EXPECT_FALSE(recorder.error.has_value());
}

TEST_F(ServerStreamQuirksTest, AnOverlongLineEndsTheStreamWithoutReadingOn)
{
    EndlessWriter writer;
    writer.head = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n" + delta("start") +
                  "data: {\"choices\":[{\"delta\":{\"content\":\"";
    writer.filler = QByteArray(1024 * 1024, 'x');
    writer.limit = 1024LL * 1024 * 1024;
    server.enqueue(writer.reply());
    StreamRecorder recorder;
    run(recorder, 60s);
    EXPECT_EQ(recorder.pieces, QStringList{QStringLiteral("start")});
    EXPECT_EQ(recorder.error, tooLarge());
    EXPECT_TRUE(QTest::qWaitFor([&] { return writer.closed; }, 5000));
    // The reading stopped near the limit: memory stayed bounded by it.
    EXPECT_LT(writer.written, EventStreamDecoder::defaultMaxLineBytes + 64LL * 1024 * 1024);
    EXPECT_EQ(tooLarge().errorDescription(), QStringLiteral("网络错误：响应过大"));
}

TEST_F(ServerStreamQuirksTest, AnEndlessStreamOfSmallEventsEndsAtTheBodyLimit)
{
    EndlessWriter writer;
    writer.head = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n";
    while (writer.filler.size() < 1024 * 1024)
        writer.filler += delta("0123456789");
    writer.limit = 1024LL * 1024 * 1024;
    server.enqueue(writer.reply());
    StreamRecorder recorder;
    qsizetype received = 0;
    TranslationStream::Callbacks callbacks = recorder.callbacks();
    callbacks.onPiece = [&](const QString& piece) { received += piece.size(); };
    auto stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, chatConfig(60), std::move(callbacks));
    ASSERT_TRUE(recorder.waitForEnd(60s));
    EXPECT_EQ(recorder.error, tooLarge());
    EXPECT_GT(received, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return writer.closed; }, 5000));
    EXPECT_LT(writer.written, NetworkCall::Options().maxBodyBytes + 64LL * 1024 * 1024);
}

TEST_F(ServerStreamQuirksTest, AStreamedBodyIsHandedOnInSlicesInItsOrder)
{
    QByteArray body(8 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char('a' + i % 23);
    // All of it at once, and a connection cut after it: what was buffered comes before the end.
    for (const bool cut : {false, true}) {
        server.enqueue(cut ? Reply(200).piece(body).cutOff() : Reply(200).body(body));
        QByteArray received;
        qsizetype largest = 0;
        std::optional<NetworkCall::Result> result;
        NetworkCall::Handlers handlers;
        handlers.onHead = [](const NetworkCall::Head&) {};
        handlers.onData = [&](QByteArrayView bytes) {
            received += bytes;
            largest = std::max(largest, bytes.size());
        };
        handlers.onFinished = [&](const NetworkCall::Result& r) { result = r; };
        NetworkCall call(network, QNetworkRequest(server.url()), "GET", {}, {}, std::move(handlers));
        call.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        EXPECT_LE(largest, NetworkCall::streamSliceBytes);
        if (cut) {
            EXPECT_TRUE(body.startsWith(received));
            EXPECT_FALSE(result->has_value());
        } else {
            EXPECT_EQ(received, body);
            EXPECT_TRUE(result->has_value());
        }
        network.clearConnectionCache();
    }
}

TEST_F(ServerStreamQuirksTest, AHugePhrasingsReplyEndsWithAnErrorWithoutReadingOn)
{
    for (const bool announced : {true, false}) {
        EndlessWriter writer;
        writer.head = QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n") +
                      (announced ? "Content-Length: 1073741824\r\n" : "Connection: close\r\n") +
                      "\r\n{\"choices\":[{\"message\":{\"content\":\"";
        writer.filler = QByteArray(1024 * 1024, 'a');
        for (qsizetype i = 0; i < writer.filler.size(); i += 16)
            writer.filler.replace(i, 2, "\\n");
        writer.limit = 1024LL * 1024 * 1024;
        server.enqueue(writer.reply());
        std::optional<TranslationEngine::VariantsResult> result;
        auto call = engine.variants(QStringLiteral("x"), Language::japanese, 3, chatConfig(),
                                    [&](const TranslationEngine::VariantsResult& r) { result = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000)) << announced;
        EXPECT_EQ(*result, TranslationEngine::VariantsResult(std::unexpected(tooLarge()))) << announced;
        EXPECT_TRUE(QTest::qWaitFor([&] { return writer.closed; }, 5000)) << announced;
        EXPECT_LT(writer.written, NetworkCall::Options().maxBodyBytes + 64LL * 1024 * 1024) << announced;
        network.clearConnectionCache();
    }
}

TEST(ParseVariants, StopsAtTheNumberAskedForAndSplitsEveryLineEnding)
{
    EXPECT_EQ(TranslationEngine::parseVariants(QStringLiteral("1. A\r\n2. B\r3. C\n\n4. D"), 3),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(TranslationEngine::parseVariants(QStringLiteral("A\nA\n\n - \nB\n"), 5),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(TranslationEngine::parseVariants(QStringLiteral("A\nB"), 0), QStringList());
}

} // namespace
