#include "settings/AuthStore.h"

#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"
#include "settings/WebAuthFlow.h"
#include "support/InMemorySecretStore.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/ScopedKeychainBackend.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using test::LocalHttpServer;

namespace {

class AuthStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<AuthStore> makeStore()
    {
        return std::make_unique<AuthStore>([this] { return m_server.url(); }, m_defaults, m_network,
                                           [this](const QUrl& url) {
                                               m_opened.append(url);
                                               return m_browserAvailable;
                                           });
    }
    std::optional<QString> token() const { return KeychainStore::read(KeychainStore::sessionTokenItem); }
    std::optional<QString> storedEmail() const { return m_defaults.text(QStringLiteral("accountEmail")); }

    // Runs a sign-in to its end and returns its outcome.
    template <typename Start> std::expected<void, SignInError> await(Start start)
    {
        std::optional<std::expected<void, SignInError>> outcome;
        start([&](const std::expected<void, SignInError>& result) { outcome = result; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        return outcome.value_or(std::unexpected(SignInError(AuthFlowError::cancelled)));
    }

    QTemporaryDir m_dir;
    UserDefaults m_defaults{m_dir.path() + QStringLiteral("/preferences.json")};
    test::InMemorySecretStore m_secrets;
    test::ScopedKeychainBackend m_keychain{m_secrets};
    LocalHttpServer m_server;
    QNetworkAccessManager m_network;
    QList<QUrl> m_opened;
    bool m_browserAvailable = true;
};

TEST_F(AuthStoreTest, StartUpRestoresTheEmailOnlyWithAToken)
{
    struct Case {
        std::optional<QString> token;
        std::optional<QString> email;
        bool signedIn;
        std::optional<QString> expectedEmail;
    };
    const QList<Case> cases{
        {QStringLiteral("t"), QStringLiteral("a@b.c"), true, QStringLiteral("a@b.c")},
        {QStringLiteral("t"), std::nullopt, true, std::nullopt},
        {std::nullopt, QStringLiteral("a@b.c"), false, std::nullopt},
        {std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        KeychainStore::write(KeychainStore::sessionTokenItem, c.token);
        m_defaults.remove(QStringLiteral("accountEmail"));
        if (c.email)
            m_defaults.set(QStringLiteral("accountEmail"), *c.email);
        auto store = makeStore();
        EXPECT_EQ(store->isSignedIn(), c.signedIn) << "case " << i;
        EXPECT_EQ(store->email(), c.expectedEmail) << "case " << i;
        EXPECT_EQ(storedEmail(), c.expectedEmail) << "case " << i;
    }
}

TEST_F(AuthStoreTest, AKeychainThatCannotBeReachedAtStartUpKeepsTheEmail)
{
    KeychainStore::write(KeychainStore::sessionTokenItem, QStringLiteral("t"));
    m_defaults.set(QStringLiteral("accountEmail"), QStringLiteral("a@b.c"));
    m_secrets.failEverything = true;
    auto store = makeStore();
    EXPECT_EQ(storedEmail(), QStringLiteral("a@b.c"));
    EXPECT_EQ(store->email(), QStringLiteral("a@b.c"));

    // Once the keychain answers, the session is there as it was.
    m_secrets.failEverything = false;
    EXPECT_TRUE(store->isSignedIn());
    EXPECT_EQ(UserDefaults(m_defaults.filePath()).text(QStringLiteral("accountEmail")), QStringLiteral("a@b.c"));
}

TEST_F(AuthStoreTest, VerifyStoresTheSessionTheServiceReturns)
{
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok-1","email":"User@Example.com"})"));
    auto store = makeStore();
    QSignalSpy emailChanged(store.get(), &AuthStore::emailChanged);
    const auto outcome = await(
        [&](auto done) { store->verify(QStringLiteral("user@example.com "), QStringLiteral(" 123"), done); });
    ASSERT_TRUE(outcome.has_value());

    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].method, "POST");
    EXPECT_EQ(m_server.requests()[0].target, "/auth/email/verify");
    const QJsonObject body = QJsonDocument::fromJson(m_server.requests()[0].body).object();
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QStringLiteral("user@example.com "));
    EXPECT_EQ(body.value(QStringLiteral("code")).toString(), QStringLiteral(" 123"));

    EXPECT_EQ(token(), QStringLiteral("tok-1"));
    EXPECT_EQ(store->email(), QStringLiteral("User@Example.com"));
    EXPECT_EQ(storedEmail(), QStringLiteral("User@Example.com"));
    EXPECT_EQ(emailChanged.count(), 1);
    EXPECT_TRUE(store->isSignedIn());
}

