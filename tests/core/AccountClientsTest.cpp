#include "core/AuthService.h"
#include "core/BillingService.h"
#include "support/CorePrinters.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/ScopedInterfaceLanguage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quenza::AuthError;
using quenza::AuthService;
using quenza::AuthSession;
using quenza::BillingService;
using quenza::BillingStatus;
using quenza::NetworkCall;
using quenza::test::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

namespace {

// Runs one client call to its end and gives its result.
template <typename T, typename Start> std::expected<T, AuthError> await(Start&& start)
{
    std::optional<std::expected<T, AuthError>> result;
    std::unique_ptr<NetworkCall> call = start([&](const std::expected<T, AuthError>& r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    return result.value_or(std::unexpected(AuthError::invalidResponse()));
}

QJsonObject jsonBody(const LocalHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

class AccountClientsTest : public ::testing::Test {
protected:
    AuthService auth(const QString& language = QStringLiteral("ja")) const
    {
        return AuthService(server.url(QStringLiteral("base")), network, language, 200ms);
    }
    BillingService billing() const
    {
        return BillingService(server.url(QStringLiteral("base/")), network, 200ms);
    }

    std::expected<void, AuthError> startEmail(const AuthService& service, const QString& email)
    {
        return await<void>([&](auto done) { return service.startEmail(email, done); });
    }
    std::expected<AuthSession, AuthError> verify(const QString& email, const QString& code)
    {
        return await<AuthSession>([&](auto done) { return auth().verify(email, code, done); });
    }
    std::expected<BillingStatus, AuthError> status(const QString& token)
    {
        return await<BillingStatus>([&](auto done) { return billing().status(token, done); });
    }
    std::expected<QUrl, AuthError> checkout(const QString& token)
    {
        return await<QUrl>([&](auto done) { return billing().checkoutURL(token, done); });
    }
    std::expected<QUrl, AuthError> portal(const QString& token)
    {
        return await<QUrl>([&](auto done) { return billing().portalURL(token, done); });
    }

    mutable QNetworkAccessManager network;
    LocalHttpServer server;
};

TEST_F(AccountClientsTest, SignInRequests)
{
    server.enqueue(Reply(204));
    EXPECT_TRUE(startEmail(auth(), QStringLiteral(" A@Example.com ")).has_value());
    server.enqueue(Reply(200).body("not even JSON"));
    EXPECT_TRUE(startEmail(auth(QString()), QStringLiteral("b@example.com")).has_value());
    server.enqueue(Reply(200).body(R"({"token":"tk","email":"a@example.com","extra":1})"));
    EXPECT_EQ(verify(QStringLiteral("a@example.com"), QStringLiteral("012345")),
              (AuthSession{QStringLiteral("tk"), QStringLiteral("a@example.com")}));

    ASSERT_EQ(server.requests().size(), 3);
    const QList<QJsonObject> bodies{
        {{QStringLiteral("email"), QStringLiteral(" A@Example.com ")},
         {QStringLiteral("lang"), QStringLiteral("ja")}},
        {{QStringLiteral("email"), QStringLiteral("b@example.com")},
         {QStringLiteral("lang"), QStringLiteral("en")}},
        {{QStringLiteral("email"), QStringLiteral("a@example.com")},
         {QStringLiteral("code"), QStringLiteral("012345")}},
    };
    const QList<QByteArray> paths{"/base/auth/email/start", "/base/auth/email/start",
                                  "/base/auth/email/verify"};
    for (qsizetype i = 0; i < 3; ++i) {
        const LocalHttpServer::Request& request = server.requests()[i];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, paths[i]);
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_FALSE(request.hasHeader("Authorization"));
        EXPECT_EQ(jsonBody(request), bodies[i]);
    }
}

TEST_F(AccountClientsTest, BillingRequests)
{
    server.enqueue(Reply(200).body(
        R"({"plan":"pro","status":"active","used":12,"quota":500,"periodEnd":1767225600000})"));
    EXPECT_EQ(status(QStringLiteral("tok")),
              (BillingStatus{QStringLiteral("pro"), QStringLiteral("active"), 12, 500, 1767225600000}));
    server.enqueue(Reply(200).body(R"({"url":"https://pay.example.com/c/1"})"));
    EXPECT_EQ(checkout(QString()), QUrl(QStringLiteral("https://pay.example.com/c/1")));
    server.enqueue(Reply(200).body(R"({"url":"https://pay.example.com/p"})"));
    EXPECT_EQ(portal(QStringLiteral("tok")), QUrl(QStringLiteral("https://pay.example.com/p")));

    ASSERT_EQ(server.requests().size(), 3);
    const QList<QPair<QByteArray, QByteArray>> forms{{"GET", "/base/billing/status"},
                                                     {"POST", "/base/billing/checkout"},
                                                     {"POST", "/base/billing/portal"}};
    const QList<QByteArray> authorizations{"Bearer tok", "Bearer", "Bearer tok"};
    for (qsizetype i = 0; i < 3; ++i) {
        const LocalHttpServer::Request& request = server.requests()[i];
        EXPECT_EQ(request.method, forms[i].first);
        EXPECT_EQ(request.target, forms[i].second);
        EXPECT_EQ(request.header("Authorization"), authorizations[i]) << i;
        EXPECT_FALSE(request.hasHeader("Content-Type")) << i;
        EXPECT_TRUE(request.body.isEmpty()) << i;
        // A POST without a body still states its length: some front ends refuse it otherwise.
        EXPECT_EQ(request.header("Content-Length"), forms[i].first == "POST" ? QByteArray("0") : QByteArray())
            << i;
    }
}

TEST_F(AccountClientsTest, ReplyShapes)
{
    const auto invalid = std::unexpected(AuthError::invalidResponse());
    server.enqueue(Reply(200).body(R"({"token":"tk"})"));
    EXPECT_EQ(verify(QStringLiteral("a"), QStringLiteral("1")), invalid) << "verify without email";

    struct StatusCase {
        const char* body;
        std::expected<BillingStatus, AuthError> result;
    };
    const BillingStatus free{QStringLiteral("free"), QStringLiteral("ok"), 1, 2, std::nullopt};
    const QList<StatusCase> statusCases{
        {R"({"plan":"free","status":"ok","used":1,"quota":2})", free},
        {R"({"plan":"free","status":"ok","used":1,"quota":2,"periodEnd":null})", free},
        {R"({"plan":"free","status":"ok","used":1})", invalid},
        {R"({"plan":"free","status":"ok","used":1.5,"quota":2})", invalid},
        {R"({"plan":"free","status":"ok","used":1,"quota":2,"periodEnd":"soon"})", invalid},
        {R"({"plan":1,"status":"ok","used":1,"quota":2})", invalid},
        {"[]", invalid},
    };
    for (const StatusCase& c : statusCases) {
        server.enqueue(Reply(200).body(c.body));
        EXPECT_EQ(status(QStringLiteral("t")), c.result) << c.body;
    }
    for (const char* body : {R"({"url":""})", R"({"url":5})", R"({})", R"({"url":"http://exa mple.com"})"}) {
        server.enqueue(Reply(200).body(body));
        EXPECT_EQ(checkout(QStringLiteral("t")), std::unexpected(AuthError::invalidResponse())) << body;
    }
}

TEST_F(AccountClientsTest, FailuresAndTheirMessages)
{
    struct Case {
        const char* name;
        Reply reply;
        AuthError error;
        QString message;
    };
    const QList<Case> cases{
        {"service message", Reply(400).body(R"({"error":"验证码错误"})"),
         AuthError::http(400, QStringLiteral("验证码错误")), QStringLiteral("验证码错误")},
        {"empty service message", Reply(400).body(R"({"error":""})"), AuthError::http(400, QString()),
         QString()},
        {"a non-string member spoils the message", Reply(400).body(R"({"error":"x","retry":3})"),
         AuthError::http(400, std::nullopt), QStringLiteral("登录服务返回错误 (HTTP 400)。")},
        {"HTML body", Reply(500).body("<html><body>oops</body></html>"), AuthError::http(500, std::nullopt),
         QStringLiteral("登录服务返回错误 (HTTP 500)。")},
        {"error of the wrong type", Reply(403).body(R"({"message":"x"})"), AuthError::http(403, std::nullopt),
         QStringLiteral("登录服务返回错误 (HTTP 403)。")},
    };
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        const auto result = verify(QStringLiteral("a"), QStringLiteral("1"));
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
        EXPECT_EQ(result.error().errorDescription(), c.message) << c.name;
    }

    // Network failures say in words of their own what went wrong; there is no retry.
    const AuthService refused(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::refusingPort())), network,
        QStringLiteral("ja"));
    const auto refusal = startEmail(refused, QStringLiteral("a"));
    ASSERT_FALSE(refusal.has_value());
    EXPECT_EQ(refusal.error().kind(), AuthError::Kind::network);
    EXPECT_EQ(refusal.error().errorDescription(), QStringLiteral("网络错误：服务器拒绝了连接。"));

    const qsizetype before = server.requests().size();
    server.enqueue(Reply::silent());
    const auto silence = status(QStringLiteral("t"));
    ASSERT_FALSE(silence.has_value());
    EXPECT_EQ(silence.error().kind(), AuthError::Kind::network);
    EXPECT_EQ(server.requests().size(), before + 1);
}

TEST(AuthError, MessagesAreTranslated)
{
    EXPECT_EQ(AuthError::invalidResponse().errorDescription(), QStringLiteral("登录服务响应异常，请重试。"));
    const quenza::test::ScopedInterfaceLanguage language(QStringLiteral("ja"));
    ASSERT_TRUE(language.installed());
    EXPECT_EQ(AuthError::http(401, std::nullopt).errorDescription(),
              QStringLiteral("ログインサービスがエラーを返しました (HTTP 401)。"));
    EXPECT_EQ(AuthError::http(401, QStringLiteral("原文")).errorDescription(), QStringLiteral("原文"));
}

TEST_F(AccountClientsTest, TheCallbackMayDropItsOwnHandle)
{
    server.enqueue(Reply(200).body(R"({"plan":"pro","status":"ok","used":1,"quota":2})"));
    std::unique_ptr<NetworkCall> call;
    QString seen;
    const QString owned(64, u'x'); // a capture large enough to live beside the callback, not inside it
    call = billing().status(QStringLiteral("t"), [&call, &seen, owned](const auto&) {
        call.reset();
        seen = owned;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !call; }, 5000));
    EXPECT_EQ(seen, owned);
}

} // namespace
