#include "history/HistoryStore.h"
#include "history/HistoryWindowController.h"
#include "onboarding/OnboardingFixture.h"
#include "settings/ViewsFixture.h"
#include "settings/views/LoginWindow.h"
#include "settings/views/LoginWindowController.h"
#include "settings/views/SettingsWindowController.h"
#include "support/FakeClipboard.h"
#include "support/FakeWindowSystem.h"
#include "update/VersionHistoryWindowController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

namespace quenza {
namespace {

// One window controller with what it needs around it.
class ControlledWindow {
public:
    virtual ~ControlledWindow() = default;
    virtual void show() = 0;
    virtual QWidget* window() = 0;
};

// A case whose `controller` member shows the window.
template <typename Case> class ControllerCase : public ControlledWindow {
public:
    void show() override { static_cast<Case*>(this)->controller.show(); }
    QWidget* window() override { return static_cast<Case*>(this)->controller.window(); }
};

struct SettingsWindowCase : ControllerCase<SettingsWindowCase> {
    test::ViewsFixture fixture;
    SettingsWindowController controller{fixture.stores(), fixture.desktop()};
};

struct LoginWindowCase : ControllerCase<LoginWindowCase> {
    test::ViewsFixture fixture;
    test::FakeWindowSystem windows;
    LoginWindowController controller{*fixture.auth, windows.ports()};
};

struct HistoryWindowCase : ControllerCase<HistoryWindowCase> {
    QTemporaryDir dir;
    HistoryStore store{[] { return true; }, dir.filePath(QStringLiteral("history.sqlite"))};
    test::FakeClipboard clipboard;
    HistoryWindowController controller{store, clipboard};
};

struct VersionHistoryWindowCase : ControllerCase<VersionHistoryWindowCase> {
    QNetworkAccessManager network;
    // Nothing listens there: the view shows its error, which does not matter here.
    VersionHistoryWindowController controller{network,
                                              QUrl(QStringLiteral("http://127.0.0.1:9/appcast.xml"))};
};

class OnboardingWindowCase : public ControlledWindow {
public:
    void show() override { m_fixture.show(); }
    QWidget* window() override { return m_fixture.controller().window(); }

private:
    test::OnboardingFixture m_fixture;
};

struct Controller {
    const char* name;
    std::function<std::unique_ptr<ControlledWindow>()> make;
};

void PrintTo(const Controller& controller, std::ostream* out)
{
    *out << controller.name;
}

template <typename Case> Controller controller(const char* name)
{
    return {name, [] { return std::make_unique<Case>(); }};
}

// The test platform's screens: 1280 × 800 at the origin (the primary one) and 1600 × 1000 at
// (1280, 100).
const QRect kSecondScreen(1280, 100, 1600, 1000);
const QPoint kOnTheFirstScreen(300, 300);
const QPoint kOnTheSecondScreen(2700, 1000);

class WindowControllersTest : public ::testing::TestWithParam<Controller> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        m_case = GetParam().make();
    }

    // Another window has the focus, so that a show has to take it.
    void focusElsewhere()
    {
        m_other.show();
        m_other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_other));
    }

    void expectInFrontWithTheFocus(QWidget* window)
    {
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::activeWindow(), window);
    }

    std::unique_ptr<ControlledWindow> m_case;
    QWidget m_other;
};

TEST_P(WindowControllersTest, TheFirstShowCentresOnTheScreenUnderThePointer)
{
    focusElsewhere();
    QCursor::setPos(kOnTheSecondScreen);
    m_case->show();
    QWidget* window = m_case->window();
    ASSERT_NE(window, nullptr);
    const QPoint offset = window->geometry().center() - kSecondScreen.center();
    EXPECT_LE(std::abs(offset.x()), 1) << window->geometry().x();
    EXPECT_LE(std::abs(offset.y()), 1) << window->geometry().y();
    expectInFrontWithTheFocus(window);
}

TEST_P(WindowControllersTest, ALaterShowLeavesTheWindowWhereTheUserPutIt)
{
    QCursor::setPos(kOnTheSecondScreen);
    m_case->show();
    QWidget* window = m_case->window();
    ASSERT_NE(window, nullptr);
    window->move(1400, 160);
    window->close();
    ASSERT_FALSE(window->isVisible());

    focusElsewhere();
    QCursor::setPos(kOnTheFirstScreen);
    m_case->show();
    EXPECT_EQ(m_case->window(), window);
    EXPECT_EQ(window->pos(), QPoint(1400, 160));
    expectInFrontWithTheFocus(window);
}

INSTANTIATE_TEST_SUITE_P(Each, WindowControllersTest,
                         ::testing::Values(controller<SettingsWindowCase>("settings"),
                                           controller<LoginWindowCase>("signIn"),
                                           controller<HistoryWindowCase>("history"),
                                           controller<VersionHistoryWindowCase>("versionHistory"),
                                           controller<OnboardingWindowCase>("onboarding")),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenza
