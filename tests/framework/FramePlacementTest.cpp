// The client part of a frame that covers a screen area with the window manager's decoration inside it.
#include "FramePlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect area;
    QMargins frame; // left, top, right, bottom
    QRect client;
};

class FramePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacementTest, DecorationInsideTheAreaClientFillsTheRest) {
    const PlacementCase& c = GetParam();
    const QRect client = FramePlacement::ClientGeometry(c.area, c.frame);
    EXPECT_EQ(client, c.client);
    // The whole frame, title bar included, lies on the area.
    EXPECT_TRUE(c.area.contains(client.marginsAdded(c.frame)) || c.client.width() == 1 ||
                c.client.height() == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FramePlacementTest,
    ::testing::Values(
        // Before the window manager has reported anything, or without one: the client is the area.
        PlacementCase{"NoDecoration", {0, 0, 1366, 768}, {0, 0, 0, 0}, {0, 0, 1366, 768}},
        // A title bar of 20 px and 1 px borders on a 1366 × 768 screen: the bottom 20 px stay on it.
        PlacementCase{"TitleBarAndBorders", {0, 0, 1366, 768}, {1, 20, 1, 1}, {1, 20, 1364, 747}},
        PlacementCase{"TitleBarOnly", {0, 0, 1024, 768}, {0, 23, 0, 0}, {0, 23, 1024, 745}},
        // A panel on top leaves an area below it.
        PlacementCase{"BelowAPanel", {0, 24, 1920, 1056}, {2, 22, 2, 2}, {2, 46, 1916, 1032}},
        PlacementCase{"SecondScreen", {1920, 0, 1280, 1024}, {4, 26, 4, 4}, {1924, 26, 1272, 994}},
        // A decoration that takes the whole area leaves one pixel rather than none.
        PlacementCase{"DecorationAsLargeAsTheArea", {0, 0, 100, 30}, {1, 30, 1, 1}, {1, 30, 98, 1}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

} // namespace
