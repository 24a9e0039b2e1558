#include "core/NetworkErrorText.h"
#include "core/TranslationEngine.h"
#include "support/ChatCompletionEvents.h"
#include "support/CorePrinters.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/StreamRecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;
using quenza::GlossaryTerm;
using quenza::Language;
using quenza::TokenUsage;
using quenza::TranslationConfig;
using quenza::TranslationEngine;
using quenza::TranslationError;
using quenza::TranslationOptions;
using quenza::TranslationStream;
using quenza::test::LocalHttpServer;
using quenza::test::doneEvent;
using quenza::test::pieceEvent;
using quenza::test::StreamRecorder;
using quenza::test::usageEvent;
using Reply = LocalHttpServer::Reply;

namespace {

QJsonObject jsonBody(const LocalHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A reply of another protocol: a body and no HTTP status.
class NonHttpReply : public QNetworkReply {
public:
    NonHttpReply(const QNetworkRequest& request, QByteArray body, QObject* parent)
        : QNetworkReply(parent), m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly);
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            if (!m_body.isEmpty())
                emit readyRead();
            setFinished(true);
            emit finished();
        });
    }
    void abort() override {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 size = qMin(maxSize, qint64(m_body.size()) - m_offset);
        std::copy_n(m_body.constData() + m_offset, size, data);
        m_offset += size;
        return size;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

// Answers every request with a NonHttpReply of `body`.
class NonHttpNetwork : public QNetworkAccessManager {
public:
    QByteArray body;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new NonHttpReply(request, body, this);
    }
};

// Qt's own warnings while one is alive.
class QtWarnings {
public:
    QtWarnings() : m_previous(qInstallMessageHandler(&QtWarnings::collect)) { s_active = this; }
    ~QtWarnings()
    {
        s_active = nullptr;
        qInstallMessageHandler(m_previous);
    }
    const QStringList& texts() const { return m_texts; }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (s_active && (type == QtWarningMsg || type == QtCriticalMsg))
            s_active->m_texts.append(text);
    }

    static inline QtWarnings* s_active = nullptr;
    QtMessageHandler m_previous;
    QStringList m_texts;
};

class TranslationStreamTest : public ::testing::Test {
protected:
    TranslationConfig cloudConfig(double timeout = 5) const
    {
        TranslationConfig config;
        config.apiBaseURL = server.url();
        config.requestTimeout = timeout;
        config.apiToken = QStringLiteral("session-token");
        config.cloud = true;
        return config;
    }

    TranslationConfig chatConfig() const
    {
        TranslationConfig config = cloudConfig();
        config.cloud = false;
        config.modelName = QStringLiteral("qwen2.5");
        config.apiToken = QStringLiteral("sk-test");
        config.translateTemplate = QStringLiteral("to {{target}}: {{text}} [{{glossary}}]{{style}}");
        return config;
    }

    std::unique_ptr<TranslationStream> run(StreamRecorder& recorder, const TranslationConfig& config,
                                           const QString& text = QStringLiteral("こんにちは"),
                                           Language target = Language::chinese,
                                           const TranslationOptions& options = {})
    {
        auto stream = engine.translate(text, target, options, config, recorder.callbacks());
        EXPECT_TRUE(recorder.waitForEnd());
        return stream;
    }

    QNetworkAccessManager network;
    LocalHttpServer server;
    TranslationEngine engine{network, TranslationEngine::Timing{50ms}};
};

TEST_F(TranslationStreamTest, CloudRequestCarriesTheTextTargetAndMatchingGlossary)
{
    server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("你好")) + "data: [DONE]\n"));
    TranslationOptions options;
    options.glossary = {GlossaryTerm::make(QStringLiteral("东京"), QStringLiteral("東京")),
                        GlossaryTerm::make(QStringLiteral("大阪"), QStringLiteral("大阪府"))};
    options.style = QStringLiteral("polite");
    options.background = QString();
    StreamRecorder recorder;
    run(recorder, cloudConfig(), QStringLiteral("東京へ行く"), Language::chinese, options);

    ASSERT_EQ(server.requests().size(), 1);
    const LocalHttpServer::Request& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/translate");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Accept"), "text/event-stream");
    EXPECT_EQ(request.header("Authorization"), "Bearer session-token");
    const QJsonObject expected{
        {QStringLiteral("text"), QStringLiteral("東京へ行く")},
        {QStringLiteral("target"), QStringLiteral("chinese")},
        {QStringLiteral("mode"), QStringLiteral("translate")},
        {QStringLiteral("stream"), true},
        {QStringLiteral("style"), QStringLiteral("polite")},
        {QStringLiteral("glossary"), QJsonArray{QJsonArray{QStringLiteral("東京"), QStringLiteral("东京")}}},
    };
    EXPECT_EQ(jsonBody(request), expected);
    EXPECT_EQ(recorder.text(), QStringLiteral("你好"));
    EXPECT_FALSE(recorder.error.has_value());
}

