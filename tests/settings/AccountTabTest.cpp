// The account tab offscreen, from the values of real stores and a local account server.
#include "ViewsFixture.h"
#include "settings/views/AccountSettingsTab.h"
#include "settings/views/SignInForm.h"
#include "settings/views/SubscriptionSettingsSection.h"
#include "settings/views/UsageSettingsSection.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

// Noon UTC on 1 January 2025.
constexpr qint64 kNewYearNoon = 1735732800000;

class AccountTabTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Shows the tab; its subscription section asks for the status, answered with `reply`.
    void showTab(std::optional<LocalHttpServer::Reply> reply = std::nullopt)
    {
        if (reply)
            f.server.enqueue(*reply);
        tab = std::make_unique<AccountSettingsTab>(*f.auth, *f.billing, f.usage);
        tab->show();
        if (reply) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !f.billing->loading() && f.server.requests().size() > 0; }, 5000));
        }
    }
    static LocalHttpServer::Reply status(const QString& plan, qint64 used, qint64 quota,
                                         std::optional<qint64> periodEnd = std::nullopt)
    {
        return LocalHttpServer::Reply(200).body(ViewsFixture::statusJson(plan, used, quota, periodEnd));
    }
    SubscriptionSettingsSection& subscription() { return *tab->subscriptionSection(); }
    bool shown(QWidget* widget) { return widget->isVisibleTo(tab.get()); }

    ViewsFixture f;
    std::unique_ptr<AccountSettingsTab> tab;
};

TEST_F(AccountTabTest, SignedOutShowsTheExplanationAndTheForm)
{
    showTab();
    EXPECT_FALSE(tab->showsSignedIn());
    EXPECT_TRUE(shown(tab->signInSection()));
    EXPECT_TRUE(shown(tab->signInForm()));
    for (QWidget* section : {static_cast<QWidget*>(tab->accountSection()), static_cast<QWidget*>(tab->usageSection()),
                             static_cast<QWidget*>(tab->subscriptionSection())})
        EXPECT_FALSE(shown(section));
    EXPECT_TRUE(f.server.requests().isEmpty());
}

TEST_F(AccountTabTest, AProAccountShowsItsPlanQuotaAndResetDate)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    showTab(status(QStringLiteral("pro"), 250, 1000, kNewYearNoon));
    EXPECT_EQ(f.server.requests()[0].target, "/billing/status");
    EXPECT_EQ(f.server.requests()[0].header("Authorization"), "Bearer tok");
    EXPECT_TRUE(shown(tab->accountSection()));
    EXPECT_EQ(tab->emailLabel()->text(), QStringLiteral("user@example.com"));
    EXPECT_EQ(subscription().planLabel()->text(), QStringLiteral("Pro"));
    EXPECT_EQ(subscription().quotaLabel()->text(), QStringLiteral("250 / 1,000"));
    EXPECT_EQ(subscription().quotaBar()->value(), subscription().quotaBar()->maximum() / 4);
    EXPECT_TRUE(shown(subscription().resetLabel()));
    EXPECT_EQ(subscription().resetLabel()->text(), QStringLiteral("本期于 Jan 1, 2025 重置"));
    EXPECT_EQ(subscription().planButton()->text(), QStringLiteral("管理订阅"));
    EXPECT_FALSE(shown(subscription().errorLabel()));

    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"url":"https://billing.example/portal"})"));
    subscription().planButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.opened.isEmpty(); }, 5000));
    EXPECT_EQ(f.server.requests().last().target, "/billing/portal");
}

TEST_F(AccountTabTest, EveryOtherPlanIsTheFreeTierWithTheUpgradeButton)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    struct Case {
        QString plan;
        qint64 used, quota;
        double fill;
    };
    const QList<Case> cases{
        {QStringLiteral("Pro"), 5, 0, 0},
        {QStringLiteral("free"), 1500, 1000, 1},
        {QString(), 0, 20, 0},
    };
    showTab(status(cases[0].plan, cases[0].used, cases[0].quota));
    for (const Case& c : cases) {
        f.server.enqueue(status(c.plan, c.used, c.quota));
        subscription().refreshButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.billing->loading(); }, 5000));
        EXPECT_EQ(subscription().planLabel()->text(), QStringLiteral("免费档")) << c.plan.toStdString();
        EXPECT_EQ(subscription().planButton()->text(), QStringLiteral("升级到 Pro"));
        EXPECT_DOUBLE_EQ(SubscriptionSettingsSection::quotaFraction(c.used, c.quota), c.fill);
        EXPECT_FALSE(shown(subscription().resetLabel())) << "no period end, no reset line";
    }
}

TEST_F(AccountTabTest, WithoutAStatusTheRowSaysLoadingThenNothingAndAFailureStaysRed)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    f.server.enqueue(LocalHttpServer::Reply(500).pause(std::chrono::milliseconds(200)).piece(R"({"error":"服务暂不可用"})"));
    tab = std::make_unique<AccountSettingsTab>(*f.auth, *f.billing, f.usage);
    tab->show();
    EXPECT_TRUE(f.billing->loading());
    EXPECT_TRUE(shown(subscription().emptyLabel()));
    EXPECT_EQ(subscription().emptyLabel()->text(), QStringLiteral("加载中…"));
    EXPECT_FALSE(subscription().emptyRefreshButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.billing->loading(); }, 5000));
    EXPECT_EQ(subscription().emptyLabel()->text(), QStringLiteral("暂无订阅信息"));
    EXPECT_TRUE(subscription().emptyRefreshButton()->isEnabled());
    EXPECT_TRUE(shown(subscription().errorLabel()));
    EXPECT_FALSE(subscription().errorLabel()->text().isEmpty());
    EXPECT_FALSE(shown(subscription().planLabel()));
}

