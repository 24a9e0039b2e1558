// Renders the history, version history and update windows under the session's X server in the
// light and the dark theme and saves them as PNG files in the build folder, to be looked at.
#include "UpdateFeed.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryStore.h"
#include "history/HistoryView.h"
#include "history/HistoryWindowController.h"
#include "support/Screenshots.h"
#include "support/FakeClipboard.h"
#include "support/LocalHttpServer.h"
#include "support/TestTheme.h"
#include "update/ReleaseNotesWebView.h"
#include "update/UpdateAvailableWindow.h"
#include "update/UpdateChecker.h"
#include "update/UpdateGentleReminders.h"
#include "update/VersionHistoryView.h"
#include "update/VersionHistoryWindowController.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

const QByteArray notesPage =
    "<html><body><h2>Quenza 1.2</h2><ul><li>Faster history search</li>"
    "<li>Release notes open in their own window</li><li>翻译历史支持按原文或译文搜索</li></ul></body></html>";

class WindowScreenshotTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { theme.apply(QString::fromUtf8(GetParam())); }
    void TearDown() override { theme.apply(QStringLiteral("light")); }

    void save(QWidget& window, const QString& state)
    {
        QTest::qWait(150);
        const QPixmap shot = window.grab();
        ASSERT_FALSE(shot.isNull());
        const QString file = screenshotPath(state + QLatin1Char('-') + QString::fromUtf8(GetParam()));
        ASSERT_TRUE(shot.save(file)) << file.toStdString();
    }

    TestTheme theme;
    QTemporaryDir dir;
    LocalHttpServer server;
    QNetworkAccessManager network;
};

class HistoryShots : public WindowScreenshotTest {
protected:
    void fill()
    {
        const struct {
            const char* source;
            const char* translation;
            const char* from;
            const char* to;
        } rows[] = {
            {"Could you send me the report by Friday?", "请在周五之前把报告发给我。", "english", "chinese"},
            {"今日はいい天気ですね。", "今天天气真好啊。", "japanese", "chinese"},
            {"The quarterly figures show a steady rise in subscriptions across every region, with the "
             "strongest "
             "growth in the second half of the year and a noticeably lower rate of cancellations.",
             "季度数据显示，各地区的订阅量稳步增长，下半年增长最为强劲，取消率也明显下降。", "english",
             "chinese"},
            {"我们下周再讨论这个问题。", "Let's discuss this again next week.", "chinese", "english"},
            {"감사합니다", "谢谢", "korean", "chinese"},
        };
        QList<HistoryDatabase::Row> list;
        double ts = 1.77e9;
        for (const auto& row : rows)
            list.append({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), ts += 3700,
                         QString::fromUtf8(row.source), QString::fromUtf8(row.translation),
                         QString::fromUtf8(row.from), QString::fromUtf8(row.to)});
        HistoryDatabase(path()).insert(list);
        store.reload();
    }
    QString path() const { return dir.filePath(QStringLiteral("history.sqlite")); }

    HistoryStore store{[] { return true; }, path()};
    FakeClipboard clipboard;
    HistoryWindowController controller{store, clipboard};
};

TEST_P(HistoryShots, Rows)
{
    fill();
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    save(*controller.window(), QStringLiteral("history-rows"));
    // The pointer on the long row: its translation turns into selectable text in the same place.
    QListView* list = controller.view()->list();
    QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
    save(*controller.window(), QStringLiteral("history-rows-pointer"));
}

TEST_P(HistoryShots, Empty)
{
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    save(*controller.window(), QStringLiteral("history-empty"));
}

TEST_P(HistoryShots, NoResults)
{
    fill();
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    controller.view()->searchField()->setText(QStringLiteral("invoice"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.view()->isSearchPending(); }, 5000));
    save(*controller.window(), QStringLiteral("history-no-results"));
}

TEST_P(WindowScreenshotTest, VersionHistoryWithAPage)
{
    server.enqueue(LocalHttpServer::Reply(200).body(
        updateFeed({{QStringLiteral("1.2.0"), QStringLiteral("Mon, 02 Jun 2025 10:00:00 +0000"),
                     server.url(QStringLiteral("notes/1.2")).toString()},
                    {QStringLiteral("1.1.0"), QStringLiteral("Tue, 01 Apr 2025 09:30:00 +0200"), QString()},
                    {QStringLiteral("1.0.0"), QString(), QString()}})));
    server.enqueue(
        LocalHttpServer::Reply(200).header("Content-Type", "text/html; charset=utf-8").body(notesPage));
    VersionHistoryWindowController controller(network, server.url(QStringLiteral("dist/appcast.xml")));
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    ReleaseNotesWebView* notes = controller.view()->notesView();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return notes->toPlainText().contains(QStringLiteral("Faster")); }, 5000));
    save(*controller.window(), QStringLiteral("version-history"));
}

TEST_P(WindowScreenshotTest, UpdateWindow)
{
    server.enqueue(LocalHttpServer::Reply(200).body(updateFeed(
        {{QStringLiteral("1.2.0"), QString(), server.url(QStringLiteral("notes/1.2")).toString()}})));
    server.enqueue(
        LocalHttpServer::Reply(200).header("Content-Type", "text/html; charset=utf-8").body(notesPage));
    UpdateGentleReminders reminders([] {});
    reminders.onShowVersionHistory = [] {};
    UpdateChecker checker(network, server.url(QStringLiteral("dist/appcast.xml")), {}, reminders);
    QSignalSpy done(&checker, &UpdateChecker::checkFinished);
    checker.checkForUpdates();
    ASSERT_TRUE(done.wait(5000));
    UpdateAvailableWindow* window = checker.updateWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->notesView()->toPlainText().contains(QStringLiteral("Faster")); }, 5000));
    save(*window, QStringLiteral("update-window"));
}

TEST_P(WindowScreenshotTest, VersionHistoryError)
{
    VersionHistoryWindowController controller(
        network,
        QUrl(QStringLiteral("http://127.0.0.1:%1/dist/appcast.xml").arg(LocalHttpServer::refusingPort())));
    controller.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.view()->isLoading(); }, 5000));
    save(*controller.window(), QStringLiteral("version-history-error"));
}

TEST_P(WindowScreenshotTest, UpdateWindowWithoutNotes)
{
    server.enqueue(LocalHttpServer::Reply(200).body(updateFeed({{QStringLiteral("1.2.0"), QString(), QString()}})));
    UpdateGentleReminders reminders([] {});
    UpdateChecker checker(network, server.url(QStringLiteral("dist/appcast.xml")), {}, reminders);
    QSignalSpy done(&checker, &UpdateChecker::checkFinished);
    checker.checkForUpdates();
    ASSERT_TRUE(done.wait(5000));
    ASSERT_NE(checker.updateWindow(), nullptr);
    save(*checker.updateWindow(), QStringLiteral("update-window-no-notes"));
}

INSTANTIATE_TEST_SUITE_P(Themes, HistoryShots, ::testing::Values("light", "dark"));
INSTANTIATE_TEST_SUITE_P(Themes, WindowScreenshotTest, ::testing::Values("light", "dark"));

} // namespace
