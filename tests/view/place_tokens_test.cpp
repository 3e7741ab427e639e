// Choosing a place's token setup, and the tokens' pixels worked out by hand at the map point 7500, 6500 of the
// 5000..10000 view on EGA: pixel 324 = 2500 x 8496 >> 16, 155 = 1500 x 6797 >> 16.
#include "view/place_tokens.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "view_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

PixelSet lit_pixels(const ScreenImage& screen) {
    PixelSet lit;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.color_at(x, y) != 0) lit.insert({x, y});
    return lit;
}

class PlaceTokens : public ::testing::Test {
protected:
    void SetUp() override {
        map_view.window = {5000, 5000, 10000, 10000};
        compute_view();
    }
    PixelSet drawn() const { return lit_pixels(view_.console.machine.pixels()); }
    ViewMachine view_;
};

constexpr Point PLACE{7500, 6500};
constexpr int X = 324, Y = 155;

TEST_F(PlaceTokens, APlusSignOfSize4IsNineHighAndElevenWide) {
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::plus_sign, true, 14, 4}));
    PixelSet expected;
    for (int y = Y - 4; y <= Y + 4; ++y) expected.insert({X, y});
    for (int x = X - 5; x <= X + 5; ++x) expected.insert({x, Y});
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(view_.console.machine.pixel(X, Y), 14);
}

TEST_F(PlaceTokens, ABoxOfSize2IsAnOutlineFiveByFive) {
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::box, false, 14, 2}));
    PixelSet expected;
    for (int d = -2; d <= 2; ++d) expected.insert({{X + d, Y - 2}, {X + d, Y + 2}, {X - 2, Y + d}, {X + 2, Y + d}});
    EXPECT_EQ(drawn(), expected);
}

TEST_F(PlaceTokens, AFilledTriangleOfSize3IsThreeNestedOutlinesAndItsCentre) {
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::triangle, true, 14, 3}));
    const PixelSet lit = drawn();
    // Bases at half heights 3, 2, 1 with half widths 3, 2, 1, all within the outer triangle's box.
    for (int k = 1; k <= 3; ++k)
        for (int x = X - k; x <= X + k; ++x) EXPECT_TRUE(lit.count({x, Y + k})) << x << ", " << Y + k;
    EXPECT_TRUE(lit.count({X, Y}));
    EXPECT_TRUE(lit.count({X, Y - 3}));  // the apex
    for (const auto& [x, y] : lit) {
        EXPECT_GE(x, X - 3);
        EXPECT_LE(x, X + 3);
        EXPECT_GE(y, Y - 3);
        EXPECT_LE(y, Y + 3);
    }
}

TEST_F(PlaceTokens, NothingVisibleYetDrawnForColourOrSize0AndNotDrawnOutsideTheView) {
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::box, true, 0, 5}));
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::box, true, 14, 0}));
    EXPECT_FALSE(draw_place_token({12000, 6500}, {TokenSymbol::box, true, 14, 5}));
    EXPECT_FALSE(draw_place_token({0, 6500}, {TokenSymbol::box, true, 14, 5}));
    EXPECT_EQ(drawn(), PixelSet{});
}

TEST_F(PlaceTokens, TheFirstMatchingSetupWinsAndAnEmptyPatternNeverMatches) {
    for (PlaceTokenSetup& setup : settings.place_token_setups) setup.search_type.clear();
    EXPECT_EQ(place_token_setup("PARK"), std::nullopt);
    settings.place_token_setups[1].search_type = "PARK";
    settings.place_token_setups[2].search_type = "*.*";
    EXPECT_EQ(place_token_setup("parking"), 1);
    EXPECT_EQ(place_token_setup("SCHOOL"), 2);
    EXPECT_EQ(place_token_setup(""), 2);
    settings.place_token_setups[0].search_type = "*.*";
    EXPECT_EQ(place_token_setup("PARK"), 0);
}

TEST_F(PlaceTokens, ASetupsFieldsOutsideTheirRangesAreTakenAsTheirDefaults) {
    settings.place_token_setups[3] = {"X", 9, 1, 14, 99};
    const PlaceToken token = place_token_of_setup(3);
    EXPECT_EQ(token.symbol, TokenSymbol::box);
    EXPECT_TRUE(token.filled);
    EXPECT_EQ(token.color, 14);
    EXPECT_EQ(token.size, 1);
}

}  // namespace
