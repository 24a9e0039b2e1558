#include "AppFixture.h"

#include "support/ChatCompletionEvents.h"

#include "app/AppUIState.h"
#include "app/RequestRoads.h"
#include "onboarding/OnboardingWindowController.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindowController.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/SignInForm.h"
#include "update/UpdateGentleReminders.h"
#include "update/VersionHistoryWindowController.h"
#include "panel/FloatingPanel.h"
#include "panel/FloatingPanelController.h"
#include "panel/TranslationViewModel.h"
#include "settings/AuthStore.h"
#include "settings/GlossaryStore.h"
#include "settings/SettingsStore.h"
#include "settings/UsageStore.h"
#include "system/CarbonHotKey.h"
#include "system/HotKeyMonitor.h"
#include "system/KeyEvent.h"
#include "system/SpeechService.h"

#include <QAbstractButton>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;
using Phase = TranslationViewModel::Phase;

namespace {

// A translation with its token counts, as the chat-completions service streams it.
LocalHttpServer::Reply translation(const QString& text)
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    reply.piece(pieceEvent(text) + usageEvent(3, 4) + doneEvent());
    return reply;
}

bool panelVisible(AppCoordinator& coordinator)
{
    FloatingPanel* panel = coordinator.panelController().panel();
    return panel && panel->isVisible();
}

void pressShiftTwice(FakeKeyEventSource& keys)
{
    for (int i = 0; i < 2; ++i) {
        keys.sink(KeyEvent{KeyEvent::Type::FlagsChanged, true, true});
        keys.sink(KeyEvent{KeyEvent::Type::FlagsChanged, true, false});
    }
}

class AppCoordinatorTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->hide();
    }
    AppFixture f;
};

TEST_F(AppCoordinatorTest, LaterLaunchStartsBothHotKeysInOrderWithItsLogLines)
{
    f.completeOnboarding();
    AppCoordinator& app = f.coordinator();
    EXPECT_EQ(f.platform.keys.starts, 0) << "the constructor starts nothing";
    app.start();

    EXPECT_EQ(f.log.texts(), (QStringList{QStringLiteral("启动: 辅助功能=true, 双击阈值=300.000000ms"),
                                          QStringLiteral("⌃⌥Q 注册: true"),
                                          QStringLiteral("事件监听启动: true")}));
    EXPECT_EQ(f.platform.hotKeyGrabber.grabs, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{12u, 0x1800u}}));
    EXPECT_EQ(f.platform.keys.starts, 1);
    EXPECT_EQ(f.onboardingShown, 0);
    EXPECT_EQ(f.platform.permission.prompts, 0);
    EXPECT_TRUE(app.uiState().accessibilityTrusted());
    EXPECT_FALSE(app.hasHistoryStore()) << "the history opens with its first use";
    EXPECT_EQ(f.platform.speechEngine, nullptr) << "the speech engine loads on first use";
}

TEST_F(AppCoordinatorTest, FirstLaunchShowsOnboardingAndKeepsTheDoubleShiftForItsEnd)
{
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    ASSERT_EQ(f.onboardingShown, 1);
    EXPECT_EQ(f.platform.keys.starts, 0);

    // Control-Alt-Q works while onboarding shows.
    f.platform.hotKeyGrabber.pressed();
    EXPECT_TRUE(panelVisible(app));
    app.panelController().hide();

    f.finishOnboarding();
    EXPECT_TRUE(app.settings().hasCompletedOnboarding());
    EXPECT_TRUE(f.defaults.boolValue(QStringLiteral("hasCompletedOnboarding")));
    EXPECT_EQ(f.platform.keys.starts, 1);
    EXPECT_TRUE(f.log.texts().contains(QStringLiteral("事件监听启动: true")));
    pressShiftTwice(f.platform.keys);
    EXPECT_TRUE(panelVisible(app));
}

