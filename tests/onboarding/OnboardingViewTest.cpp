// The first-run card with fakes: its steps and pips, the double Shift on the card, the trust
// check, the ways out and the still hint.
#include "OnboardingFixture.h"

#include "onboarding/DoubleShiftHint.h"
#include "onboarding/OnboardingPips.h"
#include "support/TestTheme.h"
#include "ui/HoverButton.h"
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;
using Step = OnboardingView::Step;

namespace {

class OnboardingTest : public ::testing::Test {
protected:
    void showCard()
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window()));
    }

    QPushButton* button(const QString& title)
    {
        for (QPushButton* candidate : f.view().stepContent()->findChildren<QPushButton*>())
            if (candidate->text() == title)
                return candidate;
        return nullptr;
    }
    void click(const QString& title)
    {
        QPushButton* target = button(title);
        ASSERT_NE(target, nullptr) << title.toStdString();
        target->click();
    }
    QStringList labels()
    {
        QStringList texts;
        for (QLabel* label : f.view().stepContent()->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    }

    QWindow* handle() { return f.window().windowHandle(); }
    void press(Qt::Key key) { QTest::keyPress(handle(), key); }
    void release(Qt::Key key) { QTest::keyRelease(handle(), key); }

    OnboardingFixture f;
};

TEST_F(OnboardingTest, TheButtonsLeadThroughTheFourStepsInOrder)
{
    showCard();
    EXPECT_EQ(f.window().size(), QSize(420, 400));
    EXPECT_EQ(f.step(), Step::welcome);
    EXPECT_TRUE(labels().contains(QStringLiteral("欢迎使用 Quenza")));

    click(QStringLiteral("开始"));
    EXPECT_EQ(f.step(), Step::signIn);
    ASSERT_TRUE(f.form) << "the sign-in step embeds the sign-in form";
    EXPECT_TRUE(f.form->isVisibleTo(&f.view()));
    f.form->signedIn();
    EXPECT_EQ(f.step(), Step::accessibility);
    EXPECT_TRUE(labels().contains(QStringLiteral("授权后会自动继续")));

    click(QStringLiteral("稍后再说"));
    EXPECT_EQ(f.step(), Step::ready);
    EXPECT_TRUE(labels().contains(QStringLiteral("Ctrl+Alt+Q"))) << labels().join(u'|').toStdString();
    f.view().advance();
    EXPECT_EQ(f.step(), Step::ready) << "ready is final";
    EXPECT_EQ(f.finished, 0) << "moving on is not leaving";
}

TEST_F(OnboardingTest, ReturnPressesTheStepsDefaultButtonOnly)
{
    showCard();
    QTest::keyClick(handle(), Qt::Key_Return);
    EXPECT_EQ(f.step(), Step::signIn);
    f.form->signedIn();
    ASSERT_EQ(f.step(), Step::accessibility);
    QTest::keyClick(handle(), Qt::Key_Return);
    EXPECT_EQ(f.step(), Step::accessibility) << "the settings button is not the default";
    EXPECT_TRUE(f.permission.calls.empty());
}

TEST_F(OnboardingTest, ThePipsShowTheCurrentStepAsTheWideAccentCapsule)
{
    showCard();
    for (Step step : OnboardingView::allSteps) {
        while (f.step() != step)
            f.view().advance();
        QTest::qWait(250);
        OnboardingPips* pips = f.view().pips();
        ASSERT_EQ(pips->current(), static_cast<int>(step));
        const QImage image = pips->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (int index = 0; index < int(OnboardingView::allSteps.size()); ++index) {
            const QRectF capsule = pips->capsule(index);
            const QColor centre = image.pixelColor((capsule.center() * ratio).toPoint());
            if (index == static_cast<int>(step)) {
                EXPECT_EQ(capsule.size(), QSizeF(20, 7));
                EXPECT_EQ(centre.rgb(), pips->palette().color(QPalette::Highlight).rgb()) << index;
            } else {
                EXPECT_EQ(capsule.size(), QSizeF(7, 7));
                // A faint dot: the primary colour at 18 % over the background.
                const QColor back = pips->palette().color(QPalette::Window);
                const QColor ink = pips->palette().color(QPalette::WindowText);
                EXPECT_NEAR(centre.red(), back.red() + (ink.red() - back.red()) * 0.18, 8) << index;
                EXPECT_NEAR(centre.green(), back.green() + (ink.green() - back.green()) * 0.18, 8) << index;
                EXPECT_NEAR(centre.blue(), back.blue() + (ink.blue() - back.blue()) * 0.18, 8) << index;
            }
        }
    }
}

