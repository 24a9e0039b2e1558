// Renders the panel in its main states under the session's X server, in the light and the dark
// theme, and saves the screen around it as PNG files in the build folder, to be looked at.
#include "SessionFixture.h"
#include "panel/FeedbackForm.h"
#include "panel/FloatingPanel.h"
#include "panel/FloatingPanelController.h"
#include "panel/PanelFooter.h"
#include "panel/ResultArea.h"
#include "panel/TranslationPanelView.h"
#include "settings/AppEnvironment.h"
#include "support/Screenshots.h"
#include "support/ChatCompletionEvents.h"
#include "support/FakeDesktopColorScheme.h"
#include "support/FakeRelaunchCommand.h"
#include "support/FakeWindowSystem.h"
#include "support/GradientBackdrop.h"
#include "support/LocalHttpServer.h"
#include "ui/PanelPopover.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;
using Phase = TranslationViewModel::Phase;

namespace {

// A desktop-like backdrop, so the panel's translucency and corners show against something.
class Backdrop : public GradientBackdrop {
public:
    Backdrop() { setGeometry(0, 0, 560, 760); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        GradientBackdrop::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(255, 255, 255, 120));
        painter.setFont(QFont(painter.font().family(), 11));
        painter.drawText(QRect(40, 24, 480, 30), Qt::AlignLeft, QStringLiteral("Quarterly report — draft"));
    }
};

struct Theme {
    const char* name;
};

class PanelScreenshotTest : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override
    {
        appEnvironment.applyTheme(QString::fromUtf8(GetParam().name));
        f.useCustomService(server.url());
        f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
        FloatingPanelController::Environment environment;
        environment.pointerPosition = [] { return QPointF(60, 60); };
        controller = std::make_unique<FloatingPanelController>(f.session, f.settings, windows.ports(), environment);
    }

    void TearDown() override
    {
        if (controller)
            controller->hide();
        appEnvironment.applyTheme(QStringLiteral("light"));
    }

    void showPanel(PanelMode mode) { controller->show(mode, QRectF(40, 30, 200, 18)); }

    // Waits for the window to settle at its content height, then saves the screen around it.
    void save(const QString& state)
    {
        QTest::qWait(150);
        FloatingPanel* panel = controller->panel();
        ASSERT_TRUE(panel && panel->isVisible());
        QRect shown = panel->frameGeometry();
        if (PanelPopover* popover = controller->view()->feedbackPopover(); popover && popover->isVisible())
            shown |= popover->frameGeometry();
        if (QMenu* menu = controller->view()->languageMenu(); menu && menu->isVisible())
            shown |= menu->frameGeometry();
        const QPixmap shot = grabScreenAround(shown);
        ASSERT_FALSE(shot.isNull());
        const QString file =
            screenshotPath(QStringLiteral("panel-%1-%2").arg(state, QString::fromUtf8(GetParam().name)));
        ASSERT_TRUE(shot.save(file)) << file.toStdString();
        // The rounded corner shows the backdrop, not a black square.
        const QImage image = shot.toImage();
        const QColor corner = image.pixelColor(24 + 1, 24 + 1);
        EXPECT_GT(corner.red() + corner.green() + corner.blue(), 120) << state.toStdString();
    }

    // A finished selection translation with the report form open.
    void openFeedback()
    {
        f.settings.setUseCustomBackend(false);
        f.acceptFeedback();
        f.reuseFromHistory(QStringLiteral("请在周五之前把报告发给我。"));
        f.session.setSource(QStringLiteral("Could you send me the report by Friday?"), false, std::nullopt);
        showPanel(PanelMode::selection);
        QTest::qWait(100);
        controller->view()->setShowFeedback(true);
        ASSERT_TRUE(controller->view()->feedbackPopover()->isVisible());
    }

    void typeSource(const QString& text)
    {
        QPlainTextEdit* editor = controller->view()->sourceEditor();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->insertPlainText(text);
    }

    LocalHttpServer server;
    SessionFixture f;
    FakeWindowSystem windows;
    Backdrop backdrop;
    std::unique_ptr<FloatingPanelController> controller;
    test::FakeDesktopColorScheme desktop;
    test::FakeRelaunchCommand relaunchCommand;
    AppEnvironment appEnvironment{desktop, relaunchCommand};
};

TEST_P(PanelScreenshotTest, SelectionStreaming)
{
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    reply.piece(pieceEvent(QStringLiteral("请在周五之前把报告")));
    server.enqueue(reply.stall());
    f.session.setSource(QStringLiteral("Could you send me the report by Friday?"), true, std::nullopt);
    showPanel(PanelMode::selection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.phase().kind() == Phase::streaming; }, 5000));
    save(QStringLiteral("selection-streaming"));
}

TEST_P(PanelScreenshotTest, SelectionDoneWithReadingAndBackTranslation)
{
    f.reuseFromHistory(QStringLiteral("本日午後三時から会議を行いますので、時間通りにご参加ください。"));
    f.session.setSource(QStringLiteral("今天下午三点开会，请准时参加。"), true, std::nullopt);
    LocalHttpServer::Reply back(200);
    back.header("Content-Type", "text/event-stream");
    back.piece(pieceEvent(QStringLiteral("今天下午三点开会，请准时参加。")));
    server.enqueue(back.piece(doneEvent()));
    f.clock.advance(1s);
    showPanel(PanelMode::selection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.session.annotations().backTranslation().isEmpty(); }, 5000));
    save(QStringLiteral("selection-done"));
}

