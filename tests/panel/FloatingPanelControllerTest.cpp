#include "panel/FloatingPanelController.h"
#include "SessionFixture.h"
#include "panel/FloatingPanel.h"
#include "panel/PanelFooter.h"
#include "panel/TranslationPanelView.h"
#include "support/FakeWindowSystem.h"
#include "support/ChatCompletionEvents.h"
#include "support/LocalHttpServer.h"
#include "ui/HoverButton.h"
#include "ui/PanelPopover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;
using Phase = TranslationViewModel::Phase;

namespace {

class FloatingPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.useCustomService(server.url());
        f.settings.setDefaultTargetLanguageRaw(QStringLiteral("chinese"));
        screen = QRectF(QGuiApplication::primaryScreen()->availableGeometry());
    }

    FloatingPanelController& controller()
    {
        if (!m_controller) {
            FloatingPanelController::Environment environment;
            environment.pointerPosition = [this] { return pointer; };
            environment.returnFocus = [this] { ++focusReturns; };
            m_controller = std::make_unique<FloatingPanelController>(f.session, f.settings, windows.ports(), environment);
        }
        return *m_controller;
    }

    QPoint panelPosition() const { return m_controller->panel()->pos(); }

    LocalHttpServer server;
    SessionFixture f;
    FakeWindowSystem windows;
    QPointF pointer{200, 150};
    int focusReturns = 0;
    QRectF screen;
    std::unique_ptr<FloatingPanelController> m_controller;
};

TEST_F(FloatingPanelControllerTest, ASelectionPanelWithoutRectangleHangsBelowThePointer)
{
    server.enqueue(LocalHttpServer::Reply::silent());
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    controller().show(PanelMode::selection, std::nullopt);
    FloatingPanel* panel = controller().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(360, 140));
    EXPECT_EQ(panelPosition(), QPoint(200, 162));
}

TEST_F(FloatingPanelControllerTest, PlacementKeepsThePanelInsideTheVisibleScreen)
{
    struct Case {
        const char* name;
        PanelMode mode;
        std::optional<QRectF> near;
        QPoint expected;
    };
    const int right = int(screen.left() + screen.width());
    const int bottom = int(screen.top() + screen.height());
    const int top = int(screen.top());
    for (const Case& c : {
             Case{"belowSelection", PanelMode::selection, QRectF(100, 100, 50, 20), {100, 126}},
             Case{"composeBelowSelection", PanelMode::compose, QRectF(100, 100, 50, 20), {100, 126}},
             Case{"rightEdge", PanelMode::selection, QRectF(right - 20, 100, 10, 10), {right - 360 - 8, 116}},
             Case{"bottomEdge",
                  PanelMode::selection,
                  QRectF(100, bottom - 10, 10, 10),
                  {100, bottom - 140 - 8}},
             Case{"composeAtBottom",
                  PanelMode::compose,
                  QRectF(100, bottom - 10, 10, 10),
                  {100, bottom - 240 - 8}},
             Case{"aboveTheTop", PanelMode::selection, QRectF(100, top - 200, 10, 10), {100, top + 8}},
         }) {
        controller().show(c.mode, c.near);
        EXPECT_EQ(panelPosition(), c.expected) << c.name;
        EXPECT_EQ(controller().panel()->height(), c.mode == PanelMode::selection ? 140 : 240) << c.name;
        EXPECT_EQ(controller().lastRect(), c.near) << c.name;
    }
}

