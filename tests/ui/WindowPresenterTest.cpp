#include "ui/WindowPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <ostream>

namespace quenza {
namespace {

struct Placement {
    const char* name;
    QPoint pointer;
    QPoint topLeft;
};

void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

class WindowPresenterCentre : public ::testing::TestWithParam<Placement> {};

// The test platform's screens: 1280 × 800 at the origin (the primary one) and 1600 × 1000 at
// (1280, 100). A 400 × 300 window is centred at (440, 250) on the first, (1880, 450) on the second.
TEST_P(WindowPresenterCentre, OnTheScreenUnderThePointer)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QCursor::setPos(GetParam().pointer);
    QWidget window;
    window.resize(400, 300);
    WindowPresenter::centre(window);
    EXPECT_EQ(window.pos(), GetParam().topLeft);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pointer, WindowPresenterCentre,
                         ::testing::Values(Placement{"onThePrimaryScreen", {100, 700}, {440, 250}},
                                           Placement{"onTheSecondScreen", {2800, 1050}, {1880, 450}},
                                           // Below the first screen and left of the second.
                                           Placement{"onNoScreen", {600, 1000}, {440, 250}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPresenter, BringToFrontShowsTheWindowAndTakesTheFocusFromTheActiveOne)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    QWidget window;
    window.move(300, 200);
    WindowPresenter::bringToFront(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::activeWindow(), &window);
    // Only centre() places a window.
    EXPECT_EQ(window.pos(), QPoint(300, 200));
}

} // namespace
} // namespace quenza
