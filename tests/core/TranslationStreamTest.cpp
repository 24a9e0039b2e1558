#include "core/TranslationEngine.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/StreamRecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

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
using quenza::test::StreamRecorder;
using Reply = LocalHttpServer::Reply;

namespace {

QByteArray event(const QString& content)
{
    const QJsonObject chunk{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("delta"),
                                                     QJsonObject{{QStringLiteral("content"), content}}}}}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

QJsonObject jsonBody(const LocalHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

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
    server.enqueue(Reply(200).body(event(QStringLiteral("你好")) + "data: [DONE]\n"));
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
    server.enqueue(Reply(200).body(event(QStringLiteral("hi"))));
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
        server.enqueue(Reply(200).body(event(QStringLiteral("x"))));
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
        server.enqueue(Reply(200).body(event(QStringLiteral("x"))));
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
            .piece(event(QStringLiteral("\n\nHello")))
            .pause(150ms)
            .piece(event(QStringLiteral(" world")))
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

} // namespace