TEST_F(AppCoordinatorTest, OnboardingSignInStepHoldsTheSignInForm)
{
    OnboardingWindowController& onboarding = f.coordinator().onboardingWindow();
    onboarding.show([] {});
    ASSERT_NE(onboarding.view(), nullptr);
    onboarding.view()->advance();
    ASSERT_EQ(onboarding.view()->step(), OnboardingView::Step::signIn);
    SignInForm* form = onboarding.view()->findChild<SignInForm*>();
    ASSERT_NE(form, nullptr) << "a signed-out user can sign in from the card";
    EXPECT_TRUE(form->isVisibleTo(onboarding.window()));
    onboarding.close();
}

TEST_F(AppCoordinatorTest, QuittingWhileOnboardingShowsLeavesItUnfinished)
{
    int finished = 0;
    f.coordinator().onboardingWindow().show([&finished] { ++finished; });
    f.coordinator().prepareToQuit();
    // What the application's quit does before the event loop ends.
    QApplication::closeAllWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 0);
}

TEST_F(AppCoordinatorTest, WithoutAccessibilityTheDoubleShiftStartsOnceThePollSeesTheGrant)
{
    f.completeOnboarding();
    f.platform.permission.trusted = false;
    AppCoordinator& app = f.coordinator();
    app.start();
    EXPECT_EQ(f.platform.permission.prompts, 1);
    EXPECT_FALSE(app.uiState().accessibilityTrusted());
    QTest::qWait(60);
    EXPECT_EQ(f.platform.keys.starts, 0);

    f.platform.permission.trusted = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.platform.keys.starts == 1; }, 1000)) << "polled at the given interval";
    EXPECT_TRUE(app.uiState().accessibilityTrusted());
    pressShiftTwice(f.platform.keys);
    EXPECT_TRUE(app.loginWindow().isVisible()) << "the double Shift reaches the roads";
}

TEST_F(AppCoordinatorTest, ThresholdAndThemeFollowTheSettings)
{
    f.completeOnboarding();
    f.defaults.set(QStringLiteral("themeMode"), QStringLiteral("dark"));
    AppCoordinator& app = f.coordinator();
    app.settings().setDoubleTapThresholdMs(420);
    app.start();
    EXPECT_EQ(app.hotKey().thresholdMs(), 420);
    app.settings().setDoubleTapThresholdMs(250);
    EXPECT_EQ(app.hotKey().thresholdMs(), 250);
    app.settings().setThemeModeRaw(QStringLiteral("light"));
    EXPECT_EQ(f.themes, (QStringList{QStringLiteral("dark"), QStringLiteral("light")}));
}

TEST_F(AppCoordinatorTest, SessionHooksReachGlossaryHistoryAndUsage)
{
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.server.enqueue(translation(QStringLiteral("你好，世界")));
    f.select(QStringLiteral("Hello, Quenza"), true);
    app.settings().setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
    app.roads().invoke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().phase().kind() == Phase::done; }, 5000));
    ASSERT_EQ(f.server.requests().size(), 1);
    ASSERT_TRUE(app.hasHistoryStore());
    EXPECT_EQ(app.historyStore().latestTranslation(QStringLiteral("Hello, Quenza"), Language::chinese),
              QStringLiteral("你好，世界"));

    // The same request again comes from the history, not the server.
    app.panelController().hide();
    app.roads().invoke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().phase().kind() == Phase::done; }, 5000));
    EXPECT_TRUE(app.viewModel().fromHistory());
    EXPECT_EQ(f.server.requests().size(), 1);

    // Usage reported with the first reply was recorded on the GUI thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.usageStore().requestCount() == 1; }, 2000));
    EXPECT_EQ(app.usageStore().promptTokens(), 3);
    EXPECT_EQ(app.usageStore().completionTokens(), 4);
}

