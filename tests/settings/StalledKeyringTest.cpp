// The account and the custom key against a gnome-keyring of its own that stops answering
// (SIGSTOP), as the user meets it: the sign-in window, the key field and the session token.
#include "ViewsFixture.h"
#include "settings/views/LoginView.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/SignInForm.h"
#include "settings/views/TranslationSettingsTab.h"
#include "support/FakeWindowSystem.h"
#include "support/PrivateKeyringSuite.h"
#include "system/linux/LibsecretSecretStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;

namespace {

class StalledKeyringTest : public PrivateKeyringSuite {
protected:
    void SetUp() override
    {
        PrivateKeyringSuite::SetUp();
        if (IsSkipped())
            return;
        // Short calls, and no quiet period: the keychain is asked again as soon as it runs.
        m_store = std::make_unique<LibsecretSecretStore>(LibsecretSecretStore::Limits{300ms, 0ms});
        m_fixture = std::make_unique<ViewsFixture>(m_store.get());
    }
    void TearDown() override
    {
        PrivateKeyringSuite::TearDown();
        m_fixture.reset();
    }
    ViewsFixture& f() { return *m_fixture; }

    std::unique_ptr<LibsecretSecretStore> m_store;
    std::unique_ptr<ViewsFixture> m_fixture;
    FakeWindowSystem windows;
};

TEST_F(StalledKeyringTest, ASignInTheKeychainDoesNotTakeKeepsTheWindowOpenWithTheError)
{
    LoginWindowController login(*f().auth, windows.ports());
    login.show();
    SignInForm* form = login.view()->form();
    stopKeyring();
    QTest::mouseClick(form->googleButton(), Qt::LeftButton);
    EXPECT_TRUE(
        f().auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=stalled&email=a%40b.c"))));
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(form->isBusy());
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("登录未能保存：系统钥匙串没有响应，请稍后重试。"));
    EXPECT_FALSE(f().auth->isSignedIn());
    EXPECT_FALSE(f().auth->email().has_value());
    EXPECT_EQ(f().defaults.text(QStringLiteral("accountEmail")), std::nullopt);
}

TEST_F(StalledKeyringTest, ASessionReadBeforeTheKeychainStallsStaysSignedIn)
{
    f().signIn(QStringLiteral("token-before"), QStringLiteral("a@b.c"));
    ASSERT_TRUE(f().auth->isSignedIn());
    stopKeyring();
    EXPECT_EQ(f().auth->session(), AuthStore::Session::signedIn);
    EXPECT_EQ(f().auth->sessionToken(), QStringLiteral("token-before"));
}

TEST_F(StalledKeyringTest, TheKeyFieldSaysAKeyWasNotSavedUntilARequestSavesIt)
{
    SettingsStore& settings = f().settings;
    SettingsWindowController window(f().stores(), f().desktop());
    window.show();
    TranslationSettingsTab& tab = *window.view()->translationTab();
    const int custom = tab.backendPicker()->findData(true);
    tab.backendPicker()->setCurrentIndex(custom);
    emit tab.backendPicker()->activated(custom);
    settings.setApiBaseURLString(QStringLiteral("http://own.example"));
    EXPECT_FALSE(tab.apiKeyError()->isVisibleTo(&tab));

    stopKeyring();
    tab.apiKeyField()->selectAll();
    QTest::keyClicks(tab.apiKeyField(), QStringLiteral("sk-new"));
    EXPECT_TRUE(tab.apiKeyError()->isVisibleTo(&tab));
    EXPECT_EQ(tab.apiKeyError()->text(), QStringLiteral("API Key 未能保存：系统钥匙串没有响应。"));

    // The daemon may still run the writes it queued while stopped; the next request saves the
    // key as typed either way.
    resumeKeyring();
    EXPECT_EQ(settings.config().apiToken, QStringLiteral("sk-new"));
    EXPECT_EQ(KeychainStore::read(KeychainStore::byoApiKeyItem), QStringLiteral("sk-new"));
    EXPECT_FALSE(tab.apiKeyError()->isVisibleTo(&tab));
}

TEST_F(StalledKeyringTest, AKeyNotReadAtStartIsReadWhenARequestNeedsIt)
{
    ASSERT_TRUE(KeychainStore::write(KeychainStore::byoApiKeyItem, QStringLiteral("sk-stored")));
    f().defaults.set(QStringLiteral("useCustomBackend"), true);
    f().defaults.set(QStringLiteral("apiBaseURL"), QStringLiteral("http://own.example"));
    stopKeyring();
    SettingsStore settings(f().defaults);
    EXPECT_EQ(settings.byoApiKey(), QString());
    resumeKeyring();
    EXPECT_EQ(settings.config().apiToken, QStringLiteral("sk-stored"));
    EXPECT_EQ(settings.byoApiKey(), QStringLiteral("sk-stored"));
}

} // namespace
