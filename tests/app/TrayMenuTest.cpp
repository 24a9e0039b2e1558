#include "AppFixture.h"

#include "app/AppUIState.h"
#include "app/TrayMenu.h"
#include "settings/AuthStore.h"
#include "settings/BillingStore.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

// The menu as lines: "—" for a separator, "(label)" for a text, "title [shortcut]" for an item.
QStringList lines(QMenu& menu)
{
    QStringList result;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            result.append(QStringLiteral("—"));
            continue;
        }
        QString line = action->isEnabled() ? action->text() : QStringLiteral("(%1)").arg(action->text());
        if (!action->shortcut().isEmpty())
            line += QStringLiteral(" [%1]").arg(action->shortcut().toString());
        if (action->menu())
            line += QStringLiteral(" {") + lines(*action->menu()).join(QStringLiteral(", ")) + u'}';
        result.append(line);
    }
    return result;
}

const QString aboutItem = QStringLiteral("关于 {(Quenza v1.0.0), —, 版本历史…, 访问官网}");

QStringList withAccount(const QStringList& account)
{
    return QStringList{QStringLiteral("翻译面板 [Ctrl+T]"), QStringLiteral("截图翻译 [Ctrl+S]"),
                       QStringLiteral("翻译历史… [Ctrl+Y]"), QStringLiteral("—"), QStringLiteral("设置… [Ctrl+,]"),
                       QStringLiteral("检查更新…"), aboutItem, QStringLiteral("—")} +
           account + QStringList{QStringLiteral("—"), QStringLiteral("退出 Quenza [Ctrl+Q]")};
}

class TrayMenuTest : public testing::Test {
protected:
    void SetUp() override { QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0")); }
    AppFixture f;
};

QAction* find(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* inner = find(*action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

TEST_F(TrayMenuTest, SignedOutTheAccountSectionIsTheSignInButton)
{
    auto menu = f.trayMenu();
    EXPECT_EQ(lines(menu->menu()), withAccount({QStringLiteral("登录…")}));
}

TEST_F(TrayMenuTest, MissingAccessibilityPutsTheWarningFirstUntilTheGrant)
{
    f.platform.permission.trusted = false;
    auto menu = f.trayMenu();
    EXPECT_EQ(lines(menu->menu()).mid(0, 4),
              (QStringList{QStringLiteral("(⚠️ 未授予辅助功能权限，双击 Shift 不可用)"),
                           QStringLiteral("打开系统设置授权…"), QStringLiteral("—"),
                           QStringLiteral("翻译面板 [Ctrl+T]")}));
    f.coordinator().uiState().setAccessibilityTrusted(true);
    QTest::qWait(0);
    EXPECT_EQ(lines(menu->menu()).first(), QStringLiteral("翻译面板 [Ctrl+T]"));
}

TEST_F(TrayMenuTest, SignedInShowsTheEmailThenTheSummaryOnceTheRefreshEnds)
{
    f.signIn(QStringLiteral("a@example.com"));
    AppCoordinator& app = f.coordinator();
    auto menu = f.trayMenu();
    EXPECT_EQ(lines(menu->menu()), withAccount({QStringLiteral("(a@example.com)"), QStringLiteral("登出")}));

    f.server.enqueue(LocalHttpServer::Reply(200).body(
        R"({"plan":"pro","status":"active","used":1500,"quota":1000,"periodEnd":null})"));
    app.refreshBilling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.billingStore().status().has_value(); }, 5000));
    QTest::qWait(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    menu->rebuild();
    EXPECT_EQ(lines(menu->menu()), withAccount({QStringLiteral("(a@example.com)"),
                                                QStringLiteral("(Pro · 1,500/1,000 (100%))"),
                                                QStringLiteral("登出")}));
    QLocale::setDefault(QLocale::c());

    find(menu->menu(), QStringLiteral("登出"))->trigger();
    EXPECT_EQ(app.authStore().email(), std::nullopt);
    QTest::qWait(0);
    EXPECT_EQ(lines(menu->menu()), withAccount({QStringLiteral("登录…")}));
}

// A translation refreshes the billing; the store's loading and unchanged status must neither
// rebuild the menu nor leave anything behind when a real change does.
TEST_F(TrayMenuTest, RebuildsOnlyWhenWhatItShowsChangesAndLeavesNothingBehind)
{
    f.signIn(QStringLiteral("a@example.com"));
    AppCoordinator& app = f.coordinator();
    auto menu = f.trayMenu();
    const auto refreshWith = [&](const char* body) {
        f.server.enqueue(LocalHttpServer::Reply(200).body(body));
        app.refreshBilling();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.billingStore().loading(); }, 5000));
        QTest::qWait(0);
    };
    const char* freePlan = R"({"plan":"free","status":"active","used":10,"quota":100,"periodEnd":null})";
    refreshWith(freePlan);
    const QPointer<QAction> signOut = find(menu->menu(), QStringLiteral("登出"));
    ASSERT_FALSE(signOut.isNull());

    refreshWith(freePlan);
    menu->rebuild();
    EXPECT_FALSE(signOut.isNull()) << "rebuilt although nothing it shows changed";

    refreshWith(R"({"plan":"free","status":"active","used":11,"quota":100,"periodEnd":null})");
    EXPECT_TRUE(signOut.isNull());
    EXPECT_EQ(lines(menu->menu()), withAccount({QStringLiteral("(a@example.com)"),
                                                QStringLiteral("(免费档 · 11/100 (11%))"), QStringLiteral("登出")}));
    for (const bool trusted : {false, true, false}) {
        app.uiState().setAccessibilityTrusted(trusted);
        QTest::qWait(0);
    }
    EXPECT_EQ(menu->menu().findChildren<QMenu*>().size(), 1);
    // The items shown but the shortcut items (the tray menu's own, kept across rebuilds), the
    // submenu's four and the menu's own action.
    EXPECT_EQ(menu->menu().findChildren<QAction*>().size(),
              menu->menu().actions().size() - menu->shortcutItems().size() + 5);
}

