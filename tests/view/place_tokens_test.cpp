// Choosing a place's token setup, and the tokens' pixels worked out by hand at the map point 7500, 6500 of the
// 5000..10000 view on EGA: pixel 324 = 2500 x 8496 >> 16, 155 = 1500 x 6797 >> 16.
#include "view/place_tokens.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Colours are dropped here, since any non-zero pixel counts as lit; a test that cares about the
// colour reads the pixel itself. Being a set, the result can be compared with an expected shape
// whose points were inserted in any order or more than once.
PixelSet lit_pixels(const ScreenImage& screen) {
    PixelSet lit;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.color_at(x, y) != 0) lit.insert({x, y});
    return lit;
}

// Each test starts from the same 5000..10000 window; compute_view must follow the assignment, as
// it derives the scales that map points are drawn with.
class PlaceTokens : public ::testing::Test {
protected:
    void SetUp() override {
        map_view.window = {5000, 5000, 10000, 10000};
        compute_view();
    }
    // Reads the whole screen, so comparing it with an expected set also proves that nothing was
    // lit elsewhere.
    PixelSet drawn() const { return lit_pixels(view_.console.machine.pixels()); }
    ViewMachine view_;
};

constexpr Point PLACE{7500, 6500};
constexpr int X = 324, Y = 155;

// The bars differ in length because the half width is trunc(1.25 x size): size 4 reaches 4 pixels
// up and down but 5 to each side. The centre belongs to both bars, leaving 9 + 11 - 1 = 19 pixels.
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
    // The corners are inserted twice and merge, so 20 insertions give the 16 pixels of the
    // outline; the nine inside must stay dark.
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
    // Only the bases, the centre and the apex are pinned exactly; for the slanting sides it is
    // enough that no pixel leaves the 7 by 7 box.
    for (const auto& [x, y] : lit) {
        EXPECT_GE(x, X - 3);
        EXPECT_LE(x, X + 3);
        EXPECT_GE(y, Y - 3);
        EXPECT_LE(y, Y + 3);
    }
}

// The result tells whether the point lies in the view, not whether a pixel was lit: colour 0 and
// size 0 still return true.
TEST_F(PlaceTokens, NothingVisibleYetDrawnForColourOrSize0AndNotDrawnOutsideTheView) {
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::box, true, 0, 5}));
    EXPECT_TRUE(draw_place_token(PLACE, {TokenSymbol::box, true, 14, 0}));
    EXPECT_FALSE(draw_place_token({12000, 6500}, {TokenSymbol::box, true, 14, 5}));
    EXPECT_FALSE(draw_place_token({0, 6500}, {TokenSymbol::box, true, 14, 5}));
    EXPECT_EQ(drawn(), PixelSet{});
}

TEST_F(PlaceTokens, TheFirstMatchingSetupWinsAndAnEmptyPatternNeverMatches) {
    // Clearing all the patterns first leaves each match below to the patterns set here.
    for (PlaceTokenSetup& setup : settings.place_token_setups) setup.search_type.clear();
    EXPECT_EQ(place_token_setup("PARK"), std::nullopt);
    settings.place_token_setups[1].search_type = "PARK";
    settings.place_token_setups[2].search_type = "*.*";
    // Case is ignored and the pattern need not cover the whole type. Setup 2 would match as well,
    // but the lower index wins.
    EXPECT_EQ(place_token_setup("parking"), 1);
    EXPECT_EQ(place_token_setup("SCHOOL"), 2);
    // The wildcard takes even an empty type, whereas an empty pattern takes nothing.
    EXPECT_EQ(place_token_setup(""), 2);
    settings.place_token_setups[0].search_type = "*.*";
    EXPECT_EQ(place_token_setup("PARK"), 0);
}

TEST_F(PlaceTokens, ASetupsFieldsOutsideTheirRangesAreTakenAsTheirDefaults) {
    // Symbol 9 and size 99 are out of range and become a box and size 1, each on its own: the fill
    // flag and colour 14 beside them are kept.
    settings.place_token_setups[3] = {"X", 9, 1, 14, 99};
    const PlaceToken token = place_token_of_setup(3);
    EXPECT_EQ(token.symbol, TokenSymbol::box);
    EXPECT_TRUE(token.filled);
    EXPECT_EQ(token.color, 14);
    EXPECT_EQ(token.size, 1);
}


