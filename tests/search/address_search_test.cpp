// The house number search: the address typed at its prompts, the walk over the names and their streets with
// the hits it collects, each hit shown with its bar until one is selected, ESC during the walk, and the cursor
// put beside the street at the house.
#include "search/address_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "search/nearest.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

struct TownStreet {
    StreetBytes street;
    AddressBytes address;
};

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

AddressBytes sides(std::int32_t left_a, std::int32_t left_b, std::int32_t right_a, std::int32_t right_b,
                   std::string zip = ".") {
    return {left_a, left_b, right_a, right_b, ".", ".", zip, zip};
}

std::vector<std::int32_t> listed_streets() {
    std::vector<std::int32_t> listed;
    for (int i = 0; i < streets_near_cursor_count(); ++i)
        listed.push_back(streets_near_cursor[static_cast<std::size_t>(i)].value);
    return listed;
}

class AddressSearch : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }

    // Writes and opens the set: the streets unsorted, each name chained through its streets in order.
    void open_town(const std::vector<std::string>& names, const std::vector<TownStreet>& towns_streets) {
        std::vector<StreetBytes> streets;
        std::vector<AddressBytes> addresses;
        for (const TownStreet& town_street : towns_streets) {
            streets.push_back(town_street.street);
            addresses.push_back(town_street.address);
        }
        Bytes kv4 = companion_header_bytes("STREET FILE4");
        for (std::int32_t name = 0; name < static_cast<std::int32_t>(names.size()); ++name) {
            std::int32_t first = -1, last = -1;
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(streets.size()); ++i) {
                if (streets[static_cast<std::size_t>(i)].name != name) continue;
                if (first < 0) first = i;
                last = i;
            }
            put32(kv4, first), put32(kv4, last);
        }
        Bytes kv5 = companion_header_bytes("STREET FILE5");
        for (std::size_t i = 0; i < streets.size(); ++i) {
            std::int32_t next = -1;
            for (std::size_t j = i + 1; j < streets.size() && next < 0; ++j)
                if (streets[j].name == streets[i].name) next = static_cast<std::int32_t>(j);
            put32(kv5, next);
        }
        TestFolder& folder = view_.console.folder;
        folder.write("town.kv1", kv1_bytes(streets));
        folder.write("town.kv2", kv2_bytes(addresses));
        folder.write("town.kv3", kv3_bytes(names));
        folder.write("town.kv4", kv4);
        folder.write("town.kv5", kv5);
        area_descriptor(AreaNumber::A).base_name = "town";
        ASSERT_TRUE(open_street_set(AreaNumber::A)) << view_.console.trimmed_row(24);
    }

    // Four names and eight streets, three of them holding 150 on their left side.
    void open_main_street_town() {
        AddressBytes north_left = sides(100, 200, 101, 201, "94110");
        north_left.left_direction = "N";
        AddressBytes zip_on_the_right = sides(100, 200, 0, 0, "94110");
        zip_on_the_right.right_zip = "94114";
        open_town({"MAIN ST", "MAIN AVE", "MAPLE ST", "OAK ST"},
                  {
                      {{7000, 6000, 7400, 6000, 0}, north_left},
                      {{7400, 6000, 7800, 6000, 0}, sides(202, 300, 203, 301, "94110")},
                      {{7800, 6000, 8200, 6000, 0}, sides(302, 400, 303, 401, "94112")},
                      {{7000, 6500, 7400, 6500, 1}, sides(100, 200, 101, 201, "94110")},
                      {{7000, 7000, 7400, 7000, 2}, sides(0, 0, 0, 0)},
                      {{7000, 7500, 7400, 7500, 3}, sides(0, 0, 0, 0)},
                      {{7000, 6200, 7400, 6200, 0, 3, 0, 3, 0, 0, true}, sides(100, 200, 101, 201)},
                      {{9000, 9000, 9400, 9000, 0}, zip_on_the_right},  // outside the view
                  });
    }

    std::string message_line() const { return view_.console.trimmed_row(24); }

    ViewMachine view_;
};

