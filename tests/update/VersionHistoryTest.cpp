// The version history window against the local HTTP server, offscreen.
#include "UpdateFeed.h"
#include "support/LocalHttpServer.h"
#include "ui/EmptyStateView.h"
#include "ui/PanelStyle.h"
#include "update/ReleaseNotesWebView.h"
#include "update/VersionHistoryView.h"
#include "update/VersionHistoryWindowController.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using Detail = VersionHistoryView::Detail;

namespace {

class VersionHistoryTest : public ::testing::Test {
protected:
    VersionHistoryView& open()
    {
        controller.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
        return *controller.view();
    }

    // Shows the window and waits for the feed.
    VersionHistoryView& openLoaded()
    {
        VersionHistoryView& view = open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.isLoading(); }, 5000));
        return view;
    }

    void serveFeed(const QList<UpdateFeedItem>& items)
    {
        server.enqueue(LocalHttpServer::Reply(200)
                           .header("Content-Type", "application/rss+xml")
                           .body(updateFeed(items)));
    }

    void servePage(const QByteArray& html)
    {
        server.enqueue(
            LocalHttpServer::Reply(200).header("Content-Type", "text/html; charset=utf-8").body(html));
    }

    QString notesUrl(const QString& name) const
    {
        return server.url(QStringLiteral("notes/") + name).toString();
    }

    QStringList rowTexts(const VersionHistoryView& view) const
    {
        QStringList rows;
        for (int i = 0; i < view.versionList()->count(); ++i) {
            const QListWidgetItem* item = view.versionList()->item(i);
            rows.append(item->text() + QLatin1Char('|') + item->data(Qt::UserRole + 2).toString());
        }
        return rows;
    }

    bool waitForText(ReleaseNotesWebView& notes, const QString& text)
    {
        return QTest::qWaitFor([&] { return notes.toPlainText().contains(text); }, 5000);
    }

    LocalHttpServer server;
    QNetworkAccessManager network;
    VersionHistoryWindowController controller{network, server.url(QStringLiteral("dist/appcast.xml"))};
};

} // namespace

TEST_F(VersionHistoryTest, ThreeItemsAreListedInFeedOrderAndTheFirstPageLoads)
{
    serveFeed({{QStringLiteral("1.2.0"), QStringLiteral("Mon, 02 Jun 2025 10:00:00 +0000"),
                notesUrl(QStringLiteral("1.2"))},
               {QStringLiteral("1.1.0"), QString(), notesUrl(QStringLiteral("1.1"))},
               {QStringLiteral("1.0.0"), QStringLiteral("Tue, 01 Apr 2025 09:30:00 +0200"), QString()}});
    servePage("<html><body><h1>What is new in 1.2</h1></body></html>");
    VersionHistoryView& view = openLoaded();
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("版本历史"));
    EXPECT_EQ(rowTexts(view), (QStringList{QStringLiteral("1.2.0|Mon, 02 Jun 2025"), QStringLiteral("1.1.0|"),
                                           QStringLiteral("1.0.0|Tue, 01 Apr 2025")}));
    ASSERT_EQ(view.entries().size(), 3);
    EXPECT_EQ(view.selectedID(), view.entries().first().id);
    EXPECT_EQ(view.versionList()->currentRow(), 0);
    EXPECT_EQ(view.detail(), Detail::notes);
    EXPECT_TRUE(waitForText(*view.notesView(), QStringLiteral("What is new in 1.2")));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].target, "/dist/appcast.xml");
    EXPECT_EQ(server.requests()[1].target, "/notes/1.2");
}

TEST_F(VersionHistoryTest, AnItemWithoutNotesShowsThePlaceholderAndSelectingBackReloadsNothing)
{
    serveFeed({{QStringLiteral("1.1.0"), QString(), notesUrl(QStringLiteral("1.1"))},
               {QStringLiteral("1.0.0"), QString(), QString()}});
    servePage("<p>Notes of 1.1</p>");
    VersionHistoryView& view = openLoaded();
    ASSERT_TRUE(waitForText(*view.notesView(), QStringLiteral("Notes of 1.1")));
    view.versionList()->setCurrentRow(1);
    EXPECT_EQ(view.detail(), Detail::placeholder);
    EXPECT_EQ(view.placeholder()->text(), QStringLiteral("选择左侧版本查看更新说明"));
    EXPECT_TRUE(view.placeholder()->isVisible());
    view.versionList()->setCurrentRow(0);
    EXPECT_EQ(view.detail(), Detail::notes);
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), 2) << "the page being shown is not requested again";
    EXPECT_TRUE(view.notesView()->toPlainText().contains(QStringLiteral("Notes of 1.1")));
}

