#include "system/TimerDelayScheduler.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using quenza::TimerDelayScheduler;

namespace {

TEST(TimerDelayScheduler, RunsOnceAfterTheDelayUnlessTheHandleIsGone)
{
    TimerDelayScheduler scheduler;
    int kept = 0;
    int dropped = 0;
    auto keptHandle = scheduler.after(10ms, [&] { ++kept; });
    scheduler.after(10ms, [&] { ++dropped; }); // handle destroyed at once
    auto cancelled = scheduler.after(10ms, [&] { ++dropped; });
    cancelled.reset();
    EXPECT_EQ(kept, 0) << "never runs before returning to the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept == 1; }, 2000));
    QTest::qWait(30);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

} // namespace
