// KeychainStore against the session's real Secret Service (gnome-keyring, unlocked).
#include "settings/KeychainStore.h"
#include "support/ScopedKeychainBackend.h"
#include "system/SecretStore.h"
#include "system/linux/LibsecretSecretStore.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

const QString kService = QStringLiteral(QUENZA_APP_ID);
const QString kItem = QStringLiteral("keychain-test-item");

// How many Secret Service items carry this service and account, as another client sees them.
int itemsOnTheBus(const QString& account)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("service"), kService,
                QStringLiteral("account"), account});
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput())
        .count(QStringLiteral("secret = "));
}

class KeychainStoreTest : public ::testing::Test {
protected:
    void SetUp() override { KeychainStore::write(kItem, std::nullopt); }
    void TearDown() override { KeychainStore::write(kItem, std::nullopt); }

    LibsecretSecretStore desktopStore;
    test::ScopedKeychainBackend keychain{desktopStore};
};

TEST(KeychainStoreWithoutAStore, EveryCallFailsQuietlyUntilTheProgramHandsOneIn)
{
    EXPECT_EQ(KeychainStore::lookup(kItem).error(), SecretStore::Failure::failed);
    EXPECT_EQ(KeychainStore::write(kItem, QStringLiteral("kept nowhere")).error(),
              SecretStore::Failure::failed);
    EXPECT_EQ(KeychainStore::read(kItem), std::nullopt);
    EXPECT_EQ(KeychainStore::write(kItem, std::nullopt).error(), SecretStore::Failure::failed);
    EXPECT_EQ(itemsOnTheBus(kItem), 0);
}

TEST_F(KeychainStoreTest, ANeverWrittenItemReadsAsNone)
{
    EXPECT_EQ(KeychainStore::read(QStringLiteral("never-written")), std::nullopt);
}

TEST_F(KeychainStoreTest, WriteAddsThenReplacesInPlace)
{
    EXPECT_TRUE(KeychainStore::write(kItem, QStringLiteral("first")));
    EXPECT_EQ(KeychainStore::read(kItem), QStringLiteral("first"));
    EXPECT_TRUE(KeychainStore::write(kItem, QStringLiteral("セカンド \"2\"")));
    EXPECT_EQ(KeychainStore::read(kItem), QStringLiteral("セカンド \"2\""));
    EXPECT_EQ(itemsOnTheBus(kItem), 1);
}

TEST_F(KeychainStoreTest, WritingNothingOrTheEmptyTextDeletes)
{
    for (const std::optional<QString>& nothing :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        KeychainStore::write(kItem, QStringLiteral("secret"));
        EXPECT_TRUE(KeychainStore::write(kItem, nothing));
        EXPECT_EQ(KeychainStore::read(kItem), std::nullopt);
        EXPECT_EQ(itemsOnTheBus(kItem), 0);
    }
    EXPECT_TRUE(KeychainStore::write(kItem, std::nullopt)) << "deleting a missing item succeeds";
}

TEST_F(KeychainStoreTest, WhitespaceIsKeptAsTyped)
{
    KeychainStore::write(kItem, QStringLiteral("  "));
    EXPECT_EQ(KeychainStore::read(kItem), QStringLiteral("  "));
}

TEST_F(KeychainStoreTest, BytesThatAreNotUtf8ReadAsNone)
{
    ASSERT_TRUE(desktopStore.add(kService, kItem, QByteArray("\xc3\x28\xff", 3)));
    EXPECT_EQ(KeychainStore::read(kItem), std::nullopt);
}

TEST(LibsecretSecretStore, ReportsMissingItemsAsNotFound)
{
    LibsecretSecretStore store;
    const QString account = QStringLiteral("libsecret-missing");
    EXPECT_EQ(store.read(kService, account).error(), SecretStore::Failure::notFound);
    EXPECT_EQ(store.update(kService, account, "x").error(), SecretStore::Failure::notFound);
    EXPECT_EQ(store.remove(kService, account).error(), SecretStore::Failure::notFound);
    EXPECT_EQ(itemsOnTheBus(account), 0) << "a failed update adds nothing";
}

TEST(LibsecretSecretStore, ItemsOfOtherServicesAreSeparate)
{
    LibsecretSecretStore store;
    const QString account = QStringLiteral("libsecret-shared-name");
    ASSERT_TRUE(store.add(kService, account, "ours"));
    ASSERT_TRUE(store.add(QStringLiteral("other.service"), account, "theirs"));
    EXPECT_EQ(store.read(kService, account).value(), "ours");
    EXPECT_TRUE(store.remove(kService, account));
    EXPECT_EQ(store.read(QStringLiteral("other.service"), account).value(), "theirs");
    EXPECT_TRUE(store.remove(QStringLiteral("other.service"), account));
}

} // namespace
