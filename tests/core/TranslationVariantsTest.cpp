#include "core/TranslationEngine.h"
#include "support/CorePrinters.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quenza::DecodingError;
using quenza::Language;
using quenza::NetworkCall;
using quenza::TranslationConfig;
using quenza::TranslationEngine;
using quenza::TranslationError;
using quenza::test::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

namespace {

QByteArray chatReply(const QJsonValue& content)
{
    const QJsonObject reply{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("message"),
                                                     QJsonObject{{QStringLiteral("content"), content}}}}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

TranslationEngine::VariantsResult failure(TranslationEngine::VariantsFailure why)
{
    return std::unexpected(std::move(why));
}

class TranslationVariantsTest : public ::testing::Test {
protected:
    TranslationConfig config(bool cloud, double timeout = 5) const
    {
        TranslationConfig config;
        config.apiBaseURL = server.url();
        config.requestTimeout = timeout;
        config.cloud = cloud;
        config.modelName = QStringLiteral("m1");
        config.apiToken = QStringLiteral("tok");
        return config;
    }

    TranslationEngine::VariantsResult run(const TranslationConfig& config, int count = 3)
    {
        std::optional<TranslationEngine::VariantsResult> result;
        auto call = engine.variants(QStringLiteral("你好"), Language::japanese, count, config,
                                    [&](const TranslationEngine::VariantsResult& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(failure(TranslationError::emptyResponse()));
    }

    QNetworkAccessManager network;
    LocalHttpServer server;
    TranslationEngine engine{network, TranslationEngine::Timing{50ms}};
};

TEST_F(TranslationVariantsTest, RequestForms)
{
    const QJsonObject cloudBody{
        {QStringLiteral("text"), QStringLiteral("你好")},
        {QStringLiteral("target"), QStringLiteral("japanese")},
        {QStringLiteral("mode"), QStringLiteral("variants")},
        {QStringLiteral("variantCount"), 3},
        {QStringLiteral("stream"), false},
    };
    const QJsonObject chatBody{
        {QStringLiteral("model"), QStringLiteral("m1")},
        {QStringLiteral("messages"),
         QJsonArray{QJsonObject{
             {QStringLiteral("role"), QStringLiteral("user")},
             {QStringLiteral("content"),
              QStringLiteral(
                  "请将以下文本翻译为日语，给出3种不同语气的说法，每行一种，只输出结果：\n\n你好")}}}},
        {QStringLiteral("temperature"), 0.7},
        {QStringLiteral("stream"), false},
    };
    for (bool cloud : {true, false}) {
        server.enqueue(Reply(200).body(chatReply(QStringLiteral("A"))));
        EXPECT_EQ(run(config(cloud)), QStringList{QStringLiteral("A")});
        const LocalHttpServer::Request& request = server.requests().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, cloud ? "/v1/translate" : "/v1/chat/completions");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("Authorization"), "Bearer tok");
        EXPECT_FALSE(request.hasHeader("Accept"));
        EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), cloud ? cloudBody : chatBody);
    }
}

TEST_F(TranslationVariantsTest, RepliesAndFailures)
{
    struct Case {
        const char* name;
        QList<Reply> replies;
        TranslationEngine::VariantsResult result;
        qsizetype requests = 1;
    };
    const QList<Case> cases{
        {"numbered lines",
         {Reply(200).body(chatReply(QStringLiteral("  1. A\n2) B\n3： C\n4. D  ")))},
         QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {"content null", {Reply(200).body(chatReply(QJsonValue::Null))}, QStringList{}},
        {"no choices", {Reply(200).body(R"({"choices":[]})")}, QStringList{}},
        {"integer content", {Reply(200).body(chatReply(7))}, QStringList{QStringLiteral("7")}},
        {"status 500", {Reply(500).body("oops")}, failure(TranslationError::http(500))},
        {"status 429 is not retried", {Reply(429).body("{}")}, failure(TranslationError::http(429))},
        {"status 401 with the service's message",
         {Reply(401).body(R"({"error":{"message":"Incorrect API key"}})")},
         failure(TranslationError::http(401, QStringLiteral("Incorrect API key")))},
        {"body not JSON", {Reply(200).body("<html>")}, failure(DecodingError{})},
        {"no choices key", {Reply(200).body(R"({"id":"x"})")}, failure(DecodingError{})},
        {"choice without message",
         {Reply(200).body(R"({"choices":[{"delta":{}}]})")},
         failure(DecodingError{})},
        {"lost mid-body, then an answer",
         {Reply(200).piece(chatReply(QStringLiteral("x")).left(10)).cutOff(),
          Reply(200).body(chatReply(QStringLiteral("B")))},
         QStringList{QStringLiteral("B")},
         2},
        {"no answer is not retried", {Reply::silent(), Reply::silent()}, failure(TranslationError::timeout())},
    };
    for (const Case& c : cases) {
        network.clearConnectionCache();
        const qsizetype before = server.requests().size();
        for (const Reply& reply : c.replies)
            server.enqueue(reply);
        TranslationEngine::VariantsResult result = run(config(false, 0.2));
        // Decoding errors compare by kind only: their text is the JSON reader's.
        if (!result && std::holds_alternative<DecodingError>(result.error()))
            result = failure(DecodingError{});
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(server.requests().size(), before + c.requests) << c.name;
    }
}

TEST_F(TranslationVariantsTest, ARefusedPortEndsWithCannotConnectAndCancelSilencesTheCall)
{
    TranslationConfig refused = config(true);
    refused.apiBaseURL = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::refusingPort()));
    EXPECT_EQ(run(refused), failure(TranslationError::cannotConnect()));

    server.enqueue(Reply(200).pause(30ms).piece(chatReply(QStringLiteral("A"))));
    bool called = false;
    auto call = engine.variants(QStringLiteral("x"), Language::japanese, 3, config(true),
                                [&](const TranslationEngine::VariantsResult&) { called = true; });
    ASSERT_TRUE(server.waitForRequests(1));
    call->cancel();
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

TEST(ParseVariants, SplitsTrimsAndDeduplicates)
{
    struct Case {
        const char* text;
        int max;
        std::vector<const char*> expected;
    };
    const QList<Case> cases{
        {"1. A\n2) B\n3： C", 3, {"A", "B", "C"}},
        {"1、甲\n2）乙\n3:丙\n４. 丁", 5, {"甲", "乙", "丙", "丁"}},
        {"・ A\n- B\n* C\n• D\n・\n -", 5, {"A", "B", "C", "D"}},
        {"A\nA\nB", 3, {"A", "B"}},
        {"A\nA\nB", 1, {"A"}},
        {"a\nb\nc\nd\ne", 3, {"a", "b", "c"}},
        {"1.5 kg", 3, {"5 kg"}},
        {"A\r\nB\r\n\r\nC", 3, {"A", "B", "C"}},
        {"\n\n \t \n", 3, {}},
        {"\u3000「はい」\u3000", 3, {"「はい」"}},
        {"1. A\nA", 3, {"A"}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const char* line : c.expected)
            expected.append(QString::fromUtf8(line));
        EXPECT_EQ(TranslationEngine::parseVariants(QString::fromUtf8(c.text), c.max), expected) << c.text;
    }
}

} // namespace