// Every place of the table: a HOTEL setup draws a plus sign of size 2 (half width trunc(2.5) = 2).
class PlacesOfTheTable : public ::testing::Test {
protected:
    void SetUp() override {
        for (PlaceTokenSetup& setup : settings.place_token_setups) setup = {};
        settings.place_token_setups[0] = {"HOTEL", 4, 0, 14, 2};
        settings.place_token_setups[1] = {"DARK", 4, 0, 0, 2};
        settings.places_shown = 1;
        map_view.window = {5000, 5000, 10000, 10000};
        compute_view();
    }
    // A failed ASSERT_TRUE ends this helper only, not the test that called it.
    static void add(Point point, const char* type) { ASSERT_TRUE(append_place(place_record(point, type, "A"))); }
    // One flag per place in table order, true where the place was not drawn.
    static std::vector<bool> marks() {
        std::vector<bool> not_drawn;
        for (const PlaceRecord& place : places_in_use()) not_drawn.push_back(place.not_drawn);
        return not_drawn;
    }
    PixelSet drawn() const { return lit_pixels(view_.console.machine.pixels()); }
    ViewMachine view_;
};

TEST_F(PlacesOfTheTable, OnlyPlacesInTheViewWithASetupAreDrawnCountedAndMarked) {
    add({12000, 6500}, "HOTEL");  // right of the view
    add({7500, 6500}, "HOTEL");
    add({6000, 6000}, "PARK");    // no setup
    add({0, 6500}, "HOTEL");      // not yet placed
    add({6000, 6000}, "DARK");  // colour 0: nothing shows, yet it counts as drawn
    // Marking comes before drawing: draw_places then clears the mark of each place it draws, so
    // the false entries below stem from this call.
    mark_all_places_offscreen();
    EXPECT_EQ(draw_places(), 2);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, true, false}));
    PixelSet expected;
    for (int d = -2; d <= 2; ++d) expected.insert({{X, Y + d}, {X + d, Y}});
    EXPECT_EQ(drawn(), expected);
}

TEST_F(PlacesOfTheTable, EveryRedrawMarksAfreshAndNoneWhenPlacesAreNotShown) {
    add({7500, 6500}, "HOTEL");
    add({6000, 6000}, "HOTEL");
    redraw_map();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
    // The window moves without changing size; 6000 now lies left of 7000, and the mark cleared by
    // the first redraw must come back.
    map_view.window = {7000, 6200, 12000, 11200};  // 6000, 6000 is now outside
    redraw_map();
    EXPECT_EQ(marks(), (std::vector<bool>{false, true}));
    // The first place is still inside the window, so its mark here comes from the setting alone.
    settings.places_shown = 0;
    redraw_map();
    EXPECT_EQ(marks(), (std::vector<bool>{true, true}));
}

// Only the last slot holds a visible place, so a loop ending one short would count 0. The nine
// pixels are a plus sign of size 2: 5 + 5 - 1.
TEST_F(PlacesOfTheTable, AFullTableIsDrawnToItsLastPlace) {
    for (int i = 0; i < PLACE_CAPACITY - 1; ++i) add({12000, 6500}, "HOTEL");
    add({7500, 6500}, "HOTEL");
    mark_all_places_offscreen();
    EXPECT_EQ(draw_places(), 1);
    EXPECT_FALSE(place_table[PLACE_CAPACITY - 1].not_drawn);
    EXPECT_TRUE(place_table[PLACE_CAPACITY - 2].not_drawn);
    EXPECT_EQ(drawn().size(), 9u);
}

// The same place in the 5000..10000 view on each adapter: CGA x = 2500 x 4232 >> 15 = 322, y = 1500 x 3386 >>
// 16 = 77; EGA 324, 155; Hercules x = 2500 x 9628 >> 16 = 367, y = 1500 x 7703 >> 16 = 176.
struct TokenCentre {
    VideoMode mode;
    int x, y;
};

// The machine is built in the test body rather than in a fixture member, because its mode comes
// from the parameter.
class PlaceOnEachAdapter : public ::testing::TestWithParam<TokenCentre> {};

TEST_P(PlaceOnEachAdapter, AFilledBoxOfSize1IsThreeWideAndThreeHigh) {
    const TokenCentre centre = GetParam();
    ViewMachine view(centre.mode);
    for (PlaceTokenSetup& setup : settings.place_token_setups) setup = {};
    // The wildcard lets the type INN match; the rest is symbol 0 (a box), filled, colour 1, size
    // 1.
    settings.place_token_setups[0] = {"*.*", 0, 1, 1, 1};
    map_view.window = {5000, 5000, 10000, 10000};
    compute_view();
    ASSERT_TRUE(append_place(place_record({7500, 6500}, "INN", "A")));
    EXPECT_EQ(draw_places(), 1);
    PixelSet expected;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) expected.insert({centre.x + dx, centre.y + dy});
    EXPECT_EQ(lit_pixels(view.console.machine.pixels()), expected);
}

// The centres are cut off, not rounded: CGA x is 322.9 and EGA y 155.6 before the shift drops the
// fraction. Rounding would move the box by a pixel and fail the exact comparison.
INSTANTIATE_TEST_SUITE_P(Adapters, PlaceOnEachAdapter,
                         ::testing::Values(TokenCentre{VideoMode::cga, 322, 77}, TokenCentre{VideoMode::ega, 324, 155},
                                           TokenCentre{VideoMode::hercules, 367, 176}));

}  // namespace
