#include "settings/BillingStore.h"

#include "support/LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using test::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

const QByteArray kPro =
    R"({"plan":"pro","status":"active","used":250,"quota":1000,"periodEnd":1735732800000})";
const QByteArray kFree = R"({"plan":"free","status":"active","used":3,"quota":20})";

class BillingStoreTest : public ::testing::Test {
protected:
    BillingStoreTest()
        : m_store([this] { return m_server.url(); }, [this] { return m_token; }, m_network,
                  [this](const QUrl& url) {
                      m_opened.append(url);
                      return true;
                  })
    {
    }

    // Runs one operation to its end.
    template <typename Operation> void await(Operation operation)
    {
        bool done = false;
        operation([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    }

    LocalHttpServer m_server;
    QNetworkAccessManager m_network;
    std::optional<QString> m_token = QStringLiteral("tok");
    QList<QUrl> m_opened;
    BillingStore m_store;
};

TEST_F(BillingStoreTest, ARefreshFetchesTheStatusWithTheToken)
{
    m_server.enqueue(LocalHttpServer::Reply(200).body(kPro));
    QSignalSpy loading(&m_store, &BillingStore::loadingChanged);
    await([&](auto done) { m_store.refresh(done); });

    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(m_server.requests()[0].target, "/billing/status");
    EXPECT_EQ(m_server.requests()[0].header("Authorization"), "Bearer tok");
    ASSERT_TRUE(m_store.status().has_value());
    EXPECT_EQ(m_store.status()->plan, QStringLiteral("pro"));
    EXPECT_EQ(m_store.status()->periodEnd, 1735732800000);
    EXPECT_FALSE(m_store.loading());
    EXPECT_EQ(loading.count(), 2) << "on while the request ran, off afterwards";
    EXPECT_EQ(m_store.errorText(), std::nullopt);
}

TEST_F(BillingStoreTest, AFailedRefreshKeepsTheLastStatusAndSetsTheError)
{
    m_server.enqueue(LocalHttpServer::Reply(200).body(kPro));
    m_server.enqueue(LocalHttpServer::Reply(500).body("<html>oops</html>"));
    await([&](auto done) { m_store.refresh(done); });
    const auto before = m_store.status();
    await([&](auto done) { m_store.refresh(done); });
    EXPECT_EQ(m_store.status(), before);
    EXPECT_EQ(m_store.errorText(), QStringLiteral("登录服务返回错误 (HTTP 500)。"));
    EXPECT_FALSE(m_store.loading());

    m_server.enqueue(LocalHttpServer::Reply(200).body(kFree));
    QSignalSpy error(&m_store, &BillingStore::errorTextChanged);
    await([&](auto done) { m_store.refresh(done); });
    EXPECT_EQ(m_store.errorText(), std::nullopt) << "the next attempt clears it";
    EXPECT_EQ(m_store.status()->plan, QStringLiteral("free"));
}

TEST_F(BillingStoreTest, WithoutATokenNothingIsAskedAndTheStatusGoes)
{
    m_server.enqueue(LocalHttpServer::Reply(200).body(kPro));
    m_server.enqueue(LocalHttpServer::Reply(401).body(R"({"error":"会话已过期"})"));
    await([&](auto done) { m_store.refresh(done); });
    await([&](auto done) { m_store.refresh(done); });
    ASSERT_EQ(m_store.errorText(), QStringLiteral("会话已过期"));

    for (const std::optional<QString>& noToken :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        m_token = noToken;
        await([&](auto done) { m_store.refresh(done); });
        EXPECT_EQ(m_store.status(), std::nullopt);
        EXPECT_EQ(m_store.errorText(), QStringLiteral("会话已过期")) << "an earlier error stays";
        await([&](auto done) { m_store.openCheckout(done); });
        await([&](auto done) { m_store.openPortal(done); });
        EXPECT_EQ(m_store.errorText(), QStringLiteral("会话已过期"));
    }
    EXPECT_EQ(m_server.requests().size(), 2);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(BillingStoreTest, OverlappingRefreshesApplyTheirResultsInFinishingOrder)
{
    m_server.enqueue(LocalHttpServer::Reply(200)
                         .header("Content-Type", "application/json")
                         .piece("{")
                         .pause(300ms)
                         .piece(kFree.mid(1)));
    m_server.enqueue(LocalHttpServer::Reply(200).body(kPro));
    bool slowDone = false;
    bool fastDone = false;
    m_store.refresh([&] { slowDone = true; });
    ASSERT_TRUE(m_server.waitForRequests(1));
    m_store.refresh([&] { fastDone = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fastDone; }, 5000));
    EXPECT_FALSE(slowDone);
    EXPECT_EQ(m_store.status()->plan, QStringLiteral("pro"));
    EXPECT_FALSE(m_store.loading()) << "the first refresh to end turns loading off";
    ASSERT_TRUE(QTest::qWaitFor([&] { return slowDone; }, 5000));
    EXPECT_EQ(m_store.status()->plan, QStringLiteral("free"));
}

TEST_F(BillingStoreTest, CheckoutAndPortalOpenTheReturnedPage)
{
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":"https://pay.example/checkout/1"})"));
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":"https://pay.example/portal/2"})"));
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":""})"));
    await([&](auto done) { m_store.openCheckout(done); });
    await([&](auto done) { m_store.openPortal(done); });
    EXPECT_EQ(m_opened, (QList<QUrl>{QUrl(QStringLiteral("https://pay.example/checkout/1")),
                                     QUrl(QStringLiteral("https://pay.example/portal/2"))}));
    EXPECT_EQ(m_server.requests()[0].target, "/billing/checkout");
    EXPECT_EQ(m_server.requests()[1].target, "/billing/portal");
    EXPECT_EQ(m_server.requests()[1].method, "POST");
    EXPECT_EQ(m_server.requests()[1].header("Authorization"), "Bearer tok");