TEST_F(AuthStoreTest, AFailedVerifyStoresNothing)
{
    m_server.enqueue(LocalHttpServer::Reply(400).body(R"({"error":"验证码错误"})"));
    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok-1"})"));
    auto store = makeStore();
    for (const QString& expected :
         {QStringLiteral("验证码错误"), QStringLiteral("登录服务响应异常，请重试。")}) {
        const auto outcome =
            await([&](auto done) { store->verify(QStringLiteral("a@b.c"), QStringLiteral("1"), done); });
        ASSERT_FALSE(outcome.has_value());
        EXPECT_EQ(outcome.error().errorDescription(), expected);
    }
    EXPECT_EQ(token(), std::nullopt);
    EXPECT_EQ(store->email(), std::nullopt);
    EXPECT_EQ(storedEmail(), std::nullopt);
}

TEST_F(AuthStoreTest, TheWebSignInReadsItsCallback)
{
    struct Case {
        QString callback;
        std::optional<QString> expectedError;
        std::optional<QString> expectedToken;
        std::optional<QString> expectedEmail;
    };
    const QString invalid = QStringLiteral("登录服务响应异常，请重试。");
    const QList<Case> cases{
        {QStringLiteral("quenza://auth?error=denied&token=t"), QStringLiteral("denied"), std::nullopt,
         std::nullopt},
        {QStringLiteral("quenza://auth?error=&token=t"), QString(), std::nullopt, std::nullopt},
        {QStringLiteral("quenza://auth?token=t"), std::nullopt, QStringLiteral("t"),
         QStringLiteral("Google")},
        {QStringLiteral("quenza://auth?error&token=t"), std::nullopt, QStringLiteral("t"),
         QStringLiteral("Google")},
        {QStringLiteral("quenza://auth?token=t&email="), std::nullopt, QStringLiteral("t"), QString()},
        {QStringLiteral("quenza://auth?token=t&email"), std::nullopt, QStringLiteral("t"),
         QStringLiteral("Google")},
        {QStringLiteral("quenza://auth?token=a%2Bb+c%20d&email=x%40y.z"), std::nullopt,
         QStringLiteral("a+b+c d"), QStringLiteral("x@y.z")},
        {QStringLiteral("quenza://auth?token=first&token=second&Email=no"), std::nullopt,
         QStringLiteral("first"), QStringLiteral("Google")},
        {QStringLiteral("quenza://auth?token="), invalid, std::nullopt, std::nullopt},
        {QStringLiteral("quenza://auth?token=t%0D%0AX-Injected:%201"), invalid, std::nullopt, std::nullopt},
        {QStringLiteral("quenza://auth?token=t%00"), invalid, std::nullopt, std::nullopt},
        {QStringLiteral("quenza://auth?token"), invalid, std::nullopt, std::nullopt},
        {QStringLiteral("quenza://auth"), invalid, std::nullopt, std::nullopt},
        {QStringLiteral("QUENZA://auth?Token=t"), invalid, std::nullopt, std::nullopt},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        KeychainStore::write(KeychainStore::sessionTokenItem, std::nullopt);
        auto store = makeStore();
        const auto outcome = await([&](auto done) {
            store->signInWithGoogle(done);
            EXPECT_TRUE(store->handleCallbackURL(QUrl(c.callback))) << "case " << i;
        });
        if (c.expectedError) {
            ASSERT_FALSE(outcome.has_value()) << "case " << i;
            EXPECT_EQ(outcome.error().errorDescription(), *c.expectedError) << "case " << i;
        } else {
            EXPECT_TRUE(outcome.has_value()) << "case " << i;
        }
        EXPECT_EQ(token(), c.expectedToken) << "case " << i;
        EXPECT_EQ(store->email(), c.expectedEmail) << "case " << i;
        EXPECT_EQ(storedEmail(), c.expectedEmail) << "case " << i;
        EXPECT_EQ(store->webAuthFlow(), nullptr) << "case " << i;
    }
    EXPECT_EQ(m_opened.first(), m_server.url(QStringLiteral("auth/google/start")));
    EXPECT_TRUE(m_server.requests().isEmpty()) << "the page goes to the browser, not to our client";
}