TEST_F(VersionHistoryTest, AFeedServedAsA404PageGivesAnEmptyListAndThePlaceholder)
{
    server.enqueue(
        LocalHttpServer::Reply(404).header("Content-Type", "text/html").body("<html>Not Found</html>"));
    VersionHistoryView& view = openLoaded();
    EXPECT_EQ(view.versionList()->count(), 0);
    EXPECT_EQ(view.detail(), Detail::placeholder);
    EXPECT_FALSE(view.error().has_value());
}

TEST_F(VersionHistoryTest, ARefusedConnectionShowsTheErrorViewSayingSo)
{
    VersionHistoryWindowController refused(
        network,
        QUrl(QStringLiteral("http://127.0.0.1:%1/dist/appcast.xml").arg(LocalHttpServer::refusingPort())));
    refused.show();
    VersionHistoryView& view = *refused.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading(); }, 5000));
    EXPECT_EQ(view.detail(), Detail::error);
    EXPECT_EQ(view.errorView()->title(), QStringLiteral("无法加载版本历史"));
    EXPECT_EQ(view.error(), QStringLiteral("服务器拒绝了连接。"));
    EXPECT_EQ(view.errorView()->description(), *view.error());
    EXPECT_TRUE(view.errorView()->isVisible());
    EXPECT_EQ(view.versionList()->count(), 0);
}

TEST_F(VersionHistoryTest, NotesThatAreNotWebPagesShowThePlaceholderAndNothingIsRead)
{
    QTemporaryDir dir;
    const QString secretPath = dir.filePath(QStringLiteral("secret.html"));
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("<p>private file content</p>");
    secret.close();
    serveFeed({{QStringLiteral("1.1.0"), QString(), QUrl::fromLocalFile(secretPath).toString()},
               {QStringLiteral("1.0.0"), QString(), QStringLiteral("ftp://example.com/notes")}});
    VersionHistoryView& view = openLoaded();
    for (int row : {0, 1}) {
        view.versionList()->setCurrentRow(row);
        EXPECT_EQ(view.detail(), Detail::placeholder) << row;
    }
    QTest::qWait(100);
    EXPECT_FALSE(view.notesView()->toPlainText().contains(QStringLiteral("private")));
    EXPECT_EQ(server.requests().size(), 1);

    // Nor can a page pull a local file in as an image or a style sheet.
    ReleaseNotesWebView notes(network);
    EXPECT_FALSE(notes.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(secretPath)).isValid());
    notes.setUrl(QUrl::fromLocalFile(secretPath));
    EXPECT_FALSE(notes.isLoading());
    EXPECT_TRUE(notes.toPlainText().isEmpty());
}

TEST_F(VersionHistoryTest, ShowingTwiceGivesOneWindowAndAppearingAgainReloads)
{
    serveFeed({{QStringLiteral("1.0.0"), QString(), QString()}});
    openLoaded();
    QWidget* window = controller.window();
    const auto windows = QApplication::topLevelWidgets().size();
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1) << "a window already shown does not load again";

    window->close();
    serveFeed(
        {{QStringLiteral("1.1.0"), QString(), QString()}, {QStringLiteral("1.0.0"), QString(), QString()}});
    VersionHistoryView& view = openLoaded();
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(view.versionList()->count(), 2);
    EXPECT_EQ(view.entries().first().version, QStringLiteral("1.1.0"));
}

// Minimising and restoring (or a workspace switch) is the window manager's doing: the feed is not
// read again and the chosen version stays.
TEST_F(VersionHistoryTest, MinimisingAndRestoringKeepsTheListAndTheChosenVersion)
{
    serveFeed(
        {{QStringLiteral("1.1.0"), QString(), QString()}, {QStringLiteral("1.0.0"), QString(), QString()}});
    VersionHistoryView& view = openLoaded();
    view.versionList()->setCurrentRow(1);
    QWidget* window = controller.window();
    window->showMinimized();
    QTest::qWait(20);
    window->showNormal();
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(view.isLoading());
    EXPECT_EQ(view.versionList()->currentRow(), 1);
}