TEST_F(AppCoordinatorTest, GlossaryHookGivesTheStoresCurrentTermsAtEachRequest)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    AppCoordinator& app = f.coordinator();
    app.start();
    ASSERT_TRUE(f.server.waitForRequests(1)) << "the billing refresh of the start";
    app.settings().setDefaultTargetLanguageRaw(QStringLiteral("japanese"));
    const auto lastTranslateBody = [&] {
        for (qsizetype i = f.server.requests().size() - 1; i >= 0; --i) {
            if (f.server.requests().at(i).target.endsWith("v1/translate"))
                return f.server.requests().at(i).body;
        }
        return QByteArray();
    };
    app.glossaryStore().setTerms({GlossaryTerm::make(QStringLiteral("昆扎"), QStringLiteral("クエンザ"))});
    f.server.enqueue(LocalHttpServer::Reply(500));
    app.viewModel().setSource(QStringLiteral("昆扎是一个翻译工具"), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lastTranslateBody().isEmpty(); }, 5000));
    EXPECT_TRUE(lastTranslateBody().contains("クエンザ"));

    app.glossaryStore().setTerms({GlossaryTerm::make(QStringLiteral("昆扎"), QStringLiteral("キュー"))});
    f.server.enqueue(LocalHttpServer::Reply(500));
    app.viewModel().setSource(QStringLiteral("昆扎是一个好工具"), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastTranslateBody().contains("キュー"); }, 5000));
}

TEST_F(AppCoordinatorTest, InsertHandlerHidesThePanelAndPastes)
{
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.server.enqueue(translation(QStringLiteral("你好")));
    f.select(QStringLiteral("Hello"), true);
    app.roads().invoke();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().phase().kind() == Phase::done; }, 5000));
    ASSERT_TRUE(panelVisible(app));
    app.viewModel().output().insert();
    EXPECT_FALSE(panelVisible(app));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& journal = f.platform.keyboard.journal;
            return std::find(journal.begin(), journal.end(), QStringLiteral("paste")) != journal.end();
        },
        3000));
}

TEST_F(AppCoordinatorTest, HidingThePanelGivesTheKeyboardBackToTheUsersProgram)
{
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.server.enqueue(translation(QStringLiteral("你好")));
    f.select(QStringLiteral("Hello"), true);
    app.roads().invoke();
    ASSERT_TRUE(panelVisible(app));
    auto& journal = f.platform.keyboard.journal;
    journal.clear();
    app.panelController().hide();
    EXPECT_FALSE(panelVisible(app));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), QStringLiteral("refocus")), 1);
}

TEST_F(AppCoordinatorTest, FeedbackGoesToTheCloudServiceWithTheSessionToken)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    ASSERT_TRUE(f.server.waitForRequests(1)) << "the billing refresh of the start";
    f.server.enqueue(translation(QStringLiteral("你好")));
    app.viewModel().setSource(QStringLiteral("Hello"), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().phase().kind() == Phase::done; }, 5000));
    const qsizetype before = f.server.requests().size();
    f.server.enqueue(LocalHttpServer::Reply(200).body("{}"));
    app.viewModel().feedback().submitFeedback(QStringLiteral("other"), QStringLiteral("odd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().feedback().feedbackPhase() != quenza::SessionFeedback::FeedbackPhase::sending; }, 5000));
    bool posted = false;
    for (qsizetype i = before; i < f.server.requests().size(); ++i) {
        const auto& request = f.server.requests().at(i);
        if (request.target.endsWith("v1/feedback")) {
            posted = true;
            EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
        }
    }
    EXPECT_TRUE(posted);
}

// Billing and translation requests carry the token the account holds at the time of each one.
TEST_F(AppCoordinatorTest, CloudRequestsCarryTheSessionTokenOfTheAccount)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    AppCoordinator& app = f.coordinator();
    app.start();
    ASSERT_TRUE(f.server.waitForRequests(1)) << "the billing refresh of the start";
    EXPECT_EQ(f.server.requests().first().header("Authorization"), "Bearer token-1");

    // The Authorization header of the translation request for `text`; none before it is sent.
    const auto authorizationFor = [&](const QByteArray& text) -> std::optional<QByteArray> {
        for (const auto& request : f.server.requests()) {
            if (request.target.endsWith("v1/translate") && request.body.contains(text))
                return request.header("Authorization");
        }
        return std::nullopt;
    };
    f.server.enqueue(LocalHttpServer::Reply(400));
    app.viewModel().setSource(QStringLiteral("Hello"), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return authorizationFor("Hello").has_value(); }, 5000));
    EXPECT_EQ(authorizationFor("Hello"), "Bearer token-1");

    app.authStore().signOut();
    f.server.enqueue(LocalHttpServer::Reply(400));
    app.viewModel().setSource(QStringLiteral("Good night"), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return authorizationFor("Good night").has_value(); }, 5000));
    EXPECT_EQ(authorizationFor("Good night"), QByteArray()) << "no account, no token";
}