TEST_F(FloatingPanelControllerTest, ShowingAgainReusesTheWindowWithAFreshView)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.settings.setUseCustomBackend(false);
    f.acceptFeedback();
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    FloatingPanel* panel = controller().panel();
    QPointer<TranslationPanelView> first = controller().view();
    first->setShowFeedback(true);
    ASSERT_TRUE(first->feedbackPopover()->isVisible());

    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    EXPECT_EQ(controller().panel(), panel);
    EXPECT_NE(controller().view(), first.data());
    EXPECT_FALSE(controller().view()->showFeedback());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_F(FloatingPanelControllerTest, AViewReplacedWithItsBackgroundPopoverOpenGoesQuietly)
{
    f.session.prepareManualInput(false, std::nullopt);
    controller().show(PanelMode::compose, QRectF(100, 100, 10, 10));
    QPointer<TranslationPanelView> first = controller().view();
    first->setShowContext(true);
    ASSERT_TRUE(first->contextPopover()->isVisible());

    controller().show(PanelMode::compose, QRectF(100, 100, 10, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(controller().view()->showContext());
}

// The panel and its popovers ask the window system they were handed: cut to their rounded shape
// only without a compositing manager; the panel is hinted onto every desktop before it maps.
TEST_F(FloatingPanelControllerTest, ThePanelAndItsPopoversFollowTheWindowSystemTheyWereHanded)
{
    f.session.prepareManualInput(false, std::nullopt);
    for (const bool compositing : {false, true}) {
        FakeWindowSystem system;
        system.compositing = compositing;
        FloatingPanelController panelController(f.session, f.settings, system.ports());
        panelController.show(PanelMode::compose, QRectF(100, 100, 10, 10));
        EXPECT_EQ(panelController.panel()->isShapeMasked(), !compositing);
        ASSERT_EQ(system.hinted.size(), 1);
        EXPECT_EQ(system.hinted[0].window, panelController.panel()->windowHandle());
        EXPECT_TRUE(system.hinted[0].allDesktops);

        panelController.view()->setShowContext(true);
        PanelPopover* popover = panelController.view()->contextPopover();
        ASSERT_TRUE(popover->isVisible());
        EXPECT_EQ(popover->mask().isEmpty(), compositing);
        panelController.hide();
    }
}

TEST_F(FloatingPanelControllerTest, TheWindowFollowsTheContentHeightOnALaterTurn)
{
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    FloatingPanel* panel = controller().panel();
    // Let the view's own first report pass.
    QTest::qWait(10);

    struct Case {
        qreal content;
        int expected;
    };
    const int cap = int(0.7 * screen.height());
    for (const Case& c :
         {Case{260, 260}, Case{40, 100}, Case{102, 102}, Case{101, 102}, Case{103, 102}, Case{5000, cap}}) {
        const int before = panel->height();
        controller().applyDynamicHeight(c.content);
        EXPECT_EQ(panel->height(), before) << "never inside the report";
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->height(), c.expected) << c.content;
        EXPECT_EQ(panelPosition(), QPoint(100, 116)) << "the top edge stays at the anchor";
    }
}

TEST_F(FloatingPanelControllerTest, FocusLossHidesByModeInputPinAndPreference)
{
    struct Case {
        const char* name;
        PanelMode mode;
        QString input;
        bool pinned;
        bool preference;
        bool hides;
    };
    for (const Case& c : {
             Case{"selection", PanelMode::selection, QStringLiteral("hello"), false, true, true},
             Case{"emptyCompose", PanelMode::compose, QStringLiteral(" \n"), false, true, true},
             Case{"composeWithText", PanelMode::compose, QStringLiteral("draft"), false, true, false},
             Case{"replyWithText", PanelMode::reply, QStringLiteral("draft"), false, true, false},
             Case{"emptyReply", PanelMode::reply, QString(), false, true, true},
             Case{"pinnedSelection", PanelMode::selection, QStringLiteral("hello"), true, true, false},
             Case{"preferenceOff", PanelMode::selection, QStringLiteral("hello"), false, false, false},
         }) {
        f.settings.setCloseOnResignFocus(c.preference);
        f.session.setPinned(c.pinned);
        f.reuseFromHistory(QStringLiteral("你好"));
        if (c.mode == PanelMode::selection) {
            f.session.setSource(c.input, false, std::nullopt);
        } else {
            if (c.mode == PanelMode::reply)
                f.session.prepareReply(QStringLiteral("msg"), Language::english);
            else
                f.session.prepareManualInput(false, std::nullopt);
            f.session.setSourceText(c.input);
        }
        controller().show(c.mode, QRectF(100, 100, 10, 10));
        controller().windowDidResignKey();
        EXPECT_EQ(!controller().panel()->isVisible(), c.hides) << c.name;
    }
}

TEST_F(FloatingPanelControllerTest, AnotherActiveWindowHidesASelectionPanel)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller().panel()));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller().panel()->isVisible(); }, 1000));
}