TEST_F(TranslationStreamTest, ChatRequestSendsTheRenderedTemplate)
{
    server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("hi"))));
    TranslationOptions options;
    options.glossary = {GlossaryTerm::make(QStringLiteral("东京"), QStringLiteral("東京"))};
    StreamRecorder recorder;
    run(recorder, chatConfig(), QStringLiteral("東京です"), Language::chinese, options);

    ASSERT_EQ(server.requests().size(), 1);
    const LocalHttpServer::Request& request = server.requests().first();
    EXPECT_EQ(request.target, "/v1/chat/completions");
    EXPECT_EQ(request.header("Authorization"), "Bearer sk-test");
    EXPECT_EQ(request.header("Accept"), "text/event-stream");
    const QJsonObject expected{
        {QStringLiteral("model"), QStringLiteral("qwen2.5")},
        {QStringLiteral("messages"),
         QJsonArray{
             QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                         {QStringLiteral("content"), QStringLiteral("to 中文: 東京です [東京→东京]")}}}},
        {QStringLiteral("temperature"), 0},
        {QStringLiteral("stream"), true},
        {QStringLiteral("stream_options"), QJsonObject{{QStringLiteral("include_usage"), true}}},
    };
    EXPECT_EQ(jsonBody(request), expected);
}

TEST_F(TranslationStreamTest, NoAuthorizationHeaderWithoutAToken)
{
    for (const std::optional<QString>& token :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("x"))));
        TranslationConfig config = chatConfig();
        config.apiToken = token;
        StreamRecorder recorder;
        run(recorder, config);
        EXPECT_FALSE(server.requests().last().hasHeader("Authorization"));
    }
}

TEST_F(TranslationStreamTest, PathIsAppendedToTheBaseUrlPath)
{
    for (const QString& base : {QStringLiteral("api"), QStringLiteral("api/")}) {
        server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("x"))));
        TranslationConfig config = cloudConfig();
        config.apiBaseURL = server.url(base);
        StreamRecorder recorder;
        run(recorder, config);
        EXPECT_EQ(server.requests().last().target, "/api/v1/translate");
    }
}

TEST_F(TranslationStreamTest, PiecesArriveAsTheirLinesArriveWithIdAndUsageInOrder)
{
    server.enqueue(
        Reply(200)
            .header("X-Translation-Id", "tr-42")
            .piece(pieceEvent(QStringLiteral("\n\nHello")))
            .pause(150ms)
            .piece(pieceEvent(QStringLiteral(" world")))
            .piece("data: {\"choices\":[],\"usage\":{\"prompt_tokens\":12,\"completion_tokens\":30}}\n")
            .piece("data: [DONE]\n"));
    StreamRecorder recorder;
    auto stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(), recorder.callbacks());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.pieces.isEmpty(); }, 5000));
    EXPECT_FALSE(recorder.finished) << "the first piece must not wait for the rest of the body";
    ASSERT_TRUE(recorder.waitForEnd());
    EXPECT_EQ(recorder.pieces, (QStringList{QStringLiteral("Hello"), QStringLiteral(" world")}));
    EXPECT_EQ(recorder.usages, (QList<TokenUsage>{{12, 30}}));
    EXPECT_EQ(recorder.translationIds, QStringList{QStringLiteral("tr-42")});
    EXPECT_EQ(recorder.order,
              (QStringList{QStringLiteral("id"), QStringLiteral("piece"), QStringLiteral("piece"),
                           QStringLiteral("usage"), QStringLiteral("end")}));
    EXPECT_FALSE(recorder.error.has_value());
    EXPECT_FALSE(stream->isRunning());
}

