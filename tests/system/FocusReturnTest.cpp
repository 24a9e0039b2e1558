// The keyboard goes back to the user's program when our window hides, with and without a
// window manager, unless the user has gone to another program meanwhile.
#include "system/WindowFocus.h"
#include "system/linux/LinuxDesktop.h"

#include "support/DesktopProgram.h"
#include "support/QtPrinters.h"
#include "support/TextAppProcess.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace quenza {
namespace {

using test::xdotoolOutput;

bool windowManagerRuns()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("_NET_ACTIVE_WINDOW");
}

QString focusedWindow()
{
    return QString::fromLatin1(
        xdotoolOutput({QStringLiteral("getwindowfocus")}).value_or(QByteArray()).trimmed());
}

// Whether the focus is on the window or inside it (toolkits focus a child at times).
bool focusIsIn(const QString& window)
{
    const QString focused = focusedWindow();
    if (focused == window)
        return true;
    // The focus may sit on the window manager's frame or a child: compare the windows' pids.
    const QByteArray focusedPid =
        xdotoolOutput({QStringLiteral("getwindowpid"), focused}).value_or("?").trimmed();
    const QByteArray windowPid =
        xdotoolOutput({QStringLiteral("getwindowpid"), window}).value_or("!").trimmed();
    return focusedPid == windowPid;
}

class FocusReturn : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(!QStandardPaths::findExecutable(QStringLiteral("zenity")).isEmpty())
            << "zenity is missing (scripts/install-deps)";
    }

    // The user's program has the focus; our panel shows and takes it.
    void showPanel(QWidget& panel)
    {
        panel.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        panel.setGeometry(700, 500, 240, 120);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        panel.activateWindow();
        const QString panelWindow = QString::number(panel.winId());
        (void)xdotoolOutput({QStringLiteral("windowfocus"), QStringLiteral("--sync"), panelWindow});
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusedWindow() == panelWindow; }, 3000));
    }

    void checkBothCases()
    {
        test::DesktopProgram program;
        ASSERT_TRUE(program.start(QStringLiteral("zenity"),
                                  {QStringLiteral("--entry"), QStringLiteral("--title=user's program")},
                                  QStringLiteral("zenity")));
        ASSERT_TRUE(program.focus());
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusIsIn(program.window()); }, 3000));

        LinuxDesktop desktop;
        WindowFocus& focus = desktop.ports().focus;
        focus.rememberFocusedWindow(); // as the capture does when the hot key fires

        // The panel hides: the focus is given back just before the window goes, as the panel does.
        QWidget panel;
        showPanel(panel);
        EXPECT_TRUE(focus.returnFocusFromThisApplication());
        panel.hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(program.window()); }, 3000))
            << focusedWindow().toStdString();

        // The user clicked into another program while the panel showed: it keeps the focus.
        test::TextAppProcess other;
        ASSERT_TRUE(other.start(QStringLiteral(QUENZA_TEXTAPP_PATH)));
        QWidget again;
        showPanel(again);
        ASSERT_TRUE(other.focus());
        const QString otherWindow = focusedWindow();
        EXPECT_FALSE(focus.returnFocusFromThisApplication());
        QTest::qWait(200);
        EXPECT_EQ(focusedWindow(), otherWindow);
    }
};

TEST_F(FocusReturn, WithoutAWindowManager)
{
    if (windowManagerRuns())
        GTEST_SKIP() << "a window manager runs on this display";
    checkBothCases();
}

TEST_F(FocusReturn, WithAWindowManager)
{
    QProcess openbox;
    if (!windowManagerRuns()) {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            GTEST_SKIP() << "openbox is missing (scripts/install-deps)";
        openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(openbox.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor([] { return windowManagerRuns(); }, 10000));
    }
    checkBothCases();
    if (openbox.state() != QProcess::NotRunning) {
        openbox.terminate();
        if (!openbox.waitForFinished(5000))
            openbox.kill();
        openbox.waitForFinished(3000);
        // It leaves its properties on the root window: the next test must not see a manager.
        (void)QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                                          QStringLiteral("_NET_SUPPORTED")});
    }
}

} // namespace
} // namespace quenza
