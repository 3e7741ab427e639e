// Map coordinates to screen pixels: the fixed-point scales, CGA's doubled x, rounding toward minus infinity,
// truncation of the real conversion, points far from a zoomed-in view, and which points are in view.
#include "common/display/map_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display_fixture.h"

namespace {

// The view 5000..10000 on EGA as the view computation leaves it: height 5000 / 1.5478125 = 3230, 335 pixels
// over it give 6797 / 65536 pixels per unit in y, 8496 in x.
constexpr MapView EGA_VIEW_5000{{5000, 5000, 10000, 8230}, 8496, 6797};

// A view ten units wide at 20000 on EGA: 335 pixels over 6 units.
constexpr MapView EGA_VIEW_ZOOMED{{20000, 20000, 20010, 20006}, 4573866, 3659093};

using MapTransform = OnAdapter;
ON_ALL_THREE_ADAPTERS(MapTransform);

TEST_P(MapTransform, TheViewsTopLeftCornerIsPixelZeroZero) {
    map_view = EGA_VIEW_5000;
    EXPECT_EQ(map_to_screen({5000, 5000}), (ScreenPoint{0, 0}));
    EXPECT_EQ(map_to_screen_real(5000.0, 5000.0), (ScreenPoint{0, 0}));
}

TEST(MapTransformEga, TheViewsWidthCoversTheScreenAndTheRoundingOfTheAspect) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = EGA_VIEW_5000;
    // 5000 x 8496 / 65536 = 648.2; 3230 x 6797 / 65536 = 335.0.
    EXPECT_EQ(map_to_screen({10000, 8230}), (ScreenPoint{648, 334}));
}

TEST(MapTransformCga, AMapUnitMovesTwiceAsFarInXAsOnEga) {
    ScriptedMachine machine;
    const MapView three_pixels_a_unit{{100, 100, 200, 200}, 3 * 65536, 3 * 65536};
    map_view = three_pixels_a_unit;
    start_display(Adapter::ega);
    EXPECT_EQ(map_to_screen({101, 101}), (ScreenPoint{3, 3}));
    start_display(Adapter::cga);
    EXPECT_EQ(map_to_screen({101, 101}), (ScreenPoint{6, 3}));
}

TEST(MapTransformEga, PointsLeftOfAndAboveTheViewRoundTowardMinusInfinity) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = {{100, 100, 200, 200}, 0x18000, 0x18000};  // 1.5 pixels a unit
    EXPECT_EQ(map_to_screen({99, 98}), (ScreenPoint{-2, -3}));
    EXPECT_EQ(map_to_screen({101, 102}), (ScreenPoint{1, 3}));
}

TEST(MapTransformEga, TheRealConversionTruncatesTheProductTowardZeroBeforeTheShift) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = {{100, 100, 200, 200}, 65536, 131072};
    // x: -0.00001 x 65536 = -0.66 truncates to 0; y: -0.25 x 131072 = -32768 shifts to -1.
    EXPECT_EQ(map_to_screen_real(99.99999, 99.75), (ScreenPoint{0, -1}));
    EXPECT_EQ(map_to_screen_real(150.9, 100.5), (ScreenPoint{50, 1}));
}

// At a strong zoom a point 500 units away takes a product of more than 31 bits; it stays where it is, far off
// to the right, and a point far to the left stays far to the left.
TEST(MapTransformEga, PointsFarFromAZoomedInViewKeepTheirTruePlace) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = EGA_VIEW_ZOOMED;
    // 500 x 4573866 / 65536 = 34895.9 and -19999 x 4573866 / 65536 = -1395763.1, floored.
    EXPECT_EQ(map_to_screen({20500, 20000}).x, 34895);
    EXPECT_EQ(map_to_screen({1, 20000}).x, -1395764);
    // 12000 x 3659093 / 65536 = 669999.9.
    EXPECT_EQ(map_to_screen({20000, 32000}).y, 669999);
    EXPECT_EQ(map_to_screen_real(20500.0, 20000.0).x, 34895);
}

TEST(MapTransformEga, WildRealPointsGiveWildPixelsNotUndefinedOnes) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = EGA_VIEW_ZOOMED;
    EXPECT_GT(map_to_screen_real(1e300, 0).x, ScreenCoord{1} << 40);
    EXPECT_LT(map_to_screen_real(-1e300, 0).x, -(ScreenCoord{1} << 40));
    EXPECT_EQ(map_to_screen_real(std::numeric_limits<double>::quiet_NaN(), 20000.0), (ScreenPoint{0, 0}));
}

TEST(PointInView, CountsTheEdgesAndNeverAnUnsetPosition) {
    map_view.window = {1, 1, 100, 50};
    EXPECT_TRUE(point_in_view({1, 1}));
    EXPECT_TRUE(point_in_view({100, 50}));
    EXPECT_TRUE(point_in_view({60, 20}));
    EXPECT_FALSE(point_in_view({0, 20}));
    EXPECT_FALSE(point_in_view({20, 0}));
    EXPECT_FALSE(point_in_view({101, 20}));
    EXPECT_FALSE(point_in_view({20, 51}));
    EXPECT_FALSE(point_in_view({-5, -5}));
}

}  // namespace
