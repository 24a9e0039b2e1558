// The updater against the local HTTP server, with a clock the test sets and the preferences in a
// real preferences file.
#include "update/UpdateChecker.h"
#include "UpdateFeed.h"
#include "settings/SettingsStore.h"
#include "settings/UserDefaults.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "update/ReleaseNotesWebView.h"
#include "update/UpdateAvailableWindow.h"
#include "update/UpdateGentleReminders.h"
#include "update/UpdateVersion.h"

#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;

namespace {

TEST(UpdateVersion, ComparesNumericSegmentsAndRanksPreReleasesBelowTheRelease)
{
    const struct {
        const char* a;
        const char* b;
        int order; // -1: a older, 0: same, 1: a newer
    } cases[] = {
        {"1.0.1", "1.0.0", 1},
        {"1.10", "1.9", 1},
        {"2", "1.99.99", 1},
        {"1.2", "1.2.0", 0},
        {"v1.2.0", "1.2", 0},
        {"Version 1.3", "1.2.9", 1},
        {"1.0.0-beta", "1.0.0", -1},
        {"1.0.0b2", "1.0.0", -1},
        {"1.0.1-beta", "1.0.0", 1},
        {"1.0-beta.2", "1.0-beta.10", -1},
        {"1.0-beta.2", "1.0-rc.1", -1},
        {"1.0+build.5", "1.0", 0},
    };
    for (const auto& c : cases) {
        const auto a = UpdateVersion::parse(QString::fromUtf8(c.a));
        const auto b = UpdateVersion::parse(QString::fromUtf8(c.b));
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        const std::strong_ordering order = *a <=> *b;
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.a << " vs " << c.b;
    }
    EXPECT_FALSE(UpdateVersion::parse(u"latest"));
    EXPECT_FALSE(UpdateVersion::parse(u""));
}

class UpdateCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    // A new checker over the same preferences file, as after a restart of the program.
    void restart(const QString& currentVersion = QStringLiteral("1.0.0"))
    {
        finished.reset();
        checker.reset();
        settings.reset();
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("preferences.json")));
        settings = std::make_unique<SettingsStore>(*defaults);
        UpdateChecker::Preferences preferences{
            [this] { return settings->lastUpdateCheck(); },
            [this](const QDateTime& time) { settings->setLastUpdateCheck(time); },
            [this] { return settings->skippedUpdateVersion(); },
            [this](const QString& version) { settings->setSkippedUpdateVersion(version); }};
        UpdateChecker::Environment environment;
        environment.currentVersion = currentVersion;
        environment.website = QUrl(QStringLiteral("https://quenza.app"));
        environment.now = [this] { return now; };
        environment.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        environment.firstCheckDelay = 0ms;
        checker = std::make_unique<UpdateChecker>(network, server.url(QStringLiteral("dist/appcast.xml")),
                                                  std::move(preferences), reminders, std::move(environment));
        finished = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::checkFinished);
    }

    void serveFeed(const QList<UpdateFeedItem>& items)
    {
        server.enqueue(LocalHttpServer::Reply(200)
                           .header("Content-Type", "application/rss+xml")
                           .body(updateFeed(items)));
    }
    void serveVersions(const QStringList& versions)
    {
        QList<UpdateFeedItem> items;
        for (const QString& version : versions)
            items.append({version, QString(), QString()});
        serveFeed(items);
    }

    bool waitForCheck(int checks = 1)
    {
        return QTest::qWaitFor([&] { return finished->count() >= checks; }, 5000);
    }

    QString shownVersion() const
    {
        UpdateAvailableWindow* window = checker->updateWindow();
        return window && window->isVisible() ? window->update().version : QString();
    }
    QString noticeText() const
    {
        QMessageBox* notice = checker->notice();
        return notice && notice->isVisible() ? notice->text() : QString();
    }

    QTemporaryDir m_dir;
    LocalHttpServer server;
    QNetworkAccessManager network;
    int activations = 0;
    UpdateGentleReminders reminders{[this] { ++activations; }};
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    QList<QUrl> opened;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<UpdateChecker> checker;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

TEST_F(UpdateCheckerTest, AUserCheckComparesTheNewestVersionWithTheProgramsOwn)
{
    const struct {
        QStringList feed;
        QString shown;  // the update window's version, empty for none
        QString notice; // the notice's title, empty for none
    } cases[] = {
        {{QStringLiteral("1.0.1"), QStringLiteral("1.0.0")}, QStringLiteral("1.0.1"), QString()},
        {{QStringLiteral("0.9.0"), QStringLiteral("1.1.0")}, QStringLiteral("1.1.0"), QString()},
        {{QStringLiteral("1.0.0")}, QString(), QStringLiteral("已是最新版本")},
        {{QStringLiteral("0.9.5")}, QString(), QStringLiteral("已是最新版本")},
        {{QStringLiteral("1.0.0-beta.3")}, QString(), QStringLiteral("已是最新版本")},
        {{QStringLiteral("1.0.1-rc.1")}, QStringLiteral("1.0.1-rc.1"), QString()},
    };
    int checks = 0;
    for (const auto& c : cases) {
        if (checker->updateWindow())
            checker->updateWindow()->hide();
        if (checker->notice())
            checker->notice()->hide();
        serveVersions(c.feed);
        checker->checkForUpdates();
        ASSERT_TRUE(waitForCheck(++checks)) << c.feed.join(u' ').toStdString();
        EXPECT_EQ(shownVersion(), c.shown) << c.feed.join(u' ').toStdString();
        EXPECT_EQ(noticeText(), c.notice) << c.feed.join(u' ').toStdString();
    }
    EXPECT_EQ(activations, 0) << "a check the user started does not activate the program";
}