TEST_F(TranslationStreamTest, ACharacterCutAcrossPacketsArrivesWhole)
{
    const QByteArray body = pieceEvent(QStringLiteral("東京は晴れ")) + "data: [DONE]\n";
    const qsizetype midCharacter = body.indexOf("京") + 1;
    server.enqueue(Reply(200)
                       .piece(body.left(midCharacter))
                       .pause(30ms)
                       .piece(body.mid(midCharacter, 5))
                       .pause(30ms)
                       .piece(body.mid(midCharacter + 5)));
    StreamRecorder recorder;
    run(recorder, cloudConfig());
    EXPECT_EQ(recorder.text(), QStringLiteral("東京は晴れ"));
    EXPECT_FALSE(recorder.error.has_value());
}

TEST_F(TranslationStreamTest, EmptyOrIdlessRepliesAreReportedAsSuch)
{
    struct Case {
        const char* name;
        Reply reply;
        std::optional<TranslationError> error;
        QStringList ids;
    };
    const QList<Case> cases{
        {"only the end marker", Reply(200).body("data: [DONE]\n"), TranslationError::emptyResponse(), {}},
        {"no body", Reply(200), TranslationError::emptyResponse(), {}},
        {"error object",
         Reply(200).body("data: {\"error\":{\"message\":\"busy\"}}\n"),
         TranslationError::service(QStringLiteral("busy")),
         {}},
        {"empty translation id",
         Reply(200).header("X-Translation-Id", "").body(pieceEvent(QStringLiteral("a")) + doneEvent()),
         std::nullopt,
         {}},
        {"chunked body with an id",
         Reply(200)
             .header("x-translation-id", "t1")
             .piece(pieceEvent(QStringLiteral("a")))
             .piece(doneEvent())
             .chunked(),
         std::nullopt,
         {QStringLiteral("t1")}},
    };
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        StreamRecorder recorder;
        run(recorder, cloudConfig());
        EXPECT_EQ(recorder.error, c.error) << c.name;
        EXPECT_EQ(recorder.translationIds, c.ids) << c.name;
    }
}

TEST_F(TranslationStreamTest, AnErrorStatusEndsWithItWithoutReadingTheBodyOrRetrying)
{
    const QtWarnings warnings; // dropping the failed reply leaves nothing in the log
    for (int status : {429, 401, 500, 404}) {
        const qsizetype before = server.requests().size();
        if (status == 429) // the body never ends: only a client that ignores it finishes
            server.enqueue(Reply(status).piece(pieceEvent(QStringLiteral("ignored"))).stall());
        else
            server.enqueue(Reply(status).body(pieceEvent(QStringLiteral("ignored"))));
        StreamRecorder recorder;
        run(recorder, cloudConfig());
        EXPECT_EQ(recorder.error, TranslationError::http(status));
        EXPECT_TRUE(recorder.pieces.isEmpty());
        EXPECT_EQ(server.requests().size(), before + 1) << status;
        EXPECT_TRUE(recorder.error->errorDescription().contains(QString::number(status)));
    }
    EXPECT_EQ(warnings.texts(), QStringList());
}

TEST_F(TranslationStreamTest, AnErrorStatusShowsTheServicesOwnMessage)
{
    const QByteArray huge = R"({"error":{"message":")" + QByteArray(TranslationStream::maxErrorBodyBytes, 'x') + R"("}})";
    struct Case {
        const char* name;
        Reply reply;
        TranslationError error;
    };
    const QList<Case> cases{
        {"OpenAI's error object",
         Reply(401).body(R"({"error":{"message":"Incorrect API key provided","type":"invalid_request_error"}})"),
         TranslationError::http(401, QStringLiteral("Incorrect API key provided"))},
        {"a text error", Reply(400).body(R"({"error":"Input validation error"})"),
         TranslationError::http(400, QStringLiteral("Input validation error"))},
        {"a page of a proxy", Reply(502).body("<html><body>Bad Gateway</body></html>"), TranslationError::http(502)},
        {"a body that never ends", Reply(429).piece(R"({"error":{"message":"slow down"}})").stall(),
         TranslationError::http(429)},
        {"a body too large to be a message", Reply(500).body(huge), TranslationError::http(500)},
    };
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        StreamRecorder recorder;
        run(recorder, cloudConfig(30));
        EXPECT_EQ(recorder.error, c.error) << c.name;
        network.clearConnectionCache();
    }
    EXPECT_EQ(TranslationError::http(401, QStringLiteral("Incorrect API key provided")).errorDescription(),
              QStringLiteral("服务返回错误 (HTTP 401)：Incorrect API key provided"));
}