// A reply that never comes and notes when the client gives up on it.
LocalHttpServer::Reply silentUntilDropped(bool& dropped)
{
    return LocalHttpServer::Reply::custom([&dropped](QTcpSocket& socket, const LocalHttpServer::Request&) {
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [&dropped] { dropped = true; });
    });
}

TEST_F(FloatingPanelControllerTest, EveryWayOfHidingStopsSpeechAndCancelsTheRequest)
{
    enum class Hiding { escape, closeButton, focusLoss };
    for (const Hiding hiding : {Hiding::escape, Hiding::closeButton, Hiding::focusLoss}) {
        const int label = int(hiding);
        bool dropped = false;
        server.enqueue(silentUntilDropped(dropped));
        f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
        controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
        ASSERT_TRUE(server.waitForRequests(label + 1)) << label;
        const int stopsBefore = f.speech.engine().stopCount;
        switch (hiding) {
        case Hiding::escape:
            QTest::keyClick(controller().panel(), Qt::Key_Escape);
            break;
        case Hiding::closeButton:
            QTest::mouseClick(controller().view()->closeButton(), Qt::LeftButton);
            break;
        case Hiding::focusLoss:
            controller().windowDidResignKey();
            break;
        }
        EXPECT_FALSE(controller().panel()->isVisible()) << label;
        EXPECT_GT(f.speech.engine().stopCount, stopsBefore) << label;
        EXPECT_EQ(f.session.phase().kind(), Phase::idle) << label;
        EXPECT_TRUE(QTest::qWaitFor([&] { return dropped; }, 5000)) << label;
    }
}

TEST_F(FloatingPanelControllerTest, HidingDuringTheRetryDelaySendsNoRetry)
{
    constexpr auto retryDelay = 300ms;
    const quint16 port = LocalHttpServer::refusingPort();
    SessionFixture slow(retryDelay);
    slow.useCustomService(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    FloatingPanelController panelController(slow.session, slow.settings, windows.ports());
    slow.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    panelController.show(PanelMode::selection, QRectF(100, 100, 10, 10));
    QTest::qWait(100); // refused by now, the retry waiting
    ASSERT_EQ(slow.session.phase().kind(), Phase::loading);
    panelController.hide();
    // Where the retry would land.
    LocalHttpServer later(port);
    later.enqueue(LocalHttpServer::Reply::silent());
    QTest::qWait(int((retryDelay * 2).count()));
    EXPECT_EQ(later.connectionCount(), 0);
    EXPECT_EQ(slow.session.phase().kind(), Phase::idle);
}

TEST_F(FloatingPanelControllerTest, HidingDropsAHalfArrivedTranslationButKeepsAFinishedOneAndStopsItsPhrasings)
{
    server.enqueue(LocalHttpServer::Reply(200)
                       .header("Content-Type", "text/event-stream")
                       .piece(pieceEvent(QStringLiteral("你好")))
                       .stall());
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session.phase().kind() == Phase::streaming; }, 5000));
    controller().hide();
    EXPECT_EQ(f.session.phase().kind(), Phase::idle);
    EXPECT_TRUE(f.session.translatedText().isEmpty());

    f.reuseFromHistory(QStringLiteral("こんにちは"));
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    f.session.selectTarget(Language::japanese);
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    bool dropped = false;
    server.enqueue(silentUntilDropped(dropped));
    f.session.phrasings().loadVariants();
    ASSERT_TRUE(server.waitForRequests(2));
    controller().hide();
    EXPECT_EQ(f.session.phase().kind(), Phase::done);
    EXPECT_EQ(f.session.translatedText(), u"こんにちは");
    EXPECT_FALSE(f.session.phrasings().loadingVariants());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dropped; }, 5000));
}