TEST_F(UpdateCheckerTest, TheUpdateWindowShowsTheVersionAndItsNotesAndDownloadOpensThem)
{
    server.enqueue(LocalHttpServer::Reply(200).body(updateFeed(
        {{QStringLiteral("1.2.0"), QString(), server.url(QStringLiteral("notes/1.2")).toString()}})));
    server.enqueue(
        LocalHttpServer::Reply(200).header("Content-Type", "text/html").body("<p>Faster search</p>"));
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck());
    UpdateAvailableWindow* window = checker->updateWindow();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("软件更新"));
    EXPECT_TRUE(window->summary()->text().contains(QStringLiteral("1.2.0")));
    EXPECT_TRUE(window->summary()->text().contains(QStringLiteral("1.0.0")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->notesView()->toPlainText().contains(QStringLiteral("Faster")); }));
    EXPECT_EQ(window->downloadButton()->text(), QStringLiteral("下载更新"));
    EXPECT_EQ(window->skipButton()->text(), QStringLiteral("跳过此版本"));
    EXPECT_EQ(window->laterButton()->text(), QStringLiteral("稍后提醒我"));
    window->downloadButton()->click();
    EXPECT_EQ(opened, QList<QUrl>{server.url(QStringLiteral("notes/1.2"))});
    EXPECT_FALSE(window->isVisible());

    // Without a web page of notes the website stands in.
    serveFeed({{QStringLiteral("1.3.0"), QString(), QStringLiteral("file:///etc/passwd")}});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(2));
    EXPECT_FALSE(window->notesView()->isVisibleTo(window));
    // The text stays together at the top instead of spreading over the room the notes had.
    EXPECT_LE(window->summary()->geometry().top() - window->headline()->geometry().bottom(), 16);
    EXPECT_LT(window->height(), 200);
    window->downloadButton()->click();
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://quenza.app")));
}

TEST_F(UpdateCheckerTest, ASkippedVersionIsShownOnlyWhenTheUserAsksOrANewerOneComes)
{
    serveVersions({QStringLiteral("1.1.0")});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck());
    checker->updateWindow()->skipButton()->click();
    EXPECT_EQ(settings->skippedUpdateVersion(), QStringLiteral("1.1.0"));

    now = now.addDays(2);
    restart();
    serveVersions({QStringLiteral("1.1.0")});
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(shownVersion(), QString()) << "a scheduled check passes the skipped version over";
    EXPECT_EQ(noticeText(), QString());

    serveVersions({QStringLiteral("1.1.0")});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(2));
    EXPECT_EQ(shownVersion(), QStringLiteral("1.1.0"));
    checker->updateWindow()->laterButton()->click();
    EXPECT_EQ(settings->skippedUpdateVersion(), QStringLiteral("1.1.0"));

    now = now.addDays(2);
    restart();
    serveVersions({QStringLiteral("1.1.1")});
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(shownVersion(), QStringLiteral("1.1.1"));
}

TEST_F(UpdateCheckerTest, ScheduledChecksComeOncePerIntervalAlsoAcrossARestart)
{
    const QDateTime startTime = now;
    serveVersions({QStringLiteral("1.0.0")});
    EXPECT_EQ(checker->nextScheduledCheck(), std::nullopt);
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(noticeText(), QString()) << "a scheduled check with nothing newer says nothing";
    EXPECT_EQ(settings->lastUpdateCheck(), startTime);
    EXPECT_EQ(checker->nextScheduledCheck(), startTime.addDays(1));

    now = startTime.addSecs(3600);
    QTest::qWait(200);
    EXPECT_EQ(server.requests().size(), 1);

    restart();
    checker->start();
    EXPECT_EQ(checker->nextScheduledCheck(), startTime.addDays(1));
    QTest::qWait(200);
    EXPECT_EQ(server.requests().size(), 1) << "a restart does not check early";

    now = startTime.addSecs(25 * 3600);
    restart();
    serveVersions({QStringLiteral("1.0.0")});
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(settings->lastUpdateCheck(), now);

    // A last check in the future (the clock was set back) does not hold the schedule off.
    settings->setLastUpdateCheck(now.addDays(30));
    restart();
    checker->start();
    EXPECT_EQ(checker->nextScheduledCheck(), now);
}

TEST_F(UpdateCheckerTest, AScheduledUpdateActivatesTheProgramAndOffersTheVersionHistoryOnceSet)
{
    serveVersions({QStringLiteral("2.0.0")});
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(shownVersion(), QStringLiteral("2.0.0"));
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(checker->updateWindow()->versionHistoryButton()->isVisibleTo(checker->updateWindow()));

    int versionHistoryShown = 0;
    reminders.onShowVersionHistory = [&] { ++versionHistoryShown; };
    serveVersions({QStringLiteral("2.0.0")});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(2));
    EXPECT_EQ(activations, 1);
    QPushButton* history = checker->updateWindow()->versionHistoryButton();
    ASSERT_TRUE(history->isVisibleTo(checker->updateWindow()));
    EXPECT_EQ(history->text(), QStringLiteral("版本历史"));
    history->click();
    EXPECT_EQ(versionHistoryShown, 1);
}

TEST(UpdateGentleReminders, AnswersTheQuestionsOfTheUpdater)
{
    int activations = 0;
    UpdateGentleReminders reminders([&] { ++activations; });
    const AppcastEntry update{QUuid::createUuid(), QStringLiteral("2.0"), QString(), std::nullopt};
    EXPECT_TRUE(reminders.supportsGentleScheduledUpdateReminders());
    EXPECT_TRUE(reminders.shouldHandleShowingScheduledUpdate(update, false));
    EXPECT_TRUE(reminders.shouldHandleShowingScheduledUpdate(update, true));
    reminders.willHandleShowingUpdate(true, update, {.userInitiated = true});
    reminders.willHandleShowingUpdate(false, update, {.userInitiated = false});
    EXPECT_EQ(activations, 0);
    reminders.willHandleShowingUpdate(true, update, {.userInitiated = false});
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(reminders.shouldShowVersionHistory(update));
    reminders.showVersionHistory(update); // nothing set: nothing happens
    int shown = 0;
    reminders.onShowVersionHistory = [&] { ++shown; };
    EXPECT_TRUE(reminders.shouldShowVersionHistory(update));
    reminders.showVersionHistory(update);
    EXPECT_EQ(shown, 1);
}

TEST_F(UpdateCheckerTest, AFailedUserCheckShowsTheErrorAndAFailedScheduledOneOnlyLogs)
{
    LogCapture log;
    server.enqueue(LocalHttpServer::Reply(500).body("broken"));
    checker->start();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(noticeText(), QString());
    EXPECT_EQ(shownVersion(), QString());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0].level, QtCriticalMsg);
    EXPECT_TRUE(log.lines()[0].text.startsWith(QStringLiteral("updates: check failed: ")));

    server.enqueue(LocalHttpServer::Reply(404).body("missing"));
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(2));
    EXPECT_EQ(noticeText(), QStringLiteral("检查更新失败"));
    EXPECT_FALSE(checker->notice()->informativeText().isEmpty());
    EXPECT_EQ(checker->notice()->icon(), QMessageBox::Warning);

    checker->notice()->hide();
    serveFeed({});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(3));
    EXPECT_EQ(noticeText(), QStringLiteral("检查更新失败"));
    EXPECT_EQ(checker->notice()->informativeText(), QStringLiteral("更新信息无法读取。"));

    // The same notice then says the program is up to date, without the failure's sign.
    checker->notice()->hide();
    serveVersions({QStringLiteral("1.0.0")});
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck(4));
    EXPECT_EQ(noticeText(), QStringLiteral("已是最新版本"));
    EXPECT_EQ(checker->notice()->icon(), QMessageBox::Information);
}

TEST_F(UpdateCheckerTest, ARefusedConnectionFailsAUserCheckSayingSo)
{
    UpdateChecker refused(
        network,
        QUrl(QStringLiteral("http://127.0.0.1:%1/dist/appcast.xml").arg(LocalHttpServer::refusingPort())), {},
        reminders);
    QSignalSpy done(&refused, &UpdateChecker::checkFinished);
    refused.checkForUpdates();
    ASSERT_TRUE(done.wait(5000));
    ASSERT_NE(refused.notice(), nullptr);
    EXPECT_EQ(refused.notice()->text(), QStringLiteral("检查更新失败"));
    EXPECT_EQ(refused.notice()->informativeText(), QStringLiteral("服务器拒绝了连接。"));
}

TEST_F(UpdateCheckerTest, TheMenuCannotCheckWhileACheckRuns)
{
    QSignalSpy canCheck(checker.get(), &UpdateChecker::canCheckForUpdatesChanged);
    server.enqueue(LocalHttpServer::Reply(200)
                       .piece(updateFeed({{QStringLiteral("1.5.0"), QString(), QString()}}))
                       .pause(300ms)
                       .piece(""));
    EXPECT_TRUE(checker->canCheckForUpdates());
    checker->start();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(checker->canCheckForUpdates());
    // The user asks while the scheduled check runs: the running check now answers the user.
    checker->checkForUpdates();
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(checker->canCheckForUpdates());
    EXPECT_EQ(canCheck.count(), 2);
    EXPECT_EQ(shownVersion(), QStringLiteral("1.5.0"));
    EXPECT_EQ(activations, 0);
}