TEST_F(TranslationStreamTest, AnErrorReplyWithABodyStillOnTheWayReleasesItsConnection)
{
    bool closed = false;
    server.enqueue(Reply::custom([&](QTcpSocket& socket, const LocalHttpServer::Request&) {
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&] { closed = true; });
        socket.write("HTTP/1.1 503 Busy\r\nContent-Length: 100000\r\n\r\n{\"error\":");
        socket.flush();
    }));
    StreamRecorder recorder;
    auto stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(), recorder.callbacks());
    ASSERT_TRUE(recorder.waitForEnd());
    EXPECT_EQ(recorder.error, TranslationError::http(503));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
}

TEST_F(TranslationStreamTest, NoAnswerWithinTheTimeoutEndsItWithoutARetry)
{
    server.enqueue(Reply::silent());
    server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("second")) + doneEvent()));
    StreamRecorder recorder;
    run(recorder, cloudConfig(0.2));
    EXPECT_EQ(recorder.error, TranslationError::timeout());
    EXPECT_TRUE(recorder.pieces.isEmpty());
    QTest::qWait(200); // well past the 50 ms retry pause
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(TranslationStreamTest, TheTokenNeverFollowsARedirectToAnotherHost)
{
    LocalHttpServer elsewhere;
    server.enqueue(Reply(307).header("Location", elsewhere.url(QStringLiteral("v1/translate")).toEncoded()));
    StreamRecorder recorder;
    run(recorder, cloudConfig());
    EXPECT_TRUE(recorder.error.has_value());
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(TranslationStreamTest, ARefusedConnectionIsTriedAgainAfterThePause)
{
    const quint16 port = LocalHttpServer::refusingPort();
    TranslationEngine slowRetry(network, TranslationEngine::Timing{300ms});
    TranslationConfig config = cloudConfig();
    config.apiBaseURL = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    StreamRecorder recorder;
    auto stream =
        slowRetry.translate(QStringLiteral("x"), Language::english, {}, config, recorder.callbacks());
    QTest::qWait(50); // the first attempt has been refused; the retry waits
    LocalHttpServer late(port);
    ASSERT_TRUE(late.isListening());
    late.enqueue(Reply(200).body(pieceEvent(QStringLiteral("late"))));
    ASSERT_TRUE(recorder.waitForEnd());
    EXPECT_EQ(recorder.text(), QStringLiteral("late"));
    EXPECT_EQ(late.requests().size(), 1);
}

TEST_F(TranslationStreamTest, FailuresThatEndTheStream)
{
    struct Case {
        const char* name;
        QList<Reply> replies;
        TranslationError error;
        qsizetype requests;
        QStringList pieces;
    };
    const QList<Case> cases{
        {"no answer", {Reply::silent()}, TranslationError::timeout(), 1, {}},
        {"stops mid-line after the head",
         {Reply(200).piece(pieceEvent(QStringLiteral("a"))).piece("data: {\"choi").stall()},
         TranslationError::timeout(),
         1,
         {QStringLiteral("a")}},
        {"connection lost mid-body",
         {Reply(200).piece(pieceEvent(QStringLiteral("a"))).piece("data: {").cutOff()},
         TranslationError::connectionLost(),
         1,
         {QStringLiteral("a")}},
    };
    for (const Case& c : cases) {
        network.clearConnectionCache(); // a reused connection that closes is resent by Qt itself
        const qsizetype before = server.requests().size();
        for (const Reply& reply : c.replies)
            server.enqueue(reply);
        StreamRecorder recorder;
        run(recorder, cloudConfig(0.2));
        EXPECT_EQ(recorder.error, c.error) << c.name;
        EXPECT_EQ(recorder.pieces, c.pieces) << c.name;
        EXPECT_EQ(server.requests().size(), before + c.requests) << c.name;
    }
}

TEST_F(TranslationStreamTest, ARefusedPortEndsWithCannotConnect)
{
    TranslationConfig config = cloudConfig();
    config.apiBaseURL = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::refusingPort()));
    StreamRecorder recorder;
    run(recorder, config);
    EXPECT_EQ(recorder.error, TranslationError::cannotConnect());
}