TEST_P(PanelScreenshotTest, SelectionError)
{
    server.enqueue(LocalHttpServer::Reply(401).body("{\"error\":\"invalid key\"}"));
    f.session.setSource(QStringLiteral("Could you send me the report by Friday?"), false, std::nullopt);
    showPanel(PanelMode::selection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.phase().kind() == Phase::error; }, 5000));
    save(QStringLiteral("selection-error"));
}

TEST_P(PanelScreenshotTest, ComposeWithoutLiveTranslation)
{
    f.session.prepareManualInput(false, std::nullopt);
    showPanel(PanelMode::compose);
    typeSource(QStringLiteral("明天上午十点可以开会吗？"));
    save(QStringLiteral("compose"));
}

TEST_P(PanelScreenshotTest, ComposeWithLiveTranslation)
{
    f.settings.setLiveTranslate(true);
    f.reuseFromHistory(QStringLiteral("明日の午前十時に会議できますか？"));
    f.session.prepareManualInput(false, std::nullopt);
    showPanel(PanelMode::compose);
    typeSource(QStringLiteral("明天上午十点可以开会吗？"));
    f.clock.advance(1s);
    ASSERT_EQ(f.session.phase().kind(), Phase::done);
    save(QStringLiteral("compose-live"));
}

TEST_P(PanelScreenshotTest, Reply)
{
    f.session.prepareReply(QStringLiteral("Could you send me the report by Friday?"), Language::english);
    showPanel(PanelMode::reply);
    typeSource(QStringLiteral("好的，我周四发给你。"));
    LocalHttpServer::Reply reply(200);
    reply.header("Content-Type", "text/event-stream");
    reply.piece(pieceEvent(QStringLiteral("Sure, I'll send it to you on Thursday.")));
    reply.piece(usageEvent(310, 12));
    server.enqueue(reply.piece(doneEvent()));
    f.session.translateNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.lastTokens().has_value(); }, 5000));
    save(QStringLiteral("reply"));
}

TEST_P(PanelScreenshotTest, FeedbackPopover)
{
    openFeedback();
    save(QStringLiteral("feedback"));
    PanelPopover* popover = controller->view()->feedbackPopover();
    EXPECT_GT(popover->frameGeometry().top(), controller->panel()->frameGeometry().bottom())
        << "the panel's bottom border stays in view";
    // The comment field's border stands out from the form around it, in either theme.
    QPlainTextEdit* comment = controller->view()->feedbackForm()->commentField();
    const QImage form = popover->grab().toImage();
    const QPoint edge = comment->mapTo(popover, QPoint(0, comment->height() / 2));
    const auto lightness = [&](QPoint at) { return form.pixelColor(at).lightness(); };
    EXPECT_GT(std::abs(lightness(edge) - lightness(edge - QPoint(4, 0))), 25);
}

TEST_P(PanelScreenshotTest, SelectionWithPhrasings)
{
    f.reuseFromHistory(QStringLiteral("こんにちは、お元気ですか？"));
    f.session.setSource(QStringLiteral("你好，你好吗？"), true, std::nullopt);
    showPanel(PanelMode::selection);
    server.enqueue(
        LocalHttpServer::Reply(200)
            .header("Content-Type", "application/json")
            .body(QStringLiteral(
                      R"({"choices":[{"message":{"content":"どうも、元気？\n)"
                      R"(やあ、調子はどう？ずいぶん長い間会っていませんでしたね、最近どうしていますか"}}]})")
                      .toUtf8()));
    f.session.phrasings().loadVariants();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.phrasings().variants().size() == 2; }, 5000));
    save(QStringLiteral("selection-phrasings"));
}

TEST_P(PanelScreenshotTest, FeedbackOutcomes)
{
    for (const bool ok : {true, false}) {
        openFeedback();
        controller->view()->feedbackForm()->submitButton()->click();
        f.finishFeedback(ok);
        save(ok ? QStringLiteral("feedback-sent") : QStringLiteral("feedback-failed"));
        controller->view()->setShowFeedback(false);
        f.session.feedback().setFeedbackPhase(quenza::SessionFeedback::FeedbackPhase::idle);
    }
}

TEST_P(PanelScreenshotTest, LanguageMenu)
{
    f.reuseFromHistory(QStringLiteral("こんにちは、お元気ですか？"));
    f.session.setSource(QStringLiteral("你好，你好吗？"), false, std::nullopt);
    showPanel(PanelMode::selection);
    QTest::qWait(100);
    QMenu* menu = controller->view()->languageMenu();
    bool saved = false;
    // The menu runs its own loop while open: the picture is taken from inside it.
    QTimer::singleShot(300, menu, [&] {
        save(QStringLiteral("language-menu"));
        const QRect panel = controller->panel()->frameGeometry();
        EXPECT_TRUE(panel.contains(menu->frameGeometry().topLeft()))
            << "the menu opens inside the panel's edge";
        saved = true;
        menu->close();
    });
    controller->view()->languageMenuButton()->showMenu();
    EXPECT_TRUE(saved);
}

TEST_P(PanelScreenshotTest, SelectionScrolling)
{
    QString longText;
    for (int i = 1; i <= 30; ++i)
        longText += QStringLiteral("第%1段：请在周五之前把季度报告的草稿发给我，我们下周一开会讨论。\n").arg(i);
    f.reuseFromHistory(longText.trimmed());
    f.session.setSource(QStringLiteral("Could you send me the report by Friday?"), false, std::nullopt);
    showPanel(PanelMode::selection);
    save(QStringLiteral("selection-scrolling"));
    QScrollBar* bar = controller->view()->resultArea()->scrollArea()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_LE(bar->width(), 8) << "the slim bar, without arrow buttons";
}

INSTANTIATE_TEST_SUITE_P(Themes, PanelScreenshotTest, ::testing::Values(Theme{"light"}, Theme{"dark"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