// The roads' table: what the capture finds, and what the panel and session then show.
TEST_F(AppCoordinatorTest, RoadsOpenThePanelInTheModeTheCaptureCallsFor)
{
    struct Case {
        const char* name;
        QString selected;
        std::optional<bool> editable;
        PanelMode mode;
        bool insertTarget;
        QString scene;
    };
    const Case cases[] = {
        {"spaces around the words are kept", QStringLiteral("  Hello there \n"), false, PanelMode::selection,
         false, QStringLiteral("read")},
        {"only white space is nothing selected", QStringLiteral(" \n\t "), false, PanelMode::compose, false,
         QStringLiteral("write")},
        {"undetermined editability is an insert target", QStringLiteral("Hello"), std::nullopt,
         PanelMode::selection, true, QStringLiteral("read")},
        {"an editable field is an insert target", QStringLiteral("Hello"), true, PanelMode::selection, true,
         QStringLiteral("read")},
    };
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.server.enqueue(translation(QStringLiteral("你好")));
        f.select(c.selected, c.editable);
        app.roads().invoke();
        EXPECT_TRUE(panelVisible(app));
        EXPECT_EQ(app.viewModel().mode(), c.mode);
        EXPECT_EQ(app.viewModel().hasInsertTarget(), c.insertTarget);
        EXPECT_EQ(app.viewModel().sourceText(), c.mode == PanelMode::selection ? c.selected : QString());
        ASSERT_TRUE(app.viewModel().lastFocusContext().has_value());
        EXPECT_EQ(app.viewModel().lastFocusContext()->scene, c.scene);
        app.panelController().hide();
    }
}

TEST_F(AppCoordinatorTest, SignInGateStopsBothHotKeysAndThePanelItemWithTheCloudService)
{
    f.completeOnboarding();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.select(QStringLiteral("Hello"), true);
    const int reads = f.platform.accessibility.focusReads;
    const qsizetype requests = f.server.requests().size();
    f.log.clear();
    pressShiftTwice(f.platform.keys);
    f.platform.hotKeyGrabber.pressed();
    app.roads().showPanel();
    QTest::qWait(50);
    EXPECT_EQ(f.platform.accessibility.focusReads, reads) << "the selection is not read";
    EXPECT_EQ(f.server.requests().size(), requests) << "no billing request";
    EXPECT_FALSE(app.panelController().panel());
    EXPECT_FALSE(f.log.texts().contains(QStringLiteral("快捷键唤起")));
    EXPECT_TRUE(app.loginWindow().isVisible()) << "only the sign-in window";
}

// How many billing status requests the cloud service received.
qsizetype billingRequests(const LocalHttpServer& server)
{
    qsizetype count = 0;
    for (const auto& request : server.requests())
        count += request.target.endsWith("billing/status") ? 1 : 0;
    return count;
}

