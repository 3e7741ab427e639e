// The intersection of two street names: the point found against a search by brute force over every pair of
// segments, in the order that the batches of 98 give, on a generated town with the name index built and with
// every name found by scanning; the batch edges worked by hand; the mark, the names and the recentred view.
#include "search/street_intersection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "search/search_sets.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

constexpr std::size_t BATCH = 98;

// The point where the search must stop: the batches of the first name's segments (deleted ones left out) in
// index order; in each, the second name's segments in index order, and for each the candidates in order, a
// candidate's end A before its end B, each against the other's end A, then end B.
std::optional<Point> expected_meeting(const std::vector<StreetBytes>& streets, std::int32_t first,
                                      std::int32_t second) {
    std::vector<const StreetBytes*> firsts, seconds;
    for (const StreetBytes& street : streets) {
        if (street.deleted) continue;
        if (street.name == first) firsts.push_back(&street);
        if (street.name == second) seconds.push_back(&street);
    }
    for (std::size_t start = 0; start < firsts.size(); start += BATCH) {
        const std::size_t end = std::min(firsts.size(), start + BATCH);
        for (const StreetBytes* other : seconds)
            for (std::size_t index = start; index < end; ++index) {
                const StreetBytes& candidate = *firsts[index];
                for (const Point p : {Point{static_cast<std::int16_t>(candidate.xa), static_cast<std::int16_t>(candidate.ya)},
                                      Point{static_cast<std::int16_t>(candidate.xb), static_cast<std::int16_t>(candidate.yb)}})
                    if ((p.x == other->xa && p.y == other->ya) || (p.x == other->xb && p.y == other->yb)) return p;
            }
    }
    return std::nullopt;
}

// Six names, each walked twice at random for 80 steps over a lattice of 30 by 20 points 10 units apart, in
// the eight directions, so that a name has more segments than a batch holds; its streets meet other names
// where the walks pass the same point, and its diagonals cross others without meeting. A few are deleted.
// In the order of their smaller y.
std::vector<StreetBytes> generated_town(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> column(0, 29), row(0, 19), step(-1, 1), percent(0, 99);
    std::vector<StreetBytes> streets;
    for (std::int32_t name = 0; name < 6; ++name)
        for (int walk = 0; walk < 2; ++walk) {
            int i = column(random), j = row(random);
            for (int steps = 0; steps < 80;) {
                const int di = step(random), dj = step(random);
                if ((di == 0 && dj == 0) || i + di < 0 || i + di > 29 || j + dj < 0 || j + dj > 19) continue;
                StreetBytes street{6000 + 10 * i, 6000 + 10 * j, 6000 + 10 * (i + di), 6000 + 10 * (j + dj), name};
                street.deleted = percent(random) < 5;
                streets.push_back(street);
                i += di, j += dj, ++steps;
            }
        }
    std::ranges::stable_sort(streets, {}, [](const StreetBytes& street) { return std::min(street.ya, street.yb); });
    return streets;
}
const std::vector<std::string> TOWN_NAMES = {"ASH ST", "BIRCH ST", "CEDAR ST", "DOGWOOD ST", "ELM ST", "FIR ST"};

class StreetIntersection : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
    }
    void open(const std::vector<StreetBytes>& streets, const std::vector<std::string>& names,
              NameIndex index = NameIndex::built) {
        open_search_set(view_, AreaNumber::A, "town", {.streets = streets, .names = names, .index = index});
        compute_view();
        redraw_map();
    }
    // The program searches each pair of names of area A in turn; ends holds what each search ended with.
    void run_searches(std::vector<std::pair<std::int32_t, std::int32_t>> pairs) {
        machine().run_program([this, pairs = std::move(pairs)] {
            for (const auto& [first, second] : pairs)
                ends.push_back(intersect_street_names({first, AreaNumber::A}, {second, AreaNumber::A}));
        });
    }
    ScriptedMachine& machine() { return view_.console.machine; }
    std::string message_line() const { return view_.console.trimmed_row(24); }
    [[nodiscard]] int pixel_at(ScreenPoint at, int dx, int dy) const {
        return view_.console.machine.pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    ViewMachine view_;
    std::vector<IntersectionEnd> ends;
};