    QSignalSpy loading(&m_store, &BillingStore::loadingChanged);
    await([&](auto done) { m_store.openCheckout(done); });
    EXPECT_EQ(m_store.errorText(), QStringLiteral("登录服务响应异常，请重试。"));
    EXPECT_EQ(m_opened.size(), 2);
    EXPECT_EQ(loading.count(), 0) << "pages never touch the loading flag";
}

TEST_F(BillingStoreTest, OnlyWebPagesAreHandedToTheDesktop)
{
    // The reply names what the desktop opens: a local file or another program's scheme is refused.
    for (const char* url :
         {"file:///tmp/run-me.desktop", "quenza://auth?token=forged", "smb://host/share", "mailto:a@b.c"}) {
        SCOPED_TRACE(url);
        m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":")" + QByteArray(url) + R"("})"));
        await([&](auto done) { m_store.openPortal(done); });
        EXPECT_TRUE(m_opened.isEmpty());
        EXPECT_EQ(m_store.errorText(), QStringLiteral("登录服务响应异常，请重试。"));
    }
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":"HTTP://pay.example/portal"})"));
    await([&](auto done) { m_store.openPortal(done); });
    EXPECT_EQ(m_opened, (QList<QUrl>{QUrl(QStringLiteral("http://pay.example/portal"))}));
    EXPECT_EQ(m_store.errorText(), std::nullopt);
}

TEST_F(BillingStoreTest, ARefusedConnectionIsANetworkError)
{
    BillingStore store(
        [] { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::refusingPort())); },
        [] { return QStringLiteral("tok"); }, m_network, {});
    bool done = false;
    store.refresh([&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    ASSERT_TRUE(store.errorText().has_value());
    EXPECT_TRUE(store.errorText()->startsWith(QStringLiteral("网络错误：")))
        << store.errorText()->toStdString();
}

} // namespace