TEST_F(AuthStoreTest, CallbacksAreTakenOnlyWhileAWebSignInWaits)
{
    auto store = makeStore();
    EXPECT_FALSE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=forged"))));
    EXPECT_EQ(token(), std::nullopt);

    std::optional<std::expected<void, SignInError>> outcome;
    store->signInWithGoogle([&](const auto& result) { outcome = result; });
    EXPECT_FALSE(store->handleCallbackURL(QUrl(QStringLiteral("https://auth?token=other-scheme"))));
    EXPECT_FALSE(outcome.has_value()) << "still waiting";
    EXPECT_TRUE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=real"))));
    ASSERT_TRUE(outcome && outcome->has_value());
    EXPECT_FALSE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=late"))));
    EXPECT_EQ(token(), QStringLiteral("real"));
}

TEST_F(AuthStoreTest, ALaterSignInEndsTheWaitingOneAsCancelled)
{
    auto store = makeStore();
    std::optional<std::expected<void, SignInError>> first;
    std::optional<std::expected<void, SignInError>> second;
    store->signInWithGoogle([&](const auto& result) { first = result; });
    store->signInWithGoogle([&](const auto& result) { second = result; });
    ASSERT_TRUE(first.has_value());
    ASSERT_FALSE(first->has_value());
    EXPECT_EQ(first->error(), SignInError(AuthFlowError::cancelled));
    EXPECT_EQ(first->error().errorDescription(), QStringLiteral("已取消登录。"));
    EXPECT_FALSE(second.has_value());

    EXPECT_TRUE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=t&email=e"))));
    ASSERT_TRUE(second && second->has_value());
    EXPECT_EQ(store->email(), QStringLiteral("e"));
    EXPECT_EQ(m_opened.size(), 2);
}

TEST_F(AuthStoreTest, CancellingEndsTheWaitingSignInAndItsCallbackIsIgnored)
{
    auto store = makeStore();
    std::optional<std::expected<void, SignInError>> outcome;
    store->signInWithGoogle([&](const auto& result) { outcome = result; });
    store->cancelWebSignIn();
    ASSERT_TRUE(outcome.has_value());
    ASSERT_FALSE(outcome->has_value());
    EXPECT_EQ(outcome->error().errorDescription(), QStringLiteral("已取消登录。"));
    EXPECT_EQ(store->webAuthFlow(), nullptr);
    EXPECT_FALSE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=late"))));
    EXPECT_EQ(token(), std::nullopt);

    outcome.reset();
    store->cancelWebSignIn();
    EXPECT_FALSE(outcome.has_value()) << "a flow ends once";
}

TEST_F(AuthStoreTest, NoBrowserMeansTheSignInCannotStart)
{
    m_browserAvailable = false;
    auto store = makeStore();
    const auto outcome = await([&](auto done) { store->signInWithGoogle(done); });
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().errorDescription(), QStringLiteral("无法打开登录页面。"));
    EXPECT_EQ(store->webAuthFlow(), nullptr);
    EXPECT_FALSE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=t"))));
}

TEST_F(AuthStoreTest, SignOutEndsTheSessionLocally)
{
    KeychainStore::write(KeychainStore::sessionTokenItem, QStringLiteral("t"));
    m_defaults.set(QStringLiteral("accountEmail"), QStringLiteral("a@b.c"));
    auto store = makeStore();
    QSignalSpy emailChanged(store.get(), &AuthStore::emailChanged);
    store->signOut();
    EXPECT_FALSE(store->isSignedIn());
    EXPECT_EQ(token(), std::nullopt);
    EXPECT_EQ(store->email(), std::nullopt);
    EXPECT_EQ(storedEmail(), std::nullopt);
    EXPECT_EQ(emailChanged.count(), 1);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// Every other part asks the store for the token at each request; a keychain that stalls after
// the first read must not sign the user out.
TEST_F(AuthStoreTest, TheSessionTokenIsKeptOnceReadAndFollowsSignInAndSignOut)
{
    KeychainStore::write(KeychainStore::sessionTokenItem, QStringLiteral("tok-0"));
    auto store = makeStore();
    m_secrets.failEverything = true;
    EXPECT_EQ(store->sessionToken(), QStringLiteral("tok-0"));
    EXPECT_EQ(store->session(), AuthStore::Session::signedIn);

    store->signOut();
    EXPECT_EQ(store->session(), AuthStore::Session::signedOut)
        << "the user asked, whatever the keychain says";
    m_secrets.failEverything = false;
    EXPECT_EQ(store->sessionToken(), std::nullopt);

    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok-1","email":"a@b.c"})"));
    ASSERT_TRUE(await([&](auto done) { store->verify(QStringLiteral("a@b.c"), QStringLiteral("1"), done); }));
    m_secrets.failEverything = true;
    EXPECT_EQ(store->sessionToken(), QStringLiteral("tok-1"));
}

