#include "system/linux/RawKeyTranslator.h"
#include "system/HotKeyGrabber.h"
#include "system/linux/CarbonKeyMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenza {
namespace {

constexpr std::uint32_t leftShift = 50;
constexpr std::uint32_t rightShift = 62;
constexpr std::uint32_t control = 37;
constexpr std::uint32_t letterA = 38;

struct Key {
    bool pressed;
    std::uint32_t keycode;
};

struct Expected {
    KeyEvent::Type type;
    bool isShiftKey;
    bool shiftDown;
};

struct TranslationCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<Expected> events; // one per key, in order
};

class RawKeys : public testing::TestWithParam<TranslationCase> {};

TEST_P(RawKeys, BecomeTheEventsOfTheDoubleShiftRule)
{
    RawKeyTranslator translator;
    std::bitset<256> modifiers;
    modifiers.set(control);
    std::bitset<256> shifts;
    shifts.set(leftShift);
    shifts.set(rightShift);
    translator.setKeys(modifiers, shifts);

    const auto& keys = GetParam().keys;
    ASSERT_EQ(keys.size(), GetParam().events.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyEvent event = translator.translate(keys[i].pressed, keys[i].keycode);
        const Expected& expected = GetParam().events[i];
        EXPECT_EQ(event.type, expected.type) << "key " << i;
        EXPECT_EQ(event.isShiftKey, expected.isShiftKey) << "key " << i;
        EXPECT_EQ(event.shiftDown, expected.shiftDown) << "key " << i;
    }
}

constexpr auto flags = KeyEvent::Type::FlagsChanged;
constexpr auto down = KeyEvent::Type::KeyDown;
constexpr auto other = KeyEvent::Type::Other;

INSTANTIATE_TEST_SUITE_P(
    Sequences, RawKeys,
    testing::Values(
        TranslationCase{"ShiftPressAndRelease",
                        {{true, leftShift}, {false, leftShift}},
                        {{flags, true, true}, {flags, true, false}}},
        TranslationCase{"HeldShiftRepeatsNothing",
                        {{true, leftShift}, {true, leftShift}, {true, leftShift}},
                        {{flags, true, true}, {other, false, false}, {other, false, false}}},
        TranslationCase{
            "ReleaseWhileOtherShiftHeld",
            {{true, leftShift}, {true, rightShift}, {false, leftShift}, {false, rightShift}},
            {{flags, true, true}, {flags, true, true}, {flags, true, true}, {flags, true, false}}},
        TranslationCase{"OtherModifierIsAFlagsChange",
                        {{true, leftShift}, {true, control}, {false, control}},
                        {{flags, true, true}, {flags, false, true}, {flags, false, true}}},
        TranslationCase{"LettersGoDownButNotUp",
                        {{true, letterA}, {true, letterA}, {false, letterA}},
                        {{down, false, false}, {down, false, false}, {other, false, false}}},
        TranslationCase{"KeycodesBeyondTheMapAreIgnored", {{true, 300}}, {{other, false, false}}}),
    [](const testing::TestParamInfo<TranslationCase>& info) { return info.param.name; });

TEST(RawKeys, KeysHeldAtStartAreNotPressedAgain)
{
    RawKeyTranslator translator;
    std::bitset<256> shifts;
    shifts.set(leftShift);
    translator.setKeys({}, shifts);
    translator.setKeysDown(shifts);
    EXPECT_EQ(translator.translate(true, leftShift).type, other);
    const KeyEvent release = translator.translate(false, leftShift);
    EXPECT_EQ(release.type, flags);
    EXPECT_FALSE(release.shiftDown);
}

TEST(CarbonKeyMap, MapsTheHotKeyToX)
{
    EXPECT_EQ(CarbonKeyMap::keysym(12), xcb_keysym_t('q'));
    EXPECT_EQ(CarbonKeyMap::keysym(0), xcb_keysym_t('a'));
    EXPECT_EQ(CarbonKeyMap::keysym(49), xcb_keysym_t(' '));
    EXPECT_EQ(CarbonKeyMap::keysym(10), std::nullopt);
    EXPECT_EQ(CarbonKeyMap::keysym(200), std::nullopt);
    EXPECT_EQ(CarbonKeyMap::modifierMask(HotKeyGrabber::controlModifier | HotKeyGrabber::optionModifier),
              XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
    EXPECT_EQ(CarbonKeyMap::modifierMask(HotKeyGrabber::commandModifier | HotKeyGrabber::shiftModifier),
              XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT);
}

} // namespace
} // namespace quenza