struct Town {
    NameIndex index;
    unsigned seed;
};
class GeneratedTown : public StreetIntersection, public ::testing::WithParamInterface<Town> {};

TEST_P(GeneratedTown, EveryPairOfNamesMeetsWhereTheBruteForceSearchSays) {
    const std::vector<StreetBytes> streets = generated_town(GetParam().seed);
    open(streets, TOWN_NAMES, GetParam().index);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::int32_t first = 0; first < 6; ++first)
        for (std::int32_t second = 0; second < 6; ++second)
            if (first != second) pairs.emplace_back(first, second);
    run_searches(pairs);
    std::vector<IntersectionEnd> expected_ends;
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(TOWN_NAMES[first] + " and " + TOWN_NAMES[second]);
        const std::optional<Point> expected = expected_meeting(streets, first, second);
        if (expected) {
            EXPECT_EQ(message_line(), "Intersect: [" + TOWN_NAMES[first] + "] [" + TOWN_NAMES[second] +
                                          "]     strike any key");
            EXPECT_EQ(map_cursor, *expected);
        } else {
            EXPECT_EQ(message_line(), "Street intersection not found on screen.    strike any key");
        }
        expected_ends.push_back(expected ? IntersectionEnd::shown : IntersectionEnd::not_found);
        machine().press(bios_key_for_character(' '));
    }
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(ends, expected_ends);
    // Each town has pairs that meet and pairs that do not.
    EXPECT_GT(std::ranges::count(ends, IntersectionEnd::shown), 0);
    EXPECT_GT(std::ranges::count(ends, IntersectionEnd::not_found), 0);
}

INSTANTIATE_TEST_SUITE_P(Towns, GeneratedTown,
                         ::testing::Values(Town{NameIndex::built, 1}, Town{NameIndex::built, 2},
                                           Town{NameIndex::built, 3}, Town{NameIndex::scanned, 1},
                                           Town{NameIndex::scanned, 2}, Town{NameIndex::scanned, 3}),
                         [](const ::testing::TestParamInfo<Town>& town) {
                             return std::string(town.param.index == NameIndex::built ? "Chained" : "Scanned") +
                                    std::to_string(town.param.seed);
                         });

// The first name's segments lie apart along y 6000, 10 units from one to the next; segment i begins at
// 6000 + 10 i. The other names touch them at the ends named.
StreetBytes segment_of_first_name(int i) { return {6000 + 10 * i, 6000, 6005 + 10 * i, 6000, 0}; }
StreetBytes touching(int x, int y_from, int y_to, std::int32_t name) { return {x, y_from, x, y_to, name}; }

TEST_F(StreetIntersection, TheFirstNameIsComparedInBatchesOf98) {
    // Names: 0 the first street; 1 meets its 98th segment only; 2 meets nothing; 3 crosses its first segment
    // without a shared end; 4 meets the 99th segment with a street of lower index and the 98th with one of
    // higher index: the first batch is tested alone.
    std::vector<StreetBytes> streets = {touching(6980, 5950, 6000, 4), touching(6002, 5990, 6010, 3)};
    for (int i = 0; i < 150; ++i) streets.push_back(segment_of_first_name(i));
    streets.push_back(touching(6970, 6000, 6050, 4));
    streets.push_back(touching(6970, 6000, 6040, 1));
    streets.push_back(touching(7000, 6100, 6150, 2));
    open(streets, {"LONG ST", "ONE ST", "AWAY ST", "OVER ST", "FOUR ST"});
    run_searches({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {4, 0}});
    EXPECT_THAT(message_line(), HasSubstr("Intersect: [LONG ST] [ONE ST]"));
    EXPECT_EQ(map_cursor, (Point{6970, 6000}));
    machine().press(bios_key_for_character(' '));
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    EXPECT_EQ(map_cursor, (Point{6970, 6000}));
    EXPECT_EQ(expected_meeting(streets, 0, 4), (Point{6970, 6000}));
    machine().press(bios_key_for_character(' '));
    // From the other side the second name's streets lead: LONG ST's 98th segment comes before its 99th.
    EXPECT_THAT(message_line(), HasSubstr("Intersect: [FOUR ST] [LONG ST]"));
    EXPECT_EQ(map_cursor, (Point{6970, 6000}));
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(ends, (std::vector{IntersectionEnd::shown, IntersectionEnd::not_found, IntersectionEnd::not_found,
                                 IntersectionEnd::shown, IntersectionEnd::shown}));
}