TEST_F(AddressSearch, CollectingListsTheStreetsThatHoldTheAddressInWalkingOrder) {
    open_main_street_town();
    struct Case {
        AddressQuery query;
        std::vector<std::int32_t> hits;
    };
    const Case cases[] = {
        // A pattern is a prefix: MAIN finds MAIN ST and MAIN AVE; the deleted street 6 is left out.
        {{150, "", "MAIN", ""}, {0, 7, 3}},
        {{150, "", "MAIN S", ""}, {0, 7}},
        {{151, "", "MAIN", ""}, {0, 3}},
        {{250, "", "MAIN", ""}, {1}},
        {{202, "", "*AIN", ""}, {1}},
        // The prefix need only be the direction of one side, whichever side holds the number.
        {{150, "N", "MAIN", ""}, {0}},
        {{151, "N", "MAIN", ""}, {0}},
        {{150, "S", "MAIN", ""}, {}},
        // With a zip code a name gives at most its first street; the zip may be on the other side.
        {{150, "", "MAIN", "94110"}, {0, 3}},
        {{150, "", "MAIN S", "94114"}, {7}},
        {{350, "", "M", "94112"}, {2}},
        {{350, "", "M", "94110"}, {}},
        // House number 0 is held by every side numbered 0 to 0; the empty pattern matches every name.
        {{0, "", "", ""}, {7, 4, 5}},
        {{150, "", "ELM", ""}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collect_address_streets(c.query), AddressWalkEnd::walked) << c.query.name_pattern;
        EXPECT_EQ(listed_streets(), c.hits) << c.query.house_number << " " << c.query.direction_prefix << " "
                                            << c.query.name_pattern << ", " << c.query.zip_code;
    }
}

TEST_F(AddressSearch, CollectingListsNineteenHitsAndWalksOnToTheLastName) {
    std::vector<TownStreet> streets;
    for (int i = 0; i < 25; ++i)
        streets.push_back({{7000, static_cast<int>(6000 + 10 * i), 7400, static_cast<int>(6000 + 10 * i), 0},
                           sides(100, 200, 101, 201)});
    streets.push_back({{7000, 7000, 7400, 7000, 1}, sides(100, 200, 101, 201)});
    open_town({"MAIN ST", "MAIN AVE"}, streets);

    int escape_asks = 0;
    AddressWalkDialogue dialogue;
    dialogue.escape_pressed = [&] { return ++escape_asks, false; };
    EXPECT_EQ(collect_address_streets({150, "", "MAIN", ""}, dialogue), AddressWalkEnd::walked);
    std::vector<std::int32_t> first_nineteen;
    for (std::int32_t i = 0; i < 19; ++i) first_nineteen.push_back(i);
    EXPECT_THAT(listed_streets(), ElementsAreArray(first_nineteen));
    EXPECT_EQ(streets_near_cursor[19].value, -1);
    EXPECT_EQ(escape_asks, 2 + 26);  // every name and every street of both names
}

// ESC is looked for at every name and at every street of a matching name that is not deleted: polls 1 (MAIN
// ST), 2 to 5 (its streets 0, 1, 2 and 7), 6 (MAIN AVE), 7 (its street 3), 8 and 9 (the other names).
TEST_F(AddressSearch, EscAtANameOrAtAStreetEndsTheSearchWithTheHitsFoundSoFar) {
    open_main_street_town();
    struct Case {
        int escape_poll;
        AddressSearchEnd end;
        std::vector<std::int32_t> hits;
    };
    const Case cases[] = {
        {1, AddressSearchEnd::cancelled, {}},
        {3, AddressSearchEnd::cancelled, {0}},
        {5, AddressSearchEnd::cancelled, {0}},
        {6, AddressSearchEnd::cancelled, {0, 7}},
        {9, AddressSearchEnd::cancelled, {0, 7, 3}},
        {10, AddressSearchEnd::searched, {0, 7, 3}},
    };
    for (const Case& c : cases) {
        view_.console.machine.press_escape_at_poll(c.escape_poll);
        EXPECT_EQ(find_address(AddressSearchMode::collect, {150, "", "MAIN", ""}), c.end) << c.escape_poll;
        EXPECT_EQ(listed_streets(), c.hits) << c.escape_poll;
        if (c.end == AddressSearchEnd::searched) (void)check_key();  // the ESC that came too late
    }
    // Shown one by one, ESC at the first street stops before anything is shown or said.
    view_.console.machine.press_escape_at_poll(2);
    EXPECT_EQ(find_address(AddressSearchMode::show_each_hit, {150, "", "MAIN", ""}), AddressSearchEnd::cancelled);
    EXPECT_THAT(message_line(), HasSubstr("MAIN ST..."));
}

TEST_F(AddressSearch, TheWalkCountsTheNamesAndShowsTheNameItSearches) {
    std::vector<std::string> names;
    for (int i = 1; i <= 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "N%04d", i);
        names.emplace_back(name);
    }
    open_town(names, {{{7000, 6000, 7400, 6000, 699}, sides(100, 200, 101, 201)}});
    EXPECT_EQ(find_address(AddressSearchMode::collect, {150, "", "N0700", ""}), AddressSearchEnd::searched);
    EXPECT_THAT(listed_streets(), ElementsAre(0));
    EXPECT_EQ(message_line().substr(0, 8), "N0700...");
    EXPECT_EQ(message_line().substr(60), "names:[  1000]");
}

