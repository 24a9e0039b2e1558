// The Secret Service adapter against a gnome-keyring that stops answering (SIGSTOP).
#include "system/linux/LibsecretSecretStore.h"

#include "support/LogCapture.h"
#include "support/PrivateKeyringSuite.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace quenza;
using namespace std::chrono_literals;

namespace {

const QString kService = QStringLiteral(QUENZA_APP_ID);
const QString kAccount = QStringLiteral("limits-test-item");

class SecretServiceLimitsTest : public test::PrivateKeyringSuite {};

// How long one call takes, in milliseconds.
template <typename Call> qint64 timed(Call call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return timer.elapsed();
}

constexpr qint64 kLimitMs = 1000;
// Room for a loaded machine; far below the two D-Bus time-outs (50 s) of an unbounded call.
constexpr qint64 kSlackMs = 1500;

} // namespace

TEST_F(SecretServiceLimitsTest, AStoppedDaemonCostsAtMostTheLimitAndIsThenLeftAloneForAWhile)
{
    LibsecretSecretStore store({std::chrono::milliseconds(kLimitMs), 60s});
    ASSERT_TRUE(store.add(kService, kAccount, "secret"));
    ASSERT_EQ(store.read(kService, kAccount), QByteArray("secret"));

    stopKeyring();
    LogCapture log;
    std::expected<QByteArray, SecretStore::Failure> read;
    const qint64 first = timed([&] { read = store.read(kService, kAccount); });
    EXPECT_EQ(read.error(), SecretStore::Failure::failed) << "a time-out is a failure, not a missing item";
    EXPECT_GE(first, kLimitMs - 50);
    EXPECT_LT(first, kLimitMs + kSlackMs);
    ASSERT_EQ(log.texts().size(), 1);
    EXPECT_TRUE(log.texts().first().startsWith(QStringLiteral("keychain: the Secret Service did not answer")));

    // Every kind of call answers at once while the service is remembered as unavailable.
    const qint64 later = timed([&] {
        EXPECT_EQ(store.read(kService, kAccount).error(), SecretStore::Failure::failed);
        EXPECT_EQ(store.update(kService, kAccount, "new").error(), SecretStore::Failure::failed);
        EXPECT_EQ(store.add(kService, kAccount, "new").error(), SecretStore::Failure::failed);
        EXPECT_EQ(store.remove(kService, kAccount).error(), SecretStore::Failure::failed);
    });
    EXPECT_LT(later, kSlackMs);
    EXPECT_EQ(log.texts().size(), 1);

    resumeKeyring();
    LibsecretSecretStore fresh({std::chrono::milliseconds(kLimitMs), 60s});
    EXPECT_EQ(fresh.read(kService, kAccount), QByteArray("secret")) << "nothing changed while it was stopped";
    EXPECT_TRUE(fresh.remove(kService, kAccount));
}

TEST_F(SecretServiceLimitsTest, EveryCallOnAStoppedDaemonIsBoundedAndItIsAskedAgainAfterTheQuietPeriod)
{
    LibsecretSecretStore store({std::chrono::milliseconds(kLimitMs), 0ms});
    ASSERT_TRUE(store.add(kService, kAccount, "before"));
    stopKeyring();
    const QList<std::pair<const char*, std::function<bool()>>> calls{
        {"read", [&] { return store.read(kService, kAccount).error() == SecretStore::Failure::failed; }},
        {"update", [&] { return store.update(kService, kAccount, "x").error() == SecretStore::Failure::failed; }},
        {"add", [&] { return store.add(kService, kAccount, "x").error() == SecretStore::Failure::failed; }},
        {"remove", [&] { return store.remove(kService, kAccount).error() == SecretStore::Failure::failed; }},
    };
    for (const auto& [name, call] : calls) {
        bool failed = false;
        const qint64 elapsed = timed([&] { failed = call(); });
        EXPECT_TRUE(failed) << name;
        EXPECT_LT(elapsed, kLimitMs + kSlackMs) << name;
    }
    resumeKeyring();
    // The daemon still finds the add in its queue when it runs again; the store cannot take it
    // back, and the value may be either.
    const auto read = store.read(kService, kAccount);
    ASSERT_TRUE(read) << "asked again once the quiet period is over";
    EXPECT_TRUE(*read == "before" || *read == "x") << read->constData();
    EXPECT_TRUE(store.remove(kService, kAccount));
}