TEST_F(FloatingPanelControllerTest, HidingGivesTheKeyboardBackOnceWhateverHidesIt)
{
    server.enqueue(LocalHttpServer::Reply::silent());
    f.session.setSource(QStringLiteral("hello"), false, std::nullopt);
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    EXPECT_EQ(focusReturns, 0);
    QTest::keyClick(controller().panel(), Qt::Key_Escape);
    EXPECT_EQ(focusReturns, 1);
    controller().hide(); // already hidden, as before an insertion after a close: nothing to give back
    EXPECT_EQ(focusReturns, 1);

    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    controller().windowDidResignKey();
    EXPECT_FALSE(controller().panel()->isVisible());
    EXPECT_EQ(focusReturns, 2);

    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    QTest::mouseClick(controller().view()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(focusReturns, 3);
}

TEST_F(FloatingPanelControllerTest, EscapeInTheInputEditorHidesThePanel)
{
    f.session.prepareManualInput(false, std::nullopt);
    controller().show(PanelMode::compose, QRectF(100, 100, 10, 10));
    QPlainTextEdit* editor = controller().view()->sourceEditor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
    QTest::keyClicks(editor, QStringLiteral("draft"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(controller().panel()->isVisible());
    EXPECT_EQ(f.session.sourceText(), u"draft");
}

TEST_F(FloatingPanelControllerTest, DraggingAnEmptySpotMovesTheWindow)
{
    controller().show(PanelMode::selection, QRectF(100, 100, 10, 10));
    TranslationPanelView* view = controller().view();
    const QPoint start = panelPosition();
    // Between the language menu and the pin button lies empty space.
    const QPointF spot(view->width() / 2.0, 24);
    ASSERT_EQ(view->childAt(spot.toPoint()), nullptr);
    auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, view->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress, spot, Qt::LeftButton);
    send(QEvent::MouseMove, spot + QPointF(30, 40), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, spot + QPointF(30, 40), Qt::NoButton);
    EXPECT_EQ(panelPosition(), start + QPoint(30, 40));
}

TEST_F(FloatingPanelControllerTest, TheReplyRoadReopensBelowTheSameRectangle)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("Hello there"), false, std::nullopt);
    ASSERT_EQ(f.session.detectedSource(), Language::english);
    controller().show(PanelMode::selection, QRectF(300, 200, 40, 20));
    TranslationPanelView* first = controller().view();
    HoverButton* reply = first->footer()->replyButton();
    ASSERT_TRUE(reply->isVisibleTo(first));

    QTest::mouseClick(reply, Qt::LeftButton);
    EXPECT_EQ(f.session.mode(), PanelMode::reply);
    EXPECT_EQ(f.session.contextText(), u"Hello there");
    EXPECT_EQ(f.session.effectiveTarget(), Language::english);
    EXPECT_EQ(f.session.sourceText(), QString());
    EXPECT_NE(controller().view(), first);
    EXPECT_EQ(controller().panel()->height(), 240);
    EXPECT_EQ(panelPosition(), QPoint(300, 226));
}

TEST_F(FloatingPanelControllerTest, AfterAShowWithoutRectangleTheReplyFollowsThePointer)
{
    f.reuseFromHistory(QStringLiteral("你好"));
    f.session.setSource(QStringLiteral("Hello there"), false, std::nullopt);
    controller().show(PanelMode::selection, std::nullopt);
    pointer = QPointF(400, 300);
    QTest::mouseClick(controller().view()->footer()->replyButton(), Qt::LeftButton);
    EXPECT_EQ(panelPosition(), QPoint(400, 312));
}

} // namespace