TEST_F(AddressSearch, NoStreetHoldingTheAddressIsSaidWithWhatWasSearched) {
    open_main_street_town();
    view_.console.machine.press(key('x'));
    EXPECT_EQ(find_address(AddressSearchMode::show_each_hit, {150, "S", "MAIN", "94110"}), AddressSearchEnd::searched);
    EXPECT_EQ(message_line(), "Match not found. (150 S MAIN, 94110)   strike any key");
    view_.console.machine.press(key('x'));
    EXPECT_EQ(find_address(AddressSearchMode::show_each_hit, {7, "", "OAK", ""}), AddressSearchEnd::searched);
    EXPECT_EQ(message_line(), "Match not found. (7  OAK, )   strike any key");
}

TEST_F(AddressSearch, TheAddressIsReadFromItsFourPrompts) {
    struct Case {
        std::vector<std::string> entries;  // each typed and ended with Enter
        std::optional<AddressQuery> query;
        std::string notice;  // answered with a key
    };
    const std::string not_a_number = "Not a valid number.   strike any key";
    const Case cases[] = {
        {{"150", "", "main st", ""}, AddressQuery{150, "", "MAIN S", ""}, ""},
        {{"-150 rear", " n", "n main street", "94 11"}, AddressQuery{150, "N", "MAIN S", "9411"}, ""},
        {{"2147483647", "", "oak", ""}, AddressQuery{2147483647, "", "OAK", ""}, ""},
        {{"-999999999", "", "oak", ""}, AddressQuery{999999999, "", "OAK", ""}, ""},
        {{""}, std::nullopt, ""},
        {{"150", "", ""}, std::nullopt, ""},
        {{"abc"}, std::nullopt, not_a_number},
        {{"2147483648"}, std::nullopt, not_a_number},
        {{"9999999999"}, std::nullopt, not_a_number},
    };
    for (const Case& c : cases) {
        for (const std::string& entry : c.entries) view_.console.machine.enter(entry);
        if (!c.notice.empty()) view_.console.machine.press(key('x'));
        EXPECT_EQ(read_address_input(), c.query) << c.entries[0];
        if (!c.notice.empty()) {
            EXPECT_EQ(message_line(), c.notice) << c.entries[0];
        }
        EXPECT_EQ(view_.console.machine.steps_left(), 0u) << c.entries[0];
    }
}

// The cursor goes 2 map units beside the street, to the left or the right of the way from end A to end B; the
// figures of the steep street come from the marker's slope of 160000 and truncation toward zero.
TEST_F(AddressSearch, TheCursorStandsBesideTheStreetOnTheSideOfTheHouse) {
    open_town({"MAIN ST"}, {
                               {{7000, 6000, 7400, 6000, 0}, sides(100, 200, 101, 201)},  // east
                               {{7000, 6000, 7000, 6400, 0}, sides(100, 200, 101, 201)},  // south
                               {{7400, 6400, 7000, 6400, 0}, sides(100, 200, 101, 201)},  // west
                           });
    struct Case {
        std::int32_t street;
        std::int32_t house_number;
        Point cursor;
    };
    const Case cases[] = {
        {0, 150, {7200, 5998}}, {0, 151, {7200, 6002}}, {0, 176, {7304, 5998}},
        {1, 150, {7001, 6199}}, {1, 151, {6998, 6200}},
        {2, 150, {7200, 6402}}, {2, 151, {7200, 6398}},
    };
    for (const Case& c : cases) {
        map_cursor = {5500, 5500};
        EXPECT_TRUE(address_position(MarkerDrawing::cursor_only, {c.street}, c.house_number));
        EXPECT_EQ(map_cursor, c.cursor) << c.street << " " << c.house_number;
    }
    map_cursor = {5500, 5500};
    EXPECT_FALSE(address_position(MarkerDrawing::cursor_only, {0}, 202));
    EXPECT_FALSE(address_position(MarkerDrawing::cursor_only, {3}, 150));
    EXPECT_EQ(map_cursor, (Point{5500, 5500}));
}