// Each item runs its own action and no other.
TEST_F(TrayMenuTest, EachItemRunsItsAction)
{
    f.platform.permission.trusted = false;
    QStringList ran;
    auto menu = f.trayMenu(recordingActions(ran));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("打开系统设置授权…"), QStringLiteral("accessibility")},
        {QStringLiteral("翻译面板"), QStringLiteral("panel")},
        {QStringLiteral("截图翻译"), QStringLiteral("screenshot")},
        {QStringLiteral("翻译历史…"), QStringLiteral("history")},
        {QStringLiteral("设置…"), QStringLiteral("settings")},
        {QStringLiteral("检查更新…"), QStringLiteral("update")},
        {QStringLiteral("版本历史…"), QStringLiteral("versions")},
        {QStringLiteral("访问官网"), QStringLiteral("website")},
        {QStringLiteral("登录…"), QStringLiteral("login")},
    };
    for (const auto& [item, action] : cases) {
        ran.clear();
        QAction* found = find(menu->menu(), item);
        ASSERT_NE(found, nullptr) << item.toStdString();
        found->trigger();
        EXPECT_EQ(ran, QStringList{action}) << item.toStdString();
    }

    QSignalSpy quit(menu.get(), &TrayMenu::quitRequested);
    find(menu->menu(), QStringLiteral("退出 Quenza"))->trigger();
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(TrayMenuTest, TheUpdateItemIsEnabledAsTheUpdaterAllowsEachTimeTheMenuOpens)
{
    bool canCheck = false;
    TrayMenu::Actions actions;
    actions.canCheckForUpdates = [&canCheck] { return canCheck; };
    auto menu = f.trayMenu(std::move(actions));
    QAction* check = find(menu->menu(), QStringLiteral("检查更新…"));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isEnabled());
    canCheck = true;
    emit menu->menu().aboutToShow();
    EXPECT_TRUE(check->isEnabled());
}

TEST(BillingSummaryTest, PlanUsageAndPercentage)
{
    struct Case {
        QString plan;
        qint64 used;
        qint64 quota;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("free"), 1234, 5000, QStringLiteral("免费档 · 1,234/5,000 (25%)")},
        {QStringLiteral("pro"), 1500, 1000, QStringLiteral("Pro · 1,500/1,000 (100%)")},
        {QStringLiteral("Pro"), 10, 100, QStringLiteral("免费档 · 10/100 (10%)")},
        {QStringLiteral("free"), 7, 0, QStringLiteral("免费档 · 7/0 (0%)")},
        {QStringLiteral("free"), 1, 200, QStringLiteral("免费档 · 1/200 (1%)")}, // 0.5 rounds away from zero
        {QStringLiteral("free"), 0, 3, QStringLiteral("免费档 · 0/3 (0%)")},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        BillingStatus status;
        status.plan = c.plan;
        status.used = c.used;
        status.quota = c.quota;
        EXPECT_EQ(TrayMenu::billingSummary(status, english), c.expected) << c.plan.toStdString();
    }
    EXPECT_EQ(TrayMenu::billingSummary(std::nullopt, english), std::nullopt);
    BillingStatus german;
    german.plan = QStringLiteral("pro");
    german.used = 12345;
    german.quota = 100000;
    EXPECT_EQ(TrayMenu::billingSummary(german, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Pro · 12.345/100.000 (12%)"));
}

TEST(TrayMenuAboutTest, VersionOrDash)
{
    EXPECT_EQ(TrayMenu::aboutLine(QStringLiteral("1.2.3")), QStringLiteral("Quenza v1.2.3"));
    EXPECT_EQ(TrayMenu::aboutLine(QString()), QStringLiteral("Quenza v—"));
}

} // namespace