TEST_F(AuthStoreTest, ATokenNotReadAtStartIsUnknownAndAskedForAgainUntilTheKeychainAnswers)
{
    KeychainStore::write(KeychainStore::sessionTokenItem, QStringLiteral("t"));
    m_secrets.failEverything = true;
    auto store = makeStore();
    EXPECT_EQ(store->session(), AuthStore::Session::unknown);
    EXPECT_EQ(store->sessionToken(), std::nullopt);
    EXPECT_FALSE(store->isSignedIn());
    m_secrets.failEverything = false;
    EXPECT_EQ(store->session(), AuthStore::Session::signedIn);
    EXPECT_EQ(store->sessionToken(), QStringLiteral("t"));
}

// The keychain is what keeps the session: a sign-in it did not take has not happened.
TEST_F(AuthStoreTest, ASignInWhoseTokenTheKeychainDoesNotTakeFailsAndStoresNothing)
{
    auto store = makeStore();
    QSignalSpy emailChanged(store.get(), &AuthStore::emailChanged);
    m_secrets.failEverything = true;
    const QString expected = QStringLiteral("登录未能保存：系统钥匙串没有响应，请稍后重试。");

    m_server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok-1","email":"a@b.c"})"));
    const auto verified =
        await([&](auto done) { store->verify(QStringLiteral("a@b.c"), QStringLiteral("1"), done); });
    ASSERT_FALSE(verified.has_value());
    EXPECT_EQ(verified.error(), SignInError(AuthFlowError::sessionNotStored));
    EXPECT_EQ(verified.error().errorDescription(), expected);

    const auto web = await([&](auto done) {
        store->signInWithGoogle(done);
        EXPECT_TRUE(store->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=web&email=w%40b.c"))));
    });
    ASSERT_FALSE(web.has_value());
    EXPECT_EQ(web.error().errorDescription(), expected);

    EXPECT_FALSE(store->isSignedIn());
    EXPECT_EQ(store->email(), std::nullopt);
    EXPECT_EQ(storedEmail(), std::nullopt);
    EXPECT_EQ(emailChanged.count(), 0);
    m_secrets.failEverything = false;
    EXPECT_EQ(token(), std::nullopt);
}

TEST_F(AuthStoreTest, ADestroyedStoreRunsNoCompletion)
{
    m_server.enqueue(LocalHttpServer::Reply::silent());
    bool called = false;
    {
        auto store = makeStore();
        store->verify(QStringLiteral("a@b.c"), QStringLiteral("1"), [&](const auto&) { called = true; });
        ASSERT_TRUE(m_server.waitForRequests(1));
    }
    QTest::qWait(20);
    EXPECT_FALSE(called);
}

} // namespace

namespace {

TEST_F(AuthStoreTest, TheCodeMailIsAskedForInTheInterfaceLanguageInUse)
{
    struct Case {
        std::optional<QString> translation;
        QString lang;
    };
    const QList<Case> cases{
        {std::nullopt, QStringLiteral("zh-Hans")},
        {QStringLiteral("ja"), QStringLiteral("ja")},
        {QStringLiteral("zh_TW"), QStringLiteral("zh-Hant")},
        {QStringLiteral("en"), QStringLiteral("en")},
    };
    auto store = makeStore();
    for (const Case& c : cases) {
        std::optional<test::ScopedInterfaceLanguage> language;
        if (c.translation) {
            language.emplace(*c.translation);
            ASSERT_TRUE(language->installed());
        }
        m_server.enqueue(LocalHttpServer::Reply(200).body("{}"));
        std::optional<std::expected<void, AuthError>> outcome;
        store->startEmail(QStringLiteral(" a@b.c"), [&](const auto& result) { outcome = result; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        EXPECT_TRUE(outcome->has_value());
        const QJsonObject body = QJsonDocument::fromJson(m_server.requests().last().body).object();
        EXPECT_EQ(m_server.requests().last().target, "/auth/email/start");
        EXPECT_EQ(body.value(QStringLiteral("lang")).toString(), c.lang);
        EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QStringLiteral(" a@b.c")) << "sent as given";
    }
    EXPECT_FALSE(store->isSignedIn());
}

} // namespace