TEST_F(StreetIntersection, AFirstNameOfExactly98SegmentsIsTestedFullAndOnceMoreEmpty) {
    std::vector<StreetBytes> streets;
    for (int i = 0; i < 98; ++i) streets.push_back(segment_of_first_name(i));
    streets.push_back(touching(6975, 6000, 6050, 1));  // the far end of the 98th segment
    streets.push_back(touching(7000, 6100, 6150, 2));
    open(streets, {"LONG ST", "ONE ST", "AWAY ST"});
    run_searches({{0, 1}, {0, 2}});
    EXPECT_EQ(map_cursor, (Point{6975, 6000}));
    machine().press(bios_key_for_character(' '));
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(ends, (std::vector{IntersectionEnd::shown, IntersectionEnd::not_found}));
}

// The point is marked with a cleared square, its diagonals and a frame while the names are told.
TEST_F(StreetIntersection, MarksThePointAndNamesBothStreets) {
    open({{7000, 6000, 7100, 6000, 0}, {7100, 6000, 7200, 6000, 0}, {7100, 6000, 7100, 6100, 1}},
         {"MAIN ST", "MILL RD"});
    run_searches({{0, 1}});
    EXPECT_EQ(message_line(), "Intersect: [MAIN ST] [MILL RD]     strike any key");
    const ScreenPoint at = map_to_screen({7100, 6000});
    EXPECT_EQ(pixel_at(at, 0, 0), color_pink);
    EXPECT_EQ(pixel_at(at, 5, 5), color_pink);
    EXPECT_EQ(pixel_at(at, 5, -5), color_pink);
    EXPECT_EQ(pixel_at(at, 5, 0), 0);  // the street was there
    EXPECT_EQ(pixel_at(at, 0, 8), 0);
    EXPECT_EQ(pixel_at(at, 0, -11), color_yellow);
    EXPECT_EQ(pixel_at(at, 11, 0), color_yellow);
    machine().press(bios_key_for_character(' '));
    EXPECT_NE(pixel_at(at, 0, -11), color_yellow);  // the map screen is back
    ASSERT_TRUE(machine().program_ended());
}

// The fixed choice: a point outside the view gives a view centred there, and the search leaves it so.
TEST_F(StreetIntersection, APointOutsideTheViewIsShownInAViewCentredThere) {
    open({{12000, 6000, 12100, 6000, 0}, {12100, 6000, 12100, 6100, 1}}, {"FAR ST", "FAR RD"});
    const Box before = map_view.window;
    const int half_width = (before.x2 - before.x1) / 2, half_height = (before.y2 - before.y1) / 2;
    run_searches({{0, 1}});
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_cursor, (Point{12100, 6000}));
    EXPECT_EQ(map_view.window.x1, 12100 - half_width);
    EXPECT_EQ(map_view.window.x2, 12100 + half_width);
    EXPECT_EQ(map_view.window.y1, 6000 - half_height);
}