TEST_F(AccountTabTest, AFailedRefreshKeepsTheLastFiguresAndAddsTheError)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    showTab(status(QStringLiteral("pro"), 250, 1000, kNewYearNoon));
    f.server.enqueue(LocalHttpServer::Reply(503).body(R"({"error":"稍后再试"})"));
    subscription().refreshButton()->click();
    EXPECT_FALSE(subscription().refreshButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.billing->loading(); }, 5000));
    EXPECT_EQ(subscription().planLabel()->text(), QStringLiteral("Pro"));
    EXPECT_EQ(subscription().quotaLabel()->text(), QStringLiteral("250 / 1,000"));
    EXPECT_TRUE(shown(subscription().resetLabel()));
    EXPECT_TRUE(shown(subscription().errorLabel()));
    EXPECT_EQ(subscription().errorLabel()->text(), f.billing->errorText().value_or(QString()));
}

TEST_F(AccountTabTest, SignOutSwitchesToTheFormAndSignInSwitchesBack)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    showTab(status(QStringLiteral("pro"), 250, 1000));
    tab->signOutButton()->click();
    EXPECT_FALSE(tab->showsSignedIn());
    EXPECT_TRUE(shown(tab->signInSection()));
    EXPECT_EQ(f.billing->status(), std::nullopt) << "no figures left behind";
    EXPECT_EQ(f.server.requests().size(), 1) << "the refresh after sign-out needs no request";

    SignInForm* form = tab->signInForm();
    form->googleButton()->click();
    f.server.enqueue(status(QStringLiteral("free"), 3, 20));
    EXPECT_TRUE(f.auth->handleCallbackURL(QUrl(QStringLiteral("quenza://auth?token=tok2&email=b@c.d"))));
    EXPECT_TRUE(tab->showsSignedIn());
    EXPECT_EQ(tab->emailLabel()->text(), QStringLiteral("b@c.d"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.billing->status().has_value() && !f.billing->loading(); }, 5000));
    EXPECT_EQ(subscription().quotaLabel()->text(), QStringLiteral("3 / 20"));
}

TEST_F(AccountTabTest, AfterSignOutTheFormStartsOverAtTheAddress)
{
    showTab();
    SignInForm* used = tab->signInForm();
    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    QTest::keyClicks(used->emailField(), QStringLiteral("user@example.com"));
    QTest::mouseClick(used->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return used->stage() == SignInForm::Stage::code && !used->isBusy(); }, 5000));
    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"token":"tok","email":"user@example.com"})"));
    f.server.enqueue(status(QStringLiteral("free"), 3, 20));
    f.server.enqueue(status(QStringLiteral("free"), 3, 20));
    QTest::keyClicks(used->codeField(), QStringLiteral("123456"));
    QTest::mouseClick(used->verifyButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->showsSignedIn() && !f.billing->loading(); }, 5000));

    tab->signOutButton()->click();
    SignInForm* form = tab->signInForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(shown(tab->signInSection()));
    QTest::qWait(0);
    EXPECT_TRUE(shown(form));
    EXPECT_EQ(form->stage(), SignInForm::Stage::email) << "not the code stage of the last sign-in";
    EXPECT_EQ(form->emailField()->text(), QString());
    EXPECT_EQ(form->codeField()->text(), QString());
    EXPECT_EQ(form->errorText(), std::nullopt);
    EXPECT_TRUE(form->emailField()->isVisibleTo(tab.get()));
}

TEST_F(AccountTabTest, ATokenWithoutAStoredEmailShowsAnEmptyAccount)
{
    KeychainStore::write(KeychainStore::sessionTokenItem, QStringLiteral("tok"));
    f.auth = std::make_unique<AuthStore>([this] { return f.server.url(); }, f.defaults, f.network,
                                         [](const QUrl&) { return true; });
    showTab(status(QStringLiteral("free"), 0, 20));
    EXPECT_TRUE(tab->showsSignedIn());
    EXPECT_EQ(tab->emailLabel()->text(), QString());
}

TEST_F(AccountTabTest, ResetZeroesTheUsageFromToday)
{
    f.signIn(QStringLiteral("tok"), QStringLiteral("user@example.com"));
    f.usage.record(TokenUsage{1200, 3400});
    f.usage.record(TokenUsage{5, 6});
    showTab(status(QStringLiteral("free"), 0, 20));
    UsageSettingsSection& usage = *tab->usageSection();
    EXPECT_EQ(usage.requestsValue()->text(), QStringLiteral("2 次"));
    EXPECT_EQ(usage.promptValue()->text(), QStringLiteral("1,205"));
    EXPECT_EQ(usage.completionValue()->text(), QStringLiteral("3,406"));
    EXPECT_EQ(usage.totalValue()->text(), QStringLiteral("4,611"));
    usage.resetButton()->click();
    for (QLabel* value : {usage.promptValue(), usage.completionValue(), usage.totalValue()})
        EXPECT_EQ(value->text(), QStringLiteral("0"));
    EXPECT_EQ(usage.requestsValue()->text(), QStringLiteral("0 次"));
    const QString today = QLocale().toString(QDate::currentDate(), QStringLiteral("MMM d, yyyy"));
    EXPECT_EQ(usage.sinceLabel()->text(), QStringLiteral("自 %1 起统计").arg(today));
}

} // namespace