TEST_F(TranslationStreamTest, AnAddressThatIsNotHttpIsANetworkError)
{
    TranslationConfig config = cloudConfig();
    config.apiBaseURL = QUrl(QStringLiteral("file:///tmp/"));
    StreamRecorder recorder;
    run(recorder, config);
    ASSERT_TRUE(recorder.error.has_value());
    EXPECT_EQ(recorder.error->kind(), TranslationError::Kind::network);
    EXPECT_FALSE(recorder.error->message().isEmpty());
}

TEST(NonHttpReplies, TheStreamAndThePhrasingsReportThemEachTheirWay)
{
    NonHttpNetwork network;
    const TranslationEngine engine(network);
    TranslationConfig config;
    config.apiBaseURL = QUrl(QStringLiteral("other://service/"));
    config.requestTimeout = 5;
    config.cloud = true;

    for (const QByteArray& body : {pieceEvent(QStringLiteral("never read")), QByteArray()}) {
        network.body = body;
        StreamRecorder recorder;
        auto stream =
            engine.translate(QStringLiteral("x"), Language::english, {}, config, recorder.callbacks());
        ASSERT_TRUE(recorder.waitForEnd());
        EXPECT_EQ(recorder.error, TranslationError::invalidResponse()) << body.size();
        EXPECT_TRUE(recorder.pieces.isEmpty());
    }

    network.body = R"({"choices":[{"message":{"content":"A"}}]})";
    std::optional<TranslationEngine::VariantsResult> result;
    auto call = engine.variants(QStringLiteral("x"), Language::japanese, 3, config,
                                [&](const TranslationEngine::VariantsResult& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(*result, TranslationEngine::VariantsResult(std::unexpected(TranslationError::http(-1))));
}

TEST_F(TranslationStreamTest, NoCallbackRunsAfterCancel)
{
    struct Case {
        const char* name;
        std::optional<Reply> reply; // none: a refused connection, then the retry pause
        bool waitForFirstPiece;
    };
    const QList<Case> cases{
        {"while streaming",
         Reply(200)
             .header("X-Translation-Id", "t")
             .piece(pieceEvent(QStringLiteral("a")))
             .pause(50ms)
             .piece(pieceEvent(QStringLiteral("b")) + usageEvent(1, 2)),
         true},
        {"before the head", Reply(200).pause(50ms).piece(pieceEvent(QStringLiteral("a"))), false},
        {"during the retry pause", std::nullopt, false},
    };
    // A retry pause wide enough that a slow event loop still cancels inside it, and short enough
    // that a retry that escaped the cancel would end the stream within the 200 ms watched below.
    const TranslationEngine slowRetry(network, TranslationEngine::Timing{150ms});
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::refusingPort()));
    for (const Case& c : cases) {
        TranslationConfig config = cloudConfig(0.05);
        if (c.reply)
            server.enqueue(*c.reply);
        else
            config.apiBaseURL = refused;
        const qsizetype before = server.requests().size();
        StreamRecorder recorder;
        auto stream =
            slowRetry.translate(QStringLiteral("x"), Language::english, {}, config, recorder.callbacks());
        if (c.waitForFirstPiece)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.pieces.isEmpty(); }, 5000)) << c.name;
        else if (c.reply)
            ASSERT_TRUE(server.waitForRequests(before + 1)) << c.name;
        else
            QTest::qWait(70); // refused at once: inside the 150 ms retry pause
        const QStringList orderAtCancel = recorder.order;
        stream->cancel();
        QTest::qWait(200);
        EXPECT_EQ(recorder.order, orderAtCancel) << c.name;
        EXPECT_FALSE(recorder.finished) << c.name;
        EXPECT_FALSE(stream->isRunning()) << c.name;
    }
}