// A keychain that stops answering once the session was read must not stall or sign out the hot key.
TEST_F(AppCoordinatorTest, ASignedInHotKeyAsksTheKeychainNothingAndRefreshesBillingAfterThePanel)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    AppCoordinator& app = f.coordinator();
    app.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return billingRequests(f.server) == 1; }, 5000));
    f.secrets.failEverything = true;
    f.select(QStringLiteral("Hello"), true);
    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"plan":"free","used":0,"quota":1})"));
    app.roads().invoke();
    EXPECT_TRUE(panelVisible(app));
    EXPECT_FALSE(app.loginWindow().isVisible());
    EXPECT_EQ(billingRequests(f.server), 1) << "not before the panel is up";
    ASSERT_TRUE(QTest::qWaitFor([&] { return billingRequests(f.server) == 2; }, 5000));
    EXPECT_EQ(f.server.requests().last().header("Authorization"), "Bearer token-1");
}

TEST_F(AppCoordinatorTest, WithACustomServiceTheHotKeysRefreshNoBilling)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    QTest::qWait(50);
    const qsizetype before = billingRequests(f.server);
    f.select(QStringLiteral("Hello"), true);
    f.server.enqueue(translation(QStringLiteral("你好")));
    app.roads().invoke();
    app.panelController().hide();
    app.roads().showPanel();
    QTest::qWait(50);
    EXPECT_TRUE(panelVisible(app));
    EXPECT_EQ(billingRequests(f.server), before);
}

TEST_F(AppCoordinatorTest, AKeychainThatDoesNotAnswerIsSaidSoInsteadOfTheSignInWindow)
{
    f.completeOnboarding();
    f.signIn(QStringLiteral("a@example.com"));
    f.secrets.failEverything = true;
    AppCoordinator& app = f.coordinator();
    app.start();
    f.select(QStringLiteral("Hello"), true);
    pressShiftTwice(f.platform.keys);
    app.roads().showPanel();
    ASSERT_TRUE(app.roads().keychainNotice());
    EXPECT_TRUE(app.roads().keychainNotice()->isVisible());
    EXPECT_FALSE(app.loginWindow().isVisible());
    EXPECT_FALSE(app.panelController().panel());
    qsizetype notices = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        notices += widget->isVisible() && qobject_cast<QMessageBox*>(widget) ? 1 : 0;
    EXPECT_EQ(notices, 1) << "one notice, however often it is asked";

    // Once the keychain answers, the next hot key goes through.
    f.secrets.failEverything = false;
    app.roads().keychainNotice()->close();
    f.server.enqueue(LocalHttpServer::Reply(200).body(R"({"plan":"free","used":0,"quota":1})"));
    app.roads().showPanel();
    EXPECT_TRUE(panelVisible(app));
}

TEST_F(AppCoordinatorTest, MenuWindowsAndTheVersionHistoryHookOpenTheirWindows)
{
    f.completeOnboarding();
    AppCoordinator& app = f.coordinator();
    app.start();
    EXPECT_FALSE(app.hasHistoryStore());
    const TrayMenu::Actions menu = app.menuActions();
    menu.showHistoryWindow();
    EXPECT_TRUE(app.hasHistoryStore()) << "the history window opens the store";
    ASSERT_TRUE(app.historyWindow().window());
    EXPECT_TRUE(app.historyWindow().window()->isVisible());
    menu.showSettingsWindow();
    EXPECT_TRUE(app.settingsWindow().isVisible());
    menu.showLoginWindow();
    EXPECT_TRUE(app.loginWindow().isVisible());
    ASSERT_TRUE(app.gentleReminders().onShowVersionHistory);
    app.gentleReminders().onShowVersionHistory();
    ASSERT_TRUE(app.versionHistoryWindow().window());
    EXPECT_TRUE(app.versionHistoryWindow().window()->isVisible());
    app.versionHistoryWindow().window()->hide();
    menu.showVersionHistoryWindow();
    EXPECT_TRUE(app.versionHistoryWindow().window()->isVisible());
    EXPECT_TRUE(menu.canCheckForUpdates());
    menu.openWebsite();
    EXPECT_EQ(f.platform.openedUrls, (QList<QUrl>{QUrl(QStringLiteral(QUENZA_WEBSITE_URL))}));
    menu.openAccessibilitySettings();
    EXPECT_EQ(f.platform.permission.settingsOpened, 1);
}

