// The sign-in window and the settings window's key field against the session's real Secret
// Service (gnome-keyring) and a local account server.
#include "ViewsFixture.h"
#include "settings/views/LoginView.h"
#include "settings/views/LoginWindow.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/SignInForm.h"
#include "settings/views/TranslationSettingsTab.h"
#include "support/FakeWindowSystem.h"
#include "system/linux/LibsecretSecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using Stage = SignInForm::Stage;

namespace {

// The secret of an item as another client of the Secret Service reads it; empty when none.
QString secretOnTheBus(const QString& item)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"),
                                               QStringLiteral(QUENZA_APP_ID), QStringLiteral("account"), item});
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class AccountKeyringTest : public ::testing::Test {
protected:
    LibsecretSecretStore keyring;
    ViewsFixture f{&keyring};
    test::FakeWindowSystem windows;
};

TEST_F(AccountKeyringTest, AnEmailCodeTypedIntoTheWindowSignsInAndClosesIt)
{
    LoginWindowController login(*f.auth, windows.ports());
    login.show();
    SignInForm* form = login.view()->form();
    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    QTest::keyClicks(form->emailField(), QStringLiteral(" user@example.com"));
    QTest::keyClick(form->emailField(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->stage() == Stage::code && !form->isBusy(); }, 5000));

    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"keyring-token-1","email":"user@example.com"})"));
    QTest::keyClicks(form->codeField(), QStringLiteral("a1b2c3"));
    QTest::keyClick(form->codeField(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !login.isVisible(); }, 5000));

    ASSERT_EQ(f.server.requests().size(), 2);
    const QJsonObject verify = QJsonDocument::fromJson(f.server.requests()[1].body).object();
    EXPECT_EQ(verify.value(QStringLiteral("email")).toString(), QStringLiteral("user@example.com"));
    EXPECT_EQ(verify.value(QStringLiteral("code")).toString(), QStringLiteral("a1b2c3"));
    EXPECT_TRUE(f.auth->isSignedIn());
    EXPECT_EQ(secretOnTheBus(KeychainStore::sessionTokenItem), QStringLiteral("keyring-token-1"));
    EXPECT_EQ(f.defaults.text(QStringLiteral("accountEmail")), QStringLiteral("user@example.com"));
}

TEST_F(AccountKeyringTest, AWebSignInCallbackThroughTheSessionSignsInAndClosesTheWindow)
{
    LoginWindowController login(*f.auth, windows.ports());
    login.show();
    QTest::mouseClick(login.view()->form()->googleButton(), Qt::LeftButton);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(f.auth->handleCallbackURL(
        QUrl(QStringLiteral("quenza://auth/callback?token=keyring-web-token&email=web%40example.com"))));
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(secretOnTheBus(KeychainStore::sessionTokenItem), QStringLiteral("keyring-web-token"));
    EXPECT_EQ(f.auth->email(), QStringLiteral("web@example.com"));
}

TEST_F(AccountKeyringTest, TheKeyFieldWritesAndClearsTheKeychainItem)
{
    SettingsWindowController settings(f.stores(), f.desktop());
    settings.show();
    TranslationSettingsTab& tab = *settings.view()->translationTab();
    const int custom = tab.backendPicker()->findData(true);
    tab.backendPicker()->setCurrentIndex(custom);
    emit tab.backendPicker()->activated(custom);
    QLineEdit* key = tab.apiKeyField();
    ASSERT_TRUE(key->isVisibleTo(&tab));
    QTest::keyClicks(key, QStringLiteral("sk-local"));
    EXPECT_EQ(secretOnTheBus(KeychainStore::byoApiKeyItem), QStringLiteral("sk-local"));
    EXPECT_EQ(f.defaults.value(QStringLiteral("byoApiKey")), std::nullopt) << "never in the preferences file";

    key->selectAll();
    QTest::keyClick(key, Qt::Key_Backspace);
    EXPECT_EQ(f.settings.byoApiKey(), QString());
    EXPECT_EQ(secretOnTheBus(KeychainStore::byoApiKeyItem), QString());
    EXPECT_EQ(KeychainStore::read(KeychainStore::byoApiKeyItem), std::nullopt);
}

} // namespace
