#include "panel/PanelGeometry.h"

#include <gtest/gtest.h>

using namespace quenza;

namespace {

// A screen of 1440 × 900 whose visible area leaves a 25-point bar at the top.
const QRectF kVisible(0, 25, 1440, 875);

struct PlacementCase {
    const char* name;
    std::optional<QRectF> selection;
    QPointF pointer;
    QSizeF panel;
    std::optional<QRectF> visible;
    QPointF expected;
};

class PanelPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PanelPlacement, HangsBelowTheAnchorInsideTheVisibleArea)
{
    const PlacementCase& c = GetParam();
    const QPointF anchor = PanelGeometry::anchorFor(c.selection, c.pointer);
    EXPECT_EQ(PanelGeometry::clampedTopLeft(anchor, c.panel, c.visible), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelPlacement,
    ::testing::Values(
        // 6 points under the selection's lower edge, left-aligned with it.
        PlacementCase{"belowSelection", QRectF(200, 100, 50, 20), {}, {360, 140}, kVisible, {200, 126}},
        // 12 points under the pointer, at its x.
        PlacementCase{"belowPointer", std::nullopt, {500, 300}, {360, 140}, kVisible, {500, 312}},
        // Near the right edge the panel ends 8 points inside.
        PlacementCase{"rightEdge", QRectF(1300, 100, 50, 20), {}, {360, 140}, kVisible, {1072, 126}},
        PlacementCase{"leftEdge", QRectF(-40, 100, 50, 20), {}, {360, 140}, kVisible, {8, 126}},
        // Near the bottom it moves up over the selection, its bottom 8 points above the edge.
        PlacementCase{"bottomEdge", QRectF(200, 860, 50, 20), {}, {360, 140}, kVisible, {200, 752}},
        PlacementCase{"underTheTopBar", std::nullopt, {500, 0}, {360, 140}, kVisible, {500, 33}},
        // Taller than the visible area: the top edge stays 8 points inside.
        PlacementCase{"tallerThanScreen", QRectF(200, 100, 50, 20), {}, {360, 1200}, kVisible, {200, 33}},
        // Wider than the visible area: the right edge stays 8 points inside.
        PlacementCase{"widerThanScreen", QRectF(200, 100, 50, 20), {}, {2000, 140}, kVisible, {-568, 126}},
        // A second screen to the right with its own visible area.
        PlacementCase{"secondScreen",
                      QRectF(3000, 500, 10, 10),
                      {},
                      {360, 140},
                      QRectF(1440, 0, 1920, 1080),
                      {2992, 516}},
        // Without any screen the anchor is used unclamped.
        PlacementCase{"noScreen", QRectF(-100, -100, 10, 10), {}, {360, 140}, std::nullopt, {-100, -84}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelHeight, FollowsTheContentWithinTheScreenShare)
{
    struct Case {
        qreal content;
        std::optional<qreal> visible;
        qreal expected;
    };
    for (const Case& c :
         {Case{40, 875, 100}, Case{100, 875, 100}, Case{260.5, 875, 260.5}, Case{2000, 1000, 700},
          Case{2000, std::nullopt, 560}, Case{40, std::nullopt, 100}, Case{300, std::nullopt, 300}}) {
        EXPECT_DOUBLE_EQ(PanelGeometry::followedHeight(c.content, c.visible), c.expected)
            << c.content << " on " << c.visible.value_or(-1);
    }
}

TEST(PanelHeight, IgnoresDifferencesOfOnePointOrLess)
{
    EXPECT_FALSE(PanelGeometry::differsNoticeably(140, 141));
    EXPECT_FALSE(PanelGeometry::differsNoticeably(141, 140));
    EXPECT_FALSE(PanelGeometry::differsNoticeably(140, 140.5));
    EXPECT_TRUE(PanelGeometry::differsNoticeably(140, 141.5));
    EXPECT_TRUE(PanelGeometry::differsNoticeably(142, 140));
}

TEST(ResultHeight, StaysBetween24And320AndScrollsOnlyAbove)
{
    struct Case {
        qreal text;
        qreal viewport;
        bool scrolls;
    };
    for (const Case& c : {Case{0, 24, false}, Case{17, 24, false}, Case{24, 24, false}, Case{150, 150, false},
                          Case{320, 320, false}, Case{321, 320, true}, Case{2000, 320, true}}) {
        EXPECT_DOUBLE_EQ(PanelGeometry::resultViewportHeight(c.text, 320), c.viewport) << c.text;
        EXPECT_EQ(PanelGeometry::resultScrolls(c.text, 320), c.scrolls) << c.text;
    }
}

} // namespace