TEST_F(TranslationStreamTest, ACallbackMayDestroyItsStream)
{
    server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("a")) + pieceEvent(QStringLiteral("b")) +
                                   usageEvent(1, 2)));
    StreamRecorder recorder;
    std::unique_ptr<TranslationStream> stream;
    TranslationStream::Callbacks callbacks = recorder.callbacks();
    callbacks.onPiece = [&](const QString& piece) {
        recorder.pieces.append(piece);
        stream.reset();
    };
    stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(), std::move(callbacks));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stream; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(recorder.pieces, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(recorder.usages.isEmpty());
    EXPECT_FALSE(recorder.finished);
}

TEST_F(TranslationStreamTest, TheEndCallbackMayDestroyItsStream)
{
    server.enqueue(Reply(200).body(pieceEvent(QStringLiteral("a")) + doneEvent()));
    std::unique_ptr<TranslationStream> stream;
    std::optional<TranslationError> seen = TranslationError::timeout();
    const QString owned(64, u'x');
    TranslationStream::Callbacks callbacks;
    callbacks.onFinished = [&stream, &seen, owned](const std::optional<TranslationError>& error) {
        stream.reset();
        seen = owned.size() == 64 ? error : TranslationError::timeout();
    };
    stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(), std::move(callbacks));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stream; }, 5000));
    EXPECT_EQ(seen, std::nullopt);
}

TEST_F(TranslationStreamTest, DestroyingTheStreamAbortsItsRequest)
{
    bool closed = false;
    server.enqueue(Reply::custom([&](QTcpSocket& socket, const LocalHttpServer::Request&) {
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&] { closed = true; });
    }));
    StreamRecorder recorder;
    auto stream =
        engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(), recorder.callbacks());
    ASSERT_TRUE(server.waitForRequests(1));
    stream.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    EXPECT_TRUE(recorder.order.isEmpty());
}

TEST_F(TranslationStreamTest, BrokenBodiesEndWithinTheTimeout)
{
    QByteArray randomBytes(64 * 1024, '\0');
    quint32 seed = 12345;
    for (char& byte : randomBytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    const QByteArray hugeLine =
        "data: {\"choices\":[{\"delta\":{\"content\":\"" + QByteArray(10 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        Reply reply;
        TranslationError error;
    };
    const QList<Case> cases{
        {"random bytes", Reply(200).piece(randomBytes), TranslationError::emptyResponse()},
        {"JSON of the wrong shape",
         Reply(200).piece(
             "data: {\"choices\":{\"delta\":\"a\"}}\ndata: [1,2]\ndata: null\ndata: {\"choices\":[7]}\n"),
         TranslationError::emptyResponse()},
        {"a 10 MB line that is not JSON", Reply(200).piece(hugeLine + "\n"),
         TranslationError::emptyResponse()},
        {"a server that stops mid-line", Reply(200).piece("data: {\"choices\":[{\"del").stall(),
         TranslationError::timeout()},
        {"a 10 MB line cut off", Reply(200).piece(hugeLine).cutOff(), TranslationError::connectionLost()},
    };
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        StreamRecorder recorder;
        auto stream = engine.translate(QStringLiteral("x"), Language::english, {}, cloudConfig(0.3),
                                       recorder.callbacks());
        ASSERT_TRUE(recorder.waitForEnd(10s)) << c.name;
        EXPECT_EQ(recorder.error, c.error) << c.name;
    }
}

TEST_F(TranslationStreamTest, ATenMegabyteTranslationArrivesWhole)
{
    const QString text(10 * 1024 * 1024, u'字');
    server.enqueue(Reply(200).piece(pieceEvent(text)).piece("data: [DONE]\n"));
    StreamRecorder recorder;
    run(recorder, cloudConfig());
    EXPECT_EQ(recorder.text().size(), text.size());
    EXPECT_FALSE(recorder.error.has_value());
}