TEST_F(AppCoordinatorTest, PanelItemOpensAnEmptyComposePanelWithoutTarget)
{
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.select(QStringLiteral("Hello"), true);
    app.roads().showPanel();
    EXPECT_TRUE(panelVisible(app));
    EXPECT_EQ(app.viewModel().mode(), PanelMode::compose);
    EXPECT_FALSE(app.viewModel().hasInsertTarget());
    EXPECT_FALSE(app.viewModel().lastFocusContext().has_value());
}

TEST_F(AppCoordinatorTest, ScreenshotTextOpensTheSelectionPanelAndCancelShowsNothing)
{
    f.completeOnboarding();
    f.useCustomService();
    AppCoordinator& app = f.coordinator();
    app.start();
    f.platform.recognizer->lines = {QStringLiteral("Good morning")};
    f.server.enqueue(translation(QStringLiteral("早上好")));
    app.roads().captureOCR();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelVisible(app); }, 5000));
    EXPECT_EQ(app.viewModel().mode(), PanelMode::selection);
    EXPECT_EQ(app.viewModel().sourceText(), QStringLiteral("Good morning"));
    EXPECT_FALSE(app.viewModel().hasInsertTarget());
    EXPECT_FALSE(app.viewModel().lastFocusContext().has_value());
    EXPECT_TRUE(f.log.texts().contains(QStringLiteral("OCR: 识别到 12 字")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.viewModel().phase().kind() == Phase::done; }, 5000));
    app.panelController().hide();

    *f.platform.captureCancels = true;
    f.log.clear();
    app.roads().captureOCR();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.log.texts().contains(QStringLiteral("OCR: 无文字或已取消")); }, 5000));
    EXPECT_FALSE(panelVisible(app));

    *f.platform.captureCancels = false;
    f.platform.recognizer->lines = {};
    f.log.clear();
    app.roads().captureOCR();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.log.texts().contains(QStringLiteral("OCR: 无文字或已取消")); }, 5000));
    EXPECT_FALSE(panelVisible(app));
}

TEST_F(AppCoordinatorTest, RefusedScreenCaptureAsksAndExplainsEachTime)
{
    f.completeOnboarding();
    f.platform.captureAllowed = false;
    AppCoordinator& app = f.coordinator();
    app.start();
    for (int time = 1; time <= 2; ++time) {
        QTimer::singleShot(50, [] {
            auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->text(), QStringLiteral("需要屏幕录制权限"));
            alert->buttons().first()->click(); // 打开系统设置
        });
        app.roads().captureOCR();
        EXPECT_EQ(f.platform.screenRequests, time);
        EXPECT_EQ(f.platform.screenSettingsOpened, time);
    }
    EXPECT_FALSE(app.panelController().panel());
}

TEST_F(AppCoordinatorTest, QuitStopsSpeechFirst)
{
    f.completeOnboarding();
    AppCoordinator& app = f.coordinator();
    app.start();
    app.speech().speak(QStringLiteral("你好"), QStringLiteral("zh-CN"), QString(), 0.5);
    ASSERT_NE(f.platform.speechEngine, nullptr);
    f.platform.speechEngine->reportStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.speech().isSpeaking(); }, 1000));
    const int stops = f.platform.speechEngine->stopCount;
    QTimer::singleShot(10, f.platform.speechEngine, [&] { f.platform.speechEngine->reportCancel(); });
    app.prepareToQuit();
    EXPECT_GT(f.platform.speechEngine->stopCount, stops);
    EXPECT_FALSE(app.speech().isSpeaking());
}

} // namespace
