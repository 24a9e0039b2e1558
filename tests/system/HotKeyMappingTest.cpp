#include "support/TextAppProcess.h"
#include "system/CarbonHotKey.h"
#include "system/HotKeyGrabber.h"
#include "system/linux/LinuxDesktop.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;

namespace {

bool setKeyboardLayout(const QString& layout)
{
    return QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
}

// On a French layout Q sits where an American keyboard has A: the grab must follow it.
TEST(X11HotKeyMapping, ControlAltQStillFiresAfterTheLayoutChanges)
{
    ASSERT_TRUE(setKeyboardLayout(QStringLiteral("us")));
    LinuxDesktop desktop;
    CarbonHotKey hotKey(desktop.hotKeys());
    int triggers = 0;
    hotKey.setOnTrigger([&] { ++triggers; });
    ASSERT_TRUE(hotKey.registerHotKey(12, HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier));

    ASSERT_TRUE(setKeyboardLayout(QStringLiteral("fr")));
    QTest::qWait(300); // the mapping notice reaches the grab's connection
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggers == 1; }, 2000));
    // The old key (now A) no longer triggers.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+a")}));
    QTest::qWait(200);
    EXPECT_EQ(triggers, 1);

    ASSERT_TRUE(setKeyboardLayout(QStringLiteral("us")));
    QTest::qWait(300);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggers == 2; }, 2000));
}

} // namespace