TEST(TranslationError, MappingOfNetworkFailures)
{
    using E = QNetworkReply::NetworkError;
    struct Case {
        E code;
        TranslationError error;
        bool transient;
    };
    const QList<Case> cases{
        {E::TimeoutError, TranslationError::timeout(), false},
        {E::ConnectionRefusedError, TranslationError::cannotConnect(), true},
        {E::RemoteHostClosedError, TranslationError::cannotConnect(), true},
        {E::TemporaryNetworkFailureError, TranslationError::cannotConnect(), true},
        {E::NetworkSessionFailedError, TranslationError::cannotConnect(), true},
        {E::HostNotFoundError, TranslationError::cannotConnect(), false},
        // No route to the host: what a machine without a network gets.
        {E::UnknownNetworkError, TranslationError::cannotConnect(), true},
        {E::SslHandshakeFailedError, TranslationError::network(QStringLiteral("无法建立安全连接。")), false},
        {E::OperationCanceledError, TranslationError::network(QStringLiteral("why")), false},
        {E::ProtocolUnknownError, TranslationError::network(QStringLiteral("why")), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslationError::from(c.code, QStringLiteral("why")), c.error) << c.code;
        EXPECT_EQ(TranslationError::isTransient(c.code), c.transient) << c.code;
    }
}

TEST(NetworkErrorText, TheUsualFailuresHaveTextsOfTheirOwn)
{
    using E = QNetworkReply::NetworkError;
    const QString qt = QStringLiteral("Host api.example not found");
    const struct {
        E code;
        QString chinese;
        QString english;
    } cases[] = {
        {E::HostNotFoundError, QStringLiteral("找不到服务器。"), QStringLiteral("The server could not be found.")},
        {E::ConnectionRefusedError, QStringLiteral("服务器拒绝了连接。"),
         QStringLiteral("The server refused the connection.")},
        {E::TimeoutError, QStringLiteral("连接超时。"), QStringLiteral("The connection timed out.")},
        {E::SslHandshakeFailedError, QStringLiteral("无法建立安全连接。"),
         QStringLiteral("A secure connection could not be established.")},
        {E::RemoteHostClosedError, QStringLiteral("连接意外中断。"),
         QStringLiteral("The connection was closed unexpectedly.")},
        {E::ProxyNotFoundError, qt, qt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quenza::NetworkErrorText::describe(c.code, qt), c.chinese) << c.code;
    const quenza::test::ScopedInterfaceLanguage language(QStringLiteral("en"));
    ASSERT_TRUE(language.installed());
    for (const auto& c : cases)
        EXPECT_EQ(quenza::NetworkErrorText::describe(c.code, qt), c.english) << c.code;
}

TEST(TranslationError, UserMessages)
{
    EXPECT_EQ(TranslationError::http(401).errorDescription(), QStringLiteral("服务返回错误 (HTTP 401)。"));
    EXPECT_EQ(TranslationError::network(QStringLiteral("boom")).errorDescription(),
              QStringLiteral("网络错误：boom"));
    EXPECT_EQ(TranslationError::emptyResponse().errorDescription(), QStringLiteral("未收到译文，请重试。"));
    EXPECT_EQ(TranslationError::timeout().errorDescription(),
              QStringLiteral("请求超时（模型可能正在加载，请重试）。"));
    EXPECT_EQ(TranslationError::cannotConnect().errorDescription(),
              QStringLiteral("无法连接翻译服务，请检查网络或服务地址。"));
    EXPECT_EQ(TranslationError::invalidResponse().errorDescription(), QStringLiteral("网络错误：无效响应"));

    const quenza::test::ScopedInterfaceLanguage language(QStringLiteral("en"));
    ASSERT_TRUE(language.installed());
    EXPECT_EQ(TranslationError::http(429).errorDescription(),
              QStringLiteral("The service returned an error (HTTP 429)."));
    EXPECT_EQ(TranslationError::invalidResponse().errorDescription(),
              QStringLiteral("Network error: Invalid response"));
    EXPECT_EQ(TranslationError::http(401, QStringLiteral("bad key")).errorDescription(),
              QStringLiteral("The service returned an error (HTTP 401): bad key"));
    EXPECT_EQ(TranslationError::http(500, QStringLiteral("50% off")).errorDescription(),
              QStringLiteral("The service returned an error (HTTP 500): 50% off"));
}

} // namespace
