#include "app/AccessibilityPermissionWatcher.h"
#include "app/AppUIState.h"
#include "support/FakeAccessibilityPermission.h"
#include "support/FakeKeyEventSource.h"
#include "support/LogCapture.h"
#include "system/HotKeyMonitor.h"

#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quenza;
using namespace quenza::test;
using namespace std::chrono_literals;

namespace {

class AccessibilityPermissionWatcherTest : public testing::Test {
protected:
    AccessibilityPermissionWatcherTest()
    {
        QLoggingCategory::setFilterRules(QStringLiteral(QUENZA_APP_ID ".*.debug=true"));
    }
    ~AccessibilityPermissionWatcherTest() override { QLoggingCategory::setFilterRules(QString()); }

    FakeAccessibilityPermission permission;
    FakeKeyEventSource keys;
    HotKeyMonitor monitor{keys};
    AppUIState uiState{false};
    LogCapture log;
    AccessibilityPermissionWatcher watcher{permission, uiState, monitor, 20ms};
};

TEST_F(AccessibilityPermissionWatcherTest, TrustedStartsTheMonitorAtOnce)
{
    // A refused source first: the monitor tries again at the next start.
    for (const bool sourceStarts : {false, true}) {
        keys.accept = sourceStarts;
        log.clear();
        watcher.startHotKeyRespectingPermission();
        EXPECT_TRUE(uiState.accessibilityTrusted());
        EXPECT_FALSE(watcher.isWaiting());
        EXPECT_EQ(permission.prompts, 0);
        EXPECT_EQ(log.texts(),
                  QStringList{QStringLiteral("事件监听启动: %1").arg(sourceStarts ? u"true" : u"false")});
    }
}

TEST_F(AccessibilityPermissionWatcherTest, PollRunsOneAtATimeAndStopsForGoodAfterTheGrant)
{
    permission.trusted = false;
    uiState.setAccessibilityTrusted(true);
    watcher.startHotKeyRespectingPermission();
    EXPECT_EQ(permission.prompts, 1);
    EXPECT_TRUE(log.texts().contains(QStringLiteral("未授权辅助功能, 弹出引导并等待授权")));
    EXPECT_TRUE(watcher.isWaiting());
    EXPECT_FALSE(uiState.accessibilityTrusted());
    QTest::qWait(60);
    EXPECT_EQ(keys.starts, 0);

    // A second request shows the prompt again and replaces the poll.
    watcher.startHotKeyRespectingPermission();
    EXPECT_EQ(permission.prompts, 2);
    EXPECT_EQ(watcher.findChildren<QTimer*>().size() + (watcher.isWaiting() ? 1 : 0), 1);

    permission.trusted = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.starts == 1; }, 1000));
    EXPECT_TRUE(uiState.accessibilityTrusted());
    EXPECT_FALSE(watcher.isWaiting());
    EXPECT_TRUE(log.texts().contains(QStringLiteral("授权完成, 事件监听启动: true")));
    const int checks = permission.trustChecks;
    QTest::qWait(100);
    EXPECT_EQ(permission.trustChecks, checks) << "no timer of ours ticks after the grant";
    EXPECT_EQ(keys.starts, 1);
}

TEST_F(AccessibilityPermissionWatcherTest, AGoneWatcherPollsNoMore)
{
    permission.trusted = false;
    auto shortLived = std::make_unique<AccessibilityPermissionWatcher>(permission, uiState, monitor, 20ms);
    shortLived->startHotKeyRespectingPermission();
    shortLived.reset();
    permission.trusted = true;
    const int checks = permission.trustChecks;
    QTest::qWait(80);
    EXPECT_EQ(permission.trustChecks, checks);
    EXPECT_EQ(keys.starts, 0);
}

} // namespace
