#include "system/HotKeyMonitor.h"
#include "system/CarbonHotKey.h"

#include "support/FakeHotKeyGrabber.h"
#include "support/FakeKeyEventSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenza {
namespace {

// One step of a timeline: the event arrives at atMs.
struct Step {
    double atMs;
    KeyEvent event;
};

const KeyEvent shiftPress{KeyEvent::Type::FlagsChanged, true, true};
const KeyEvent shiftRelease{KeyEvent::Type::FlagsChanged, true, false};
const KeyEvent shiftReleaseWithOtherHeld{KeyEvent::Type::FlagsChanged, true, true};
const KeyEvent letter{KeyEvent::Type::KeyDown, false, false};
const KeyEvent commandPress{KeyEvent::Type::FlagsChanged, false, false};
const KeyEvent commandPressWithShiftHeld{KeyEvent::Type::FlagsChanged, false, true};
const KeyEvent keyUp{KeyEvent::Type::Other, false, false};

struct Timeline {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> firesAtSteps; // indices of the steps during which the callback runs
};

class DoubleShiftRule : public testing::TestWithParam<Timeline> {};

TEST_P(DoubleShiftRule, FiresExactlyWhereExpected)
{
    test::FakeKeyEventSource source;
    double nowMs = 0;
    HotKeyMonitor monitor(source, [&] { return 5000.0 + nowMs; });
    std::vector<int> fired;
    int step = 0;
    monitor.setOnDoubleShift([&] { fired.push_back(step); });
    ASSERT_TRUE(monitor.start());
    for (const Step& s : GetParam().steps) {
        nowMs = s.atMs;
        source.sink(s.event);
        ++step;
    }
    EXPECT_EQ(fired, GetParam().firesAtSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, DoubleShiftRule,
    testing::Values(
        Timeline{"AtThresholdFires", {{0, shiftPress}, {50, shiftRelease}, {300, shiftPress}}, {2}},
        Timeline{"JustOverThresholdDoesNot", {{0, shiftPress}, {301, shiftPress}}, {}},
        Timeline{
            "LateSecondPressStartsANewPair", {{0, shiftPress}, {301, shiftPress}, {500, shiftPress}}, {2}},
        Timeline{
            "ThirdPressStartsOver",
            {{0, shiftPress}, {20, shiftRelease}, {100, shiftPress}, {120, shiftRelease}, {150, shiftPress}},
            {2}},
        Timeline{"LetterBetweenResets", {{0, shiftPress}, {50, letter}, {100, shiftPress}}, {}},
        Timeline{"OtherModifierBetweenResets", {{0, shiftPress}, {50, commandPress}, {100, shiftPress}}, {}},
        Timeline{"OtherModifierWhileShiftHeldResets",
                 {{0, shiftPress}, {50, commandPressWithShiftHeld}, {100, shiftPress}},
                 {}},
        Timeline{"KeyReleasesAreIgnored", {{0, shiftPress}, {50, keyUp}, {100, shiftPress}}, {2}},
        // Left Shift, right Shift too late, then the left released while the right is held.
        Timeline{"ReleaseWhileOtherShiftHeldCountsAsPress",
                 {{0, shiftPress}, {400, shiftPress}, {500, shiftReleaseWithOtherHeld}},
                 {2}},
        Timeline{
            "ReleaseKeepsThePendingPress", {{0, shiftPress}, {100, shiftRelease}, {250, shiftPress}}, {2}},
        Timeline{"SinglePressNeverFires", {{0, shiftPress}, {2000, shiftRelease}}, {}}),
    [](const testing::TestParamInfo<Timeline>& info) { return info.param.name; });

TEST(HotKeyMonitor, FollowsTheThresholdAndStartsOnce)
{
    test::FakeKeyEventSource source;
    double nowMs = 0;
    HotKeyMonitor monitor(source, [&] { return 5000.0 + nowMs; });
    int fired = 0;
    monitor.setOnDoubleShift([&] { ++fired; });
    EXPECT_TRUE(monitor.start());
    EXPECT_TRUE(monitor.start());
    EXPECT_EQ(source.starts, 1);

    monitor.setThresholdMs(500);
    monitor.handle(shiftPress);
    nowMs = 450;
    monitor.handle(shiftPress);
    EXPECT_EQ(fired, 1);

    monitor.handle({KeyEvent::Type::SourceDisabled, false, false});
    EXPECT_EQ(source.reenables, 1);
}

TEST(HotKeyMonitor, RefusedSourceLeavesTheMonitorIdle)
{
    test::FakeKeyEventSource source;
    source.accept = false;
    HotKeyMonitor monitor(source);
    EXPECT_FALSE(monitor.start());
    monitor.handle({KeyEvent::Type::SourceDisabled, false, false});
    EXPECT_EQ(source.reenables, 0); // nothing to re-enable while not started
    source.accept = true;
    EXPECT_TRUE(monitor.start());
    EXPECT_EQ(source.starts, 2);
}

TEST(CarbonHotKey, RegistersOnceAndRetriesAfterARefusal)
{
    test::FakeHotKeyGrabber grabber;
    grabber.accept = false;
    CarbonHotKey hotKey(grabber);
    int triggers = 0;
    hotKey.setOnTrigger([&] { ++triggers; });
    EXPECT_FALSE(hotKey.registerHotKey(12, 0x1800));
    grabber.accept = true;
    EXPECT_TRUE(hotKey.registerHotKey(12, 0x1800));
    EXPECT_TRUE(hotKey.registerHotKey(0, 0x0100)); // another key asked later: nothing registered
    ASSERT_EQ(grabber.grabs.size(), 2u);
    grabber.pressed();
    EXPECT_EQ(triggers, 1);
}

} // namespace
} // namespace quenza
