#include "panel/FeedbackService.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using quenza::FeedbackReport;
using quenza::FeedbackService;
using quenza::Language;
using quenza::test::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

namespace {

FeedbackReport report()
{
    FeedbackReport r;
    r.source = QStringLiteral("  今天天气很好 \n");
    r.translation = QStringLiteral("いい天気です。");
    r.target = Language::japanese;
    r.reason = QStringLiteral("tone");
    r.comment = QString();
    return r;
}

class FeedbackServiceTest : public ::testing::Test {
protected:
    // Submits and waits for the result.
    std::optional<bool> submit(const FeedbackService& service, const FeedbackReport& r)
    {
        std::optional<bool> result;
        service.submit(r, [&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << "the result comes later";
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result;
    }

    FeedbackService service(std::optional<QString> token = QStringLiteral("tok"))
    {
        return FeedbackService(network, server.url(QStringLiteral("base")), std::move(token));
    }

    LocalHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(FeedbackServiceTest, PostsTheReportWithTheSessionToken)
{
    server.enqueue(Reply(200).body("{}"));
    EXPECT_EQ(submit(service(), report()), true);
    ASSERT_EQ(server.requests().size(), 1);
    const LocalHttpServer::Request& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/base/v1/feedback");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer tok");
    const QJsonObject expected{
        {QStringLiteral("sourceText"), QStringLiteral("  今天天气很好 \n")},
        {QStringLiteral("translation"), QStringLiteral("いい天気です。")},
        {QStringLiteral("target"), QStringLiteral("japanese")},
        {QStringLiteral("reason"), QStringLiteral("tone")},
        {QStringLiteral("comment"), QString()},
    };
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), expected);
}

TEST_F(FeedbackServiceTest, TidAndContextAreSentOnlyWhenPresentAndNotEmpty)
{
    struct Case {
        std::optional<QString> tid;
        std::optional<QString> context;
        QStringList extraKeys;
    };
    const QString context = QStringLiteral(R"({"app":"org.example","scene":"read"})");
    const Case cases[] = {
        {std::nullopt, std::nullopt, {}},
        {QString(), QString(), {}},
        {QStringLiteral("t-1"), std::nullopt, {QStringLiteral("tid")}},
        {std::nullopt, context, {QStringLiteral("context")}},
        {QStringLiteral("t-1"), context, {QStringLiteral("context"), QStringLiteral("tid")}},
    };
    for (const Case& c : cases) {
        FeedbackReport r = report();
        r.tid = c.tid;
        r.context = c.context;
        const QJsonObject body = QJsonDocument::fromJson(FeedbackService::body(r)).object();
        QStringList keys = body.keys();
        for (const char* always : {"sourceText", "translation", "target", "reason", "comment"})
            keys.removeOne(QString::fromLatin1(always));
        EXPECT_EQ(keys, c.extraKeys);
        // The context is a string value, not a nested object.
        if (c.context && !c.context->isEmpty()) {
            EXPECT_EQ(body.value(QStringLiteral("context")), QJsonValue(*c.context));
        }
        if (c.tid && !c.tid->isEmpty()) {
            EXPECT_EQ(body.value(QStringLiteral("tid")), QJsonValue(*c.tid));
        }
    }
}

TEST_F(FeedbackServiceTest, OnlyA2xxStatusIsSuccess)
{
    struct Case {
        int status;
        bool ok;
    };
    for (const Case& c : {Case{200, true}, Case{204, true}, Case{299, true}, Case{300, false},
                          Case{401, false}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        server.enqueue(c.status == 204 ? Reply(204) : Reply(c.status).body("ignored"));
        EXPECT_EQ(submit(service(), report()), c.ok);
    }
}

TEST_F(FeedbackServiceTest, TransportFailuresAndNonHttpRepliesFail)
{
    server.enqueue(Reply::raw("this is not http\r\n\r\n"));
    EXPECT_EQ(submit(service(), report()), false);

    server.enqueue(Reply(200).header("Content-Length", "100").piece("{").cutOff());
    EXPECT_EQ(submit(service(), report()), false);

    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::refusingPort()));
    std::optional<bool> result;
    FeedbackService(network, refused, QStringLiteral("tok")).submit(report(), [&](bool ok) { result = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_FALSE(*result);
}

TEST_F(FeedbackServiceTest, TheTokenNeverFollowsARedirectToAnotherHost)
{
    LocalHttpServer elsewhere;
    server.enqueue(Reply(307).header("Location", elsewhere.url(QStringLiteral("v1/feedback")).toEncoded()));
    EXPECT_EQ(submit(service(), report()), false);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(FeedbackServiceTest, WithoutATokenNothingIsSent)
{
    EXPECT_EQ(submit(service(std::nullopt), report()), false);
    EXPECT_EQ(submit(service(QString()), report()), false);
    QTest::qWait(20);
    EXPECT_EQ(server.requests().size(), 0);
}

TEST(FeedbackReason, RawValuesRoundTripInDeclarationOrder)
{
    QStringList raws;
    for (const FeedbackService::Reason reason : FeedbackService::Reason::allCases()) {
        raws.append(reason.rawValue());
        EXPECT_EQ(FeedbackService::Reason::fromRawValue(reason.rawValue()), reason);
        EXPECT_FALSE(reason.label().isEmpty());
    }
    EXPECT_EQ(raws, (QStringList{QStringLiteral("mistranslation"), QStringLiteral("omission"),
                                 QStringLiteral("number"), QStringLiteral("tone"),
                                 QStringLiteral("cannotEdit"), QStringLiteral("other")}));
    EXPECT_FALSE(FeedbackService::Reason::fromRawValue(u"Tone"));
    EXPECT_EQ(FeedbackService::Reason(FeedbackService::Reason::cannotEdit).label(),
              QStringLiteral("无法替换/插入译文"));
}

} // namespace