struct KeyStep {
    enum Kind { press, release, repeat } kind;
    Qt::Key key;
    std::chrono::milliseconds after; // time passed since the previous event
};

struct ShiftCase {
    const char* name;
    std::vector<KeyStep> keys;
    bool advances;
};

class OnboardingShiftTest : public OnboardingTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(OnboardingShiftTest, TwoShiftPressesUnderHalfASecondPassTheWelcome)
{
    showCard();
    ASSERT_TRUE(f.view().isShiftMonitorInstalled());
    for (const KeyStep& key : GetParam().keys) {
        f.scheduler.advance(key.after);
        switch (key.kind) {
        case KeyStep::press:
            press(key.key);
            break;
        case KeyStep::release:
            release(key.key);
            break;
        case KeyStep::repeat: {
            QKeyEvent repeated(QEvent::KeyPress, key.key, Qt::ShiftModifier, QString(), true);
            QCoreApplication::sendEvent(handle(), &repeated);
            break;
        }
        }
    }
    EXPECT_EQ(f.step() == Step::signIn, GetParam().advances);
    EXPECT_EQ(f.view().isShiftMonitorInstalled(), !GetParam().advances)
        << "a detected double Shift removes the monitor";
}

const Qt::Key L = Qt::Key_Shift;
INSTANTIATE_TEST_SUITE_P(
    Timing, OnboardingShiftTest,
    ::testing::Values(
        ShiftCase{"PairAt300ms",
                  {{KeyStep::press, L, 0ms}, {KeyStep::release, L, 50ms}, {KeyStep::press, L, 250ms}},
                  true},
        ShiftCase{"PairAt499ms", {{KeyStep::press, L, 0ms}, {KeyStep::press, L, 499ms}}, true},
        ShiftCase{
            "ExactlyHalfASecondIsTooSlow", {{KeyStep::press, L, 0ms}, {KeyStep::press, L, 500ms}}, false},
        ShiftCase{"PairAt600msIsTooSlow", {{KeyStep::press, L, 0ms}, {KeyStep::press, L, 600ms}}, false},
        ShiftCase{"SlowPressStartsANewPair",
                  {{KeyStep::press, L, 0ms}, {KeyStep::press, L, 600ms}, {KeyStep::press, L, 300ms}},
                  true},
        ShiftCase{"ReleasesDoNotCount",
                  {{KeyStep::press, L, 0ms}, {KeyStep::release, L, 100ms}, {KeyStep::release, L, 100ms}},
                  false},
        ShiftCase{"AHeldShiftRepeatingDoesNotCount",
                  {{KeyStep::press, L, 0ms}, {KeyStep::repeat, L, 100ms}},
                  false},
        ShiftCase{"OtherModifiersDoNotCount",
                  {{KeyStep::press, Qt::Key_Control, 0ms},
                   {KeyStep::press, Qt::Key_Alt, 100ms},
                   {KeyStep::press, Qt::Key_Meta, 100ms},
                   {KeyStep::press, L, 100ms}},
                  false},
        ShiftCase{"OtherKeysInBetweenDoNotBreakAPair",
                  {{KeyStep::press, L, 0ms},
                   {KeyStep::press, Qt::Key_Control, 100ms},
                   {KeyStep::press, Qt::Key_A, 100ms},
                   {KeyStep::press, L, 100ms}},
                  true},
        ShiftCase{"OtherKeysAloneDoNothing",
                  {{KeyStep::press, Qt::Key_A, 0ms}, {KeyStep::press, Qt::Key_A, 100ms}},
                  false}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

TEST_F(OnboardingTest, ADoubleShiftCountsOnlyInTheWelcomeStep)
{
    showCard();
    click(QStringLiteral("开始"));
    ASSERT_EQ(f.step(), Step::signIn);
    EXPECT_FALSE(f.view().isShiftMonitorInstalled());
    press(Qt::Key_Shift);
    f.scheduler.advance(200ms);
    press(Qt::Key_Shift);
    EXPECT_EQ(f.step(), Step::signIn) << "a later double Shift does nothing";
}

// The card, like the panel, is hinted onto every virtual desktop before it maps, and stays above
// other windows.
TEST_F(OnboardingTest, TheCardShowsOnEveryDesktopAboveOtherWindows)
{
    showCard();
    ASSERT_EQ(f.windows.hinted.size(), 1);
    EXPECT_EQ(f.windows.hinted[0].window, handle());
    EXPECT_TRUE(f.windows.hinted[0].allDesktops);
    EXPECT_TRUE(f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(OnboardingTest, TheCardWatchesShiftOnlyWhileItIsShown)
{
    showCard();
    f.scheduler.advance(100ms);
    press(Qt::Key_Shift);
    f.window().close();
    EXPECT_FALSE(f.view().isShiftMonitorInstalled());
    f.show();
    ASSERT_TRUE(f.view().isShiftMonitorInstalled());
    f.scheduler.advance(100ms);
    press(Qt::Key_Shift);
    EXPECT_EQ(f.step(), Step::welcome) << "the press before the card went away is forgotten";
    f.scheduler.advance(100ms);
    press(Qt::Key_Shift);
    EXPECT_EQ(f.step(), Step::signIn);
}

TEST_F(OnboardingTest, ASignedInUserSeesTheAccountWithContinue)
{
    struct Case {
        std::optional<QString> email;
        QString shown;
    };
    for (const Case& c : {Case{QStringLiteral("mei@example.com"), QStringLiteral("mei@example.com")},
                          Case{std::nullopt, QStringLiteral("已登录")}}) {
        OnboardingFixture signedIn;
        signedIn.signIn(QStringLiteral("token"), c.email);
        signedIn.show();
        signedIn.view().advance();
        ASSERT_EQ(signedIn.step(), Step::signIn);
        EXPECT_FALSE(signedIn.form) << "no form for a signed-in user";
        QStringList texts;
        for (QLabel* label : signedIn.view().stepContent()->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(c.shown)) << texts.join(u'|').toStdString();
        ASSERT_NE(signedIn.view().defaultButton(), nullptr);
        EXPECT_EQ(signedIn.view().defaultButton()->text(), QStringLiteral("继续"));
        signedIn.view().defaultButton()->click();
        EXPECT_EQ(signedIn.step(), Step::accessibility);
    }
}

TEST_F(OnboardingTest, ASignInThatEndsAfterTheCardMovedOnChangesNothing)
{
    showCard();
    f.view().advance();
    QPointer<StandInSignInForm> form = f.form;
    ASSERT_TRUE(form);
    f.view().advance();
    ASSERT_EQ(f.step(), Step::accessibility);
    // The form is going, but its request may still answer before it is deleted.
    if (form)
        form->signedIn();
    EXPECT_EQ(f.step(), Step::accessibility);
    QTest::qWait(10);
    EXPECT_FALSE(form) << "the old step's widgets are deleted";
}

TEST_F(OnboardingTest, TheAccessibilityStepPassesWithinASecondOfTheGrant)
{
    showCard();
    f.view().advance();
    f.view().advance();
    ASSERT_EQ(f.step(), Step::accessibility);
    click(QStringLiteral("打开系统设置授权…"));
    EXPECT_EQ(f.permission.calls, (std::vector<std::string>{"request", "open"}));
    EXPECT_EQ(f.step(), Step::accessibility) << "the step waits for the check, not the button";

    f.scheduler.advance(600ms);
    f.permission.trusted = true;
    f.scheduler.advance(399ms);
    EXPECT_EQ(f.step(), Step::accessibility);
    f.scheduler.advance(1ms);
    EXPECT_EQ(f.step(), Step::ready);
    EXPECT_TRUE(f.view().axTrusted());
}

TEST_F(OnboardingTest, AGrantBeforeTheAccessibilityStepShowsAuthorizedAtOnce)
{
    showCard();
    f.permission.trusted = true;
    f.scheduler.advance(1000ms);
    EXPECT_EQ(f.step(), Step::welcome) << "the check passes only the accessibility step";
    EXPECT_TRUE(f.view().axTrusted());
    f.view().advance();
    f.view().advance();
    ASSERT_EQ(f.step(), Step::accessibility);
    EXPECT_TRUE(labels().contains(QStringLiteral("已授权")));
    EXPECT_EQ(button(QStringLiteral("打开系统设置授权…")), nullptr);
    EXPECT_NE(button(QStringLiteral("继续")), nullptr);
    f.scheduler.advance(1000ms);
    EXPECT_EQ(f.step(), Step::ready) << "the next check moves on by itself";

    f.permission.trusted = false;
    f.scheduler.advance(1000ms);
    EXPECT_FALSE(f.view().axTrusted()) << "a withdrawn trust is seen too";
}

TEST_F(OnboardingTest, TheTrustCheckRunsOnlyWhileTheCardIsShown)
{
    showCard();
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    f.scheduler.advance(3000ms);
    EXPECT_EQ(f.scheduler.pendingCount(), 1) << "one check at a time";
    f.window().close();
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

enum class WayOut { closeButton, escape, doneButton, windowManager };

class OnboardingWayOutTest : public OnboardingTest, public ::testing::WithParamInterface<WayOut> {
protected:
    void leave()
    {
        switch (GetParam()) {
        case WayOut::closeButton:
            f.view().closeButton()->click();
            break;
        case WayOut::escape:
            QTest::keyClick(handle(), Qt::Key_Escape);
            break;
        case WayOut::doneButton:
            while (f.step() != Step::ready)
                f.view().advance();
            click(QStringLiteral("完成"));
            break;
        case WayOut::windowManager:
            f.window().close();
            break;
        }
    }
};

TEST_P(OnboardingWayOutTest, EveryWayOutClosesTheCardAndFinishesOnce)
{
    showCard();
    leave();
    EXPECT_FALSE(f.window().isVisible());
    EXPECT_EQ(f.finished, 1);
    QTest::keyClick(handle(), Qt::Key_Escape);
    f.controller().close();
    EXPECT_EQ(f.finished, 1) << "a closed card finishes nothing more";

    CardWindow* window = &f.window();
    f.show();
    EXPECT_EQ(&f.window(), window) << "the window is kept";
    leave();
    EXPECT_EQ(f.finished, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, OnboardingWayOutTest,
                         ::testing::Values(WayOut::closeButton, WayOut::escape, WayOut::doneButton,
                                           WayOut::windowManager));

TEST_F(OnboardingTest, TheCloseButtonIsSkipInEveryStep)
{
    showCard();
    HoverButton* skip = f.view().closeButton();
    EXPECT_EQ(skip->toolTip(), QStringLiteral("跳过"));
    EXPECT_EQ(skip->accessibleName(), QStringLiteral("跳过"));
    const QRect corner = skip->geometry();
    EXPECT_EQ(corner.right(), 420 - 8 - 1);
    EXPECT_EQ(corner.top(), 8);
    f.view().advance();
    f.view().advance();
    skip->click();
    EXPECT_EQ(f.finished, 1);
}

TEST_F(OnboardingTest, WithAnimationsOffTheHintIsStillAndStepsChangeAtOnce)
{
    f.motion.reduces = true;
    showCard();
    DoubleShiftHint* hint = f.view().hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isAnimating());
    const QImage first = hint->grab().toImage();
    QTest::qWait(300);
    EXPECT_EQ(hint->grab().toImage(), first) << "the key cap does not move";
    EXPECT_EQ(hint->pressedAmount(), 0) << "it shows the released key";

    f.motion.set(false);
    EXPECT_TRUE(hint->isAnimating()) << "switching animations on starts it";
    f.motion.set(true);
    EXPECT_FALSE(hint->isAnimating());

    f.view().advance();
    EXPECT_FALSE(f.view().isChangingStep());
}

TEST_F(OnboardingTest, WithAnimationsOnTheHintMovesWhileShownAndStepsFade)
{
    showCard();
    DoubleShiftHint* hint = f.view().hint();
    ASSERT_TRUE(hint->isAnimating());
    std::set<bool> seenPressed;
    for (int i = 0; i < 40 && seenPressed.size() < 2; ++i) {
        seenPressed.insert(hint->pressedAmount() > 0.5);
        QTest::qWait(25);
    }
    EXPECT_EQ(seenPressed.size(), 2u) << "the key goes down and up";
    f.window().close();
    EXPECT_FALSE(hint->isAnimating()) << "no animation runs behind a closed card";
    f.show();
    EXPECT_TRUE(hint->isAnimating());

    f.view().advance();
    EXPECT_TRUE(f.view().isChangingStep());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.view().isChangingStep(); }, 1000));
    EXPECT_EQ(f.view().stepContent()->graphicsEffect(), nullptr);
}

TEST_F(OnboardingTest, TheShownCardFollowsAThemeChange)
{
    test::TestTheme theme;
    theme.apply(QStringLiteral("light"));
    showCard();
    QLabel* tryIt = nullptr;
    for (QLabel* label : f.view().stepContent()->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("现在就试试：双击 Shift 即可继续"))
            tryIt = label;
    ASSERT_NE(tryIt, nullptr);
    const QString lightButton = f.view().defaultButton()->styleSheet();

    theme.apply(QStringLiteral("dark"));
    QCoreApplication::processEvents();
    EXPECT_NE(f.view().defaultButton()->styleSheet(), lightButton);
    EXPECT_EQ(tryIt->palette().color(QPalette::WindowText), PanelStyle::secondary(QApplication::palette()))
        << "the secondary texts take the new theme's colour";
    theme.apply(QStringLiteral("light"));
}

TEST(DoubleShiftHint, TheLoopPressesTwiceThenRests)
{
    using Phase = DoubleShiftHint::Phase;
    std::vector<Phase> seen;
    for (auto at = 0ms; at < DoubleShiftHint::loopDuration(); at += 5ms)
        if (seen.empty() || seen.back() != DoubleShiftHint::phaseAt(at))
            seen.push_back(DoubleShiftHint::phaseAt(at));
    EXPECT_EQ(seen, std::vector<Phase>(DoubleShiftHint::allPhases.begin(), DoubleShiftHint::allPhases.end()));
    EXPECT_EQ(DoubleShiftHint::phaseAt(DoubleShiftHint::loopDuration()), Phase::down1) << "it loops";

    int presses = 0;
    bool down = false;
    for (auto at = 0ms; at < DoubleShiftHint::loopDuration(); at += 5ms) {
        const bool nowDown = DoubleShiftHint::pressedAt(at) > 0.5;
        if (!down && nowDown)
            ++presses;
        down = nowDown;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_NEAR(DoubleShiftHint::pressedAt(99ms), 1.0, 0.03);
    EXPECT_NEAR(DoubleShiftHint::pressedAt(399ms), 0.0, 0.03) << "the spring has settled";
    EXPECT_EQ(DoubleShiftHint::pressedAt(1000ms), 0.0);
}

} // namespace
