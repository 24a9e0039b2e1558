// Renders the first-run card in each step under the session's X server, in the light and the
// dark theme, and saves the screen around it as PNG files in the build folder, to be looked at.
#include "OnboardingFixture.h"

#include "onboarding/DoubleShiftHint.h"
#include "support/Screenshots.h"
#include "support/GradientBackdrop.h"
#include "support/TestTheme.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using Step = OnboardingView::Step;

namespace {

class OnboardingScreenshotTest : public ::testing::TestWithParam<const char*> {
protected:
    test::TestTheme theme;
    void SetUp() override { theme.apply(QString::fromUtf8(GetParam())); }
    void TearDown() override { theme.apply(QStringLiteral("light")); }

    void save(OnboardingFixture& card, const QString& state, int settleMs = 350)
    {
        QTest::qWait(settleMs);
        CardWindow& window = card.window();
        ASSERT_TRUE(window.isVisible());
        const QPixmap shot = grabScreenAround(window.frameGeometry());
        ASSERT_FALSE(shot.isNull());
        const QString file =
            screenshotPath(QStringLiteral("onboarding-%1-%2").arg(state, QString::fromUtf8(GetParam())));
        ASSERT_TRUE(shot.save(file)) << file.toStdString();
        // The rounded corner shows the backdrop, not a black square.
        const QColor corner = shot.toImage().pixelColor(24 + 1, 24 + 1);
        EXPECT_GT(corner.red() + corner.green() + corner.blue(), 120) << state.toStdString();
    }

    void showAt(OnboardingFixture& card, Step step)
    {
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&card.window()));
        if (!backdrop) {
            backdrop = std::make_unique<GradientBackdrop>();
            backdrop->setGeometry(card.window().frameGeometry().adjusted(-80, -80, 80, 80));
            backdrop->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
            card.window().raise();
        }
        while (card.step() != step)
            card.view().advance();
    }

    std::unique_ptr<GradientBackdrop> backdrop;
};

TEST_P(OnboardingScreenshotTest, EachStep)
{
    {
        OnboardingFixture card;
        showAt(card, Step::welcome);
        save(card, QStringLiteral("welcome"));
        // The hint's key at the bottom of a press, with its glow.
        DoubleShiftHint* hint = card.view().hint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return hint->pressedAmount() > 0.8; }, 3000));
        save(card, QStringLiteral("welcome-pressed"), 0);
        showAt(card, Step::signIn);
        save(card, QStringLiteral("signin"));
        showAt(card, Step::accessibility);
        save(card, QStringLiteral("accessibility"));
        showAt(card, Step::ready);
        save(card, QStringLiteral("ready"));
    }
    {
        OnboardingFixture card;
        card.signIn(QStringLiteral("token"), QStringLiteral("mei@example.com"));
        card.permission.trusted = true;
        showAt(card, Step::signIn);
        save(card, QStringLiteral("signin-done"));
        showAt(card, Step::accessibility);
        save(card, QStringLiteral("accessibility-done"));
    }
    {
        OnboardingFixture card;
        card.motion.reduces = true;
        showAt(card, Step::welcome);
        save(card, QStringLiteral("welcome-still"));
    }
}

// Real key presses from the X server, through the window's own event delivery.
TEST(OnboardingOnTheDisplay, ARealDoubleShiftOnTheCardPassesTheWelcome)
{
    OnboardingFixture card;
    card.realClock = true;
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card.window()));
    const QString window = QString::number(card.window().winId());
    const auto xdotool = [](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(process.waitForFinished(5000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    };
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card.window()));

    const auto tap = [&](const QString& key) {
        xdotool({QStringLiteral("keydown"), key, QStringLiteral("keyup"), key});
    };
    // Left Shift only: xdotool presses a left Shift of its own before a right one.
    tap(QStringLiteral("Shift_L"));
    QTest::qWait(700);
    tap(QStringLiteral("Shift_L"));
    QTest::qWait(100);
    EXPECT_EQ(card.step(), Step::welcome) << "too slow a pair";

    QTest::qWait(120);
    tap(QStringLiteral("Shift_L"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return card.step() == Step::signIn; }, 2000));

    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return card.finished == 1; }, 2000));
    EXPECT_FALSE(card.window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Themes, OnboardingScreenshotTest, ::testing::Values("light", "dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