TEST_F(StreetIntersection, TheSameNameTwiceIsRefusedButNotTheSameNameOfTwoAreas) {
    open({{7000, 6000, 7100, 6000, 0}}, {"MAIN ST"});
    open_search_set(view_, AreaNumber::B, "other", {.streets = {{7100, 6000, 7100, 6100, 0}}, .names = {"MAIN ST"}});
    machine().run_program([this] {
        ends.push_back(intersect_street_names({0, AreaNumber::A}, {0, AreaNumber::A}));
        ends.push_back(intersect_street_names({0, AreaNumber::A}, {0, AreaNumber::B}));
    });
    EXPECT_EQ(message_line(), "Street names must be different.   strike any key");
    machine().press(bios_key_for_character(' '));
    EXPECT_EQ(message_line(), "Intersect: [MAIN ST] [MAIN ST]     strike any key");
    EXPECT_EQ(map_cursor, (Point{7100, 6000}));
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(ends, (std::vector{IntersectionEnd::same_name, IntersectionEnd::shown}));
}

// A chain may hold a street that an edit deleted: it meets nothing. A batch of one segment whose end A lies
// south-east of its end B is looked at in its box as well.
TEST_F(StreetIntersection, DeletedStreetsMeetNothingAndASingleSegmentIsFoundWhicheverWayItRuns) {
    StreetBytes deleted{7000, 6000, 7100, 6000, 0};
    deleted.deleted = true;
    const std::vector<StreetBytes> streets = {deleted, {7000, 6000, 7000, 6100, 1}, {7200, 6100, 7100, 6050, 0},
                                              {7150, 6100, 7100, 6050, 2}};
    open_search_set(view_, AreaNumber::A, "town",
                    {.streets = streets,
                     .names = {"MAIN ST", "MILL RD", "ELM ST"},
                     .index = NameIndex::given,
                     .chain_ends = {{0, 2}, {1, 1}, {3, 3}},
                     .links = {2, -1, -1, -1}});
    compute_view();
    redraw_map();
    run_searches({{0, 1}, {1, 0}, {2, 0}});
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    EXPECT_THAT(message_line(), HasSubstr("Intersect: [ELM ST] [MAIN ST]"));
    EXPECT_EQ(map_cursor, (Point{7100, 6050}));
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
}

// The whole command: two names chosen by typing; ESC at either choice, or a name that matches nothing,
// ends it without a search.
TEST_F(StreetIntersection, TheCommandChoosesBothNamesByTheNameSearch) {
    open({{7000, 6000, 7100, 6000, 0}, {7100, 6000, 7100, 6100, 1}, {7300, 6000, 7300, 6100, 2}},
         {"MAIN ST", "MILL RD", "OAK AVE"});
    machine().run_program([] {
        for (int run = 0; run < 4; ++run) intersection_search();
    });
    machine().enter("main").enter("mill rd");
    EXPECT_EQ(message_line(), "Intersect: [MAIN ST] [MILL RD]     strike any key");
    EXPECT_EQ(map_cursor, (Point{7100, 6000}));
    machine().press(bios_key_for_character(' '));
    machine().enter("mill").enter("oak");
    EXPECT_THAT(message_line(), HasSubstr(INTERSECTION_NOT_FOUND));
    machine().press(bios_key_for_character(' '));
    machine().press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Street Name Search - Enter name:"));
    machine().enter("oak").enter("elm");
    EXPECT_THAT(message_line(), HasSubstr("Street name [ELM] not found."));
    machine().press(bios_key_for_character(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_cursor, (Point{7100, 6000}));
}

TEST_F(StreetIntersection, ESCEndsTheWalkWithoutAWord) {
    std::vector<StreetBytes> streets;
    for (int i = 0; i < 98; ++i) streets.push_back(segment_of_first_name(i));
    streets.push_back(touching(6975, 6000, 6050, 1));
    open(streets, {"LONG ST", "ONE ST"});
    const Point cursor = map_cursor;
    machine().press_escape_at_poll(1);
    EXPECT_EQ(intersect_street_names({0, AreaNumber::A}, {1, AreaNumber::A}), IntersectionEnd::stopped);
    EXPECT_EQ(message_line(), "Street Intersection - One moment please...  <ESC to exit>");
    EXPECT_EQ(map_cursor, cursor);
}

}  // namespace