// Escape and Control+W close the window, as the desktop's own windows do.
TEST_F(VersionHistoryTest, EscapeAndControlWCloseTheWindow)
{
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        serveFeed({{QStringLiteral("1.0.0"), QString(), QString()}});
        VersionHistoryView& view = openLoaded();
        QTest::keyClick(view.versionList(), keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controller.window()->isVisible(); }, 2000))
            << QKeySequence(keys).toString().toStdString();
    }
}

// A failed download followed by a good one no longer shows the old error.
TEST_F(VersionHistoryTest, ALaterGoodLoadClearsAnEarlierError)
{
    const quint16 port = LocalHttpServer::refusingPort();
    VersionHistoryWindowController later(
        network, QUrl(QStringLiteral("http://127.0.0.1:%1/dist/appcast.xml").arg(port)));
    later.show();
    VersionHistoryView& view = *later.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading(); }, 5000));
    ASSERT_EQ(view.detail(), Detail::error);
    later.window()->close();
    LocalHttpServer revived(port);
    revived.enqueue(
        LocalHttpServer::Reply(200).body(updateFeed({{QStringLiteral("1.0.0"), QString(), QString()}})));
    later.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isLoading(); }, 5000));
    EXPECT_EQ(view.entries().size(), 1);
    EXPECT_FALSE(view.error().has_value());
    EXPECT_EQ(view.detail(), Detail::placeholder);
}

// Switching to the dark theme with the window open keeps the placeholder readable.
TEST_F(VersionHistoryTest, ThePlaceholderFollowsAThemeChange)
{
    serveFeed({{QStringLiteral("1.0.0"), QString(), QString()}});
    VersionHistoryView& view = openLoaded();
    ASSERT_EQ(view.detail(), Detail::placeholder);
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QColor shown = view.placeholder()->palette().color(QPalette::WindowText);
    QApplication::setPalette(light);
    EXPECT_EQ(shown, PanelStyle::secondary(dark));
}

TEST(VersionHistoryDate, FirstSixteenCharactersAsAReaderCountsThem)
{
    const struct {
        QString date;
        QString shown;
    } cases[] = {
        {QStringLiteral("Mon, 02 Jun 2025 10:00:00 +0000"), QStringLiteral("Mon, 02 Jun 2025")},
        {QStringLiteral("Mon, 02 Jun 2025"), QStringLiteral("Mon, 02 Jun 2025")},
        {QStringLiteral("2 Jun 2025"), QStringLiteral("2 Jun 2025")},
        {QString(), QString()},
        // A decomposed accent belongs to its letter; an emoji is one character, not two halves.
        {QStringLiteral("Mie\u0301, 04 Jun 2025 10:00"), QStringLiteral("Mie\u0301, 04 Jun 2025")},
        {QStringLiteral("\U0001F680 1, 04 Jun 2025 10:00"), QStringLiteral("\U0001F680 1, 04 Jun 2025")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionHistoryView::shownDate(c.date), c.shown) << c.date.toStdString();
}

TEST(ReleaseNotesWebView, FollowsRedirectsAndReadsTheHeadersCharset)
{
    LocalHttpServer server;
    QNetworkAccessManager network;
    ReleaseNotesWebView notes(network);
    server.enqueue(
        LocalHttpServer::Reply(302).header("Location", server.url(QStringLiteral("moved")).toEncoded()));
    server.enqueue(LocalHttpServer::Reply(200)
                       .header("Content-Type", "text/html; charset=iso-8859-1")
                       .body("<p>Caf\xe9 1.2</p>"));
    QSignalSpy loaded(&notes, &ReleaseNotesWebView::loadFinished);
    notes.setUrl(server.url(QStringLiteral("notes")));
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(notes.toPlainText().contains(QStringLiteral("Café 1.2")));
    EXPECT_EQ(notes.currentUrl(), server.url(QStringLiteral("moved")));
    // The page came from elsewhere: asking for the original address loads it again.
    server.enqueue(LocalHttpServer::Reply(200).header("Content-Type", "text/plain").body("again"));
    notes.setUrl(server.url(QStringLiteral("notes")));
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("again"));
}