// Shown, the house has an inverting cross a fiftieth of the view's height beside the street, on its side.
TEST_F(AddressSearch, TheMarkerCrossStandsOnTheSideOfTheHouse) {
    open_town({"MAIN ST"}, {{{7000, 6000, 7400, 6000, 0}, sides(100, 200, 101, 201)}});
    redraw_map();
    const double beside = 0.02 * (map_view.window.y2 - map_view.window.y1);
    const ScreenPoint north = map_to_screen_real(7200, 6000 - beside);
    const ScreenPoint south = map_to_screen_real(7200, 6000 + beside);
    // The arms cross at the centre, which they invert twice: the pixel above it is the vertical arm's.
    const auto pixel = [&](ScreenPoint centre) {
        return view_.console.machine.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y) - 1);
    };
    ASSERT_EQ(pixel(north), 0);
    ASSERT_EQ(pixel(south), 0);
    ScriptedMachine& machine = view_.console.machine;
    machine.run_program([&] {
        (void)find_address(AddressSearchMode::show_each_hit, {150, "", "MAIN", ""});
        (void)find_address(AddressSearchMode::show_each_hit, {151, "", "MAIN", ""});
    });
    ASSERT_THAT(message_line(), HasSubstr(" 150  MAIN ST,"));
    EXPECT_NE(pixel(north), 0);
    EXPECT_EQ(pixel(south), 0);
    machine.press(key('s'));
    ASSERT_THAT(message_line(), HasSubstr(" 151  MAIN ST,"));
    EXPECT_EQ(pixel(north), 0);
    EXPECT_NE(pixel(south), 0);
    machine.press(key('s'));
    EXPECT_TRUE(machine.program_ended());
}

TEST_F(AddressSearch, EachHitIsShownWithItsBarUntilOneIsSelected) {
    open_main_street_town();
    redraw_map();
    const Box first_view = map_view.window;
    AddressSearchEnd end = AddressSearchEnd::cancelled;
    ScriptedMachine& machine = view_.console.machine;
    machine.run_program([&] { end = address_search(); });
    machine.enter("150").enter("").enter("main s").enter("");
    EXPECT_EQ(message_line(), " 150  MAIN ST,     Select  Continue");
    EXPECT_EQ(map_cursor, (Point{7200, 5998}));
    EXPECT_EQ(streets_near_cursor[0].value, 0);
    machine.press(key('x'));  // only the bar's keys count
    EXPECT_FALSE(machine.program_ended());
    machine.press(key('c'));
    // The second hit lies outside the view: the view is centred at it.
    EXPECT_EQ(message_line(), " 150  MAIN ST,     Select  Continue");
    EXPECT_EQ(map_cursor, (Point{9200, 8998}));
    EXPECT_EQ(streets_near_cursor[0].value, 7);
    EXPECT_NE(map_view.window, first_view);
    EXPECT_TRUE(point_in_view(map_cursor));
    machine.press(key('s'));
    ASSERT_TRUE(machine.program_ended());
    EXPECT_EQ(end, AddressSearchEnd::selected);
    EXPECT_EQ(map_cursor, (Point{9200, 8998}));
}

TEST_F(AddressSearch, PassingOverEveryHitEndsWithoutAWord) {
    open_main_street_town();
    redraw_map();
    AddressSearchEnd end = AddressSearchEnd::cancelled;
    ScriptedMachine& machine = view_.console.machine;
    machine.run_program([&] { end = find_address(AddressSearchMode::show_each_hit, {151, "", "MAIN", ""}); });
    EXPECT_THAT(message_line(), HasSubstr(" 151  MAIN ST,"));
    machine.press(key('c'));
    EXPECT_THAT(message_line(), HasSubstr(" 151  MAIN AVE,"));
    machine.press(key('c'));
    ASSERT_TRUE(machine.program_ended());
    EXPECT_EQ(end, AddressSearchEnd::searched);
    EXPECT_EQ(message_line(), "One moment please...");
}

// Before the street of a hit is drawn thick, the box of its ends on the screen, grown by 5 pixels, is cleared:
// a street running 4 pixels beside it is gone inside the box and stays outside it.
TEST_F(AddressSearch, TheBoxAroundTheShownStreetIsClearedOnTheScreen) {
    open_town({"MAIN ST", "OAK ST"}, {
                                         {{7000, 6000, 7400, 6000, 0}, sides(100, 200, 101, 201)},
                                         {{6800, 6040, 7600, 6040, 1}, sides(0, 0, 0, 0)},
                                     });
    redraw_map();
    const ScreenPoint street_start = map_to_screen({7000, 6000});
    const ScreenPoint inside = map_to_screen({7040, 6040});
    const ScreenPoint outside = map_to_screen({7500, 6040});
    ASSERT_LE(inside.y - street_start.y, 5);
    ASSERT_GT(outside.x, map_to_screen({7400, 6000}).x + 5);
    const auto pixel = [&](ScreenPoint at) {
        return view_.console.machine.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    ASSERT_NE(pixel(inside), 0);
    ASSERT_NE(pixel(outside), 0);

    ScriptedMachine& machine = view_.console.machine;
    machine.run_program([&] { (void)find_address(AddressSearchMode::show_each_hit, {150, "", "MAIN", ""}); });
    ASSERT_THAT(message_line(), HasSubstr("Select  Continue"));
    EXPECT_EQ(pixel(inside), 0);
    EXPECT_NE(pixel(outside), 0);
    EXPECT_EQ(pixel(street_start), color_pink);
    machine.press(key('s'));
}

}  // namespace
