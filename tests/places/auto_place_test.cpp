// Auto-Place on the scripted machine: lost places placed by the address on their first text line (with the zip of
// the second) or by an "@LL" line, each step reported in the message area and to the send area, the places that
// have a position left alone, ESC between places and during a search, and the question and key wait of the run
// that the Editor menu starts.
#include "places/auto_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/console_settings.h"
#include "common/console/echoes.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/store_dialogue.h"
#include "search/search_sets.h"
#include "shell/store_dialogue_on_console.h"
#include "view/map_rendering.h"

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

AddressBytes sides(std::int32_t left_a, std::int32_t left_b, std::int32_t right_a, std::int32_t right_b,
                   std::string zip = ".") {
    return {left_a, left_b, right_a, right_b, ".", ".", zip, zip};
}

// Three names; OAK ST holds 150 twice, in two zip codes; PINE ST holds 10 only on a side numbered from 0, which
// takes the number when no other side holds it.
SearchSet town() {
    SearchSet set;
    set.names = {"HILL BLVD", "OAK ST", "PINE ST"};
    set.streets = {
        {7000, 6000, 7400, 6000, 0},
        {7000, 6500, 7400, 6500, 1},
        {8000, 7000, 8400, 7000, 1},
        {7000, 7500, 7400, 7500, 2},
    };
    set.addresses = {sides(100, 200, 101, 201, "94112"), sides(100, 200, 101, 201, "94110"),
                     sides(100, 200, 101, 201, "94114"), sides(0, 20, 0, 0)};
    // Parallels 33 and 45, origin 40 N 75 W, 5 miles per 1000 units: 40.1 N 74.9 W lies at 17054,14626.
    set.header.parallel_1 = 33;
    set.header.parallel_2 = 45;
    set.header.origin_latitude = 40;
    set.header.origin_longitude = -75;
    return set;
}

const std::string FAR_OUT(90, ' ');

const std::string STOPS = "my stops\r\n"
                          "*---\r\n    0     0 STOP Hill\r\n" + FAR_OUT + "150 Hill Blvd\r\n" + FAR_OUT +
                          "San Francisco, CA 94112\r\n"
                          "*---\r\n    0     0 STOP Oak\r\n150 Oak St\r\nSan Francisco, CA\r\n@LL 40.1 -74.9\r\n"
                          "*---\r\n    0   500 STOP Oak zip\r\n150 Oak St\r\nCA 94114-0001\r\n"
                          "*---\r\n 7000  7000 STOP Placed\r\n150 Hill Blvd\r\n"
                          "*---\r\n    0     0 STOP Far\r\n@LL 40.1 -74.9\r\n"
                          "*---\r\n    0     0 STOP Nowhere\r\n1 Elm St\r\n"
                          "*---\r\n    0     0 STOP Pine\r\n10 Pine St\r\n"
                          "*---\r\n    0     0 STOP Plain\r\njust a note\r\n"
                          "*---\r\n    5     0 STOP Off map\r\n@LL 10 10\r\n";

const std::vector<std::string> HEADING = {
    "*** Auto-Place ***",
    "This routine finds the map location for places with a valid",
    "street address or latitude/longitude coordinates.",
    "Read your owners manual for details.",
};

const std::vector<std::string> REPORT = {
    "---", "place name: [Hill] ", "address:[150], dir:[], name:[HILL B]", "zip:[94112]", "(Ok)",
    "---", "place name: [Oak] ", "address:[150], dir:[], name:[OAK S]", "zip:[]", "More than one possible location.",
    "---", "place name: [Oak zip] ", "address:[150], dir:[], name:[OAK S]", "zip:[94114]", "(Ok)",
    "---", "place name: [Far] ", "Found lat/long = 40.100000, -74.900000",
    "---", "place name: [Nowhere] ", "address:[1], dir:[], name:[ELM S]", "zip:[]", "Address not found. ",
    "---", "place name: [Pine] ", "address:[10], dir:[], name:[PINE S]", "zip:[]", "(Ok)",
    "---", "place name: [Off map] ", "Lat/Long not found. ",
    "---", "Complete.", "Total places searched = 8 ", "Total places found = 4 ", "Remaining lost places = 4 ",
};

// The lines as the send area holds them: each followed by a blank, in text mode.
std::string send_area_text(std::initializer_list<std::vector<std::string>> parts) {
    std::string text;
    for (const std::vector<std::string>& lines : parts)
        for (const std::string& line : lines) text += line + " \r\n";
    return text;
}

class AutoPlace : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        route_store_dialogue_to_console();
        console_settings.send_area_echo = true;
        open_search_set(view_, AreaNumber::A, "town", town());
        compute_view();
    }
    void TearDown() override {
        forget_place_file();
        store_dialogue = {};
    }

    void load(const std::string& text) {
        view_.console.folder.write_text("stops.pl", text);
        ASSERT_TRUE(load_place_file("stops.pl"));
        redraw_map();
    }
    void run(AutoPlaceRun run) {
        machine().run_program([run] { auto_place(run); });
    }
    [[nodiscard]] std::string send_area() const {
        return view_.console.folder.has(std::string(SEND_AREA_FILE_NAME))
                   ? view_.console.folder.read_text(std::string(SEND_AREA_FILE_NAME))
                   : "";
    }
    // The map's rows, without the message line.
    [[nodiscard]] std::vector<std::string> map_rows() const {
        std::vector<std::string> rows = view_.console.machine.screen_rows();
        rows.pop_back();
        return rows;
    }
    [[nodiscard]] Point place(int index) const { return place_table[static_cast<std::size_t>(index)].point(); }
    ScriptedMachine& machine() { return view_.console.machine; }
    std::string row(int n) const { return view_.console.trimmed_row(n); }

    ViewMachine view_;
};

TEST_F(AutoPlace, PlacesTheLostPlacesByAddressOrLatitudeAndLongitudeAndReportsEachStep) {
    load(STOPS);
    run(AutoPlaceRun::at_start_up);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(send_area(), send_area_text({HEADING, REPORT}));

    EXPECT_EQ(place(0), (Point{7200, 5998}));  // 150 on the left of the way east, 2 units beside the street
    EXPECT_EQ(place(1), (Point{0, 0}));        // two streets: its "@LL" line is not tried
    EXPECT_EQ(place(2), (Point{8200, 6998}));  // the zip chose the street; 0,500 counts as lost
    EXPECT_EQ(place(3), (Point{7000, 7000}));
    EXPECT_EQ(place(4), (Point{17054, 14626}));
    for (const int lost : {5, 7}) EXPECT_EQ(place(lost), (Point{0, 0})) << lost;
    EXPECT_EQ(place(6), (Point{7200, 7498}));  // 10 half way along the left side numbered 0 to 20
    EXPECT_EQ(place(8), (Point{5, 0}));
    EXPECT_TRUE(places_changed);
    // The message area keeps the last lines, scrolled up to row 21.
    EXPECT_EQ(row(21).substr(1, 25), "Remaining lost places = 4");
    EXPECT_EQ(row(20).substr(1, 22), "Total places found = 4");
}

TEST_F(AutoPlace, WithoutLostPlacesItSaysSoAndChangesNothing) {
    load("*---\r\n 7000  7000 STOP Placed\r\n150 Hill Blvd\r\n");
    run(AutoPlaceRun::at_start_up);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(send_area(), send_area_text({HEADING, {"There are no lost places in memory."}}));
    EXPECT_FALSE(places_changed);
}

TEST_F(AutoPlace, AProjectionlessMapFindsNoLatitudeAndLongitude) {
    SearchSet flat = town();
    flat.header.parallel_1 = flat.header.parallel_2 = 0;
    open_search_set(view_, AreaNumber::A, "flat", flat);
    load("*---\r\n    0     0 STOP Far\r\n@LL 40.1 -74.9\r\n");
    run(AutoPlaceRun::at_start_up);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(send_area(), send_area_text({HEADING,
                                           {"---", "place name: [Far] ", "Lat/Long not found. ", "---", "Complete.",
                                            "Total places searched = 1 ", "Total places found = 0 ",
                                            "Remaining lost places = 1 "}}));
    EXPECT_FALSE(places_changed);
}

TEST_F(AutoPlace, APlaceFileThatCannotBeReadIsToldForEachLostPlace) {
    load("*---\r\n    0     0 STOP Far\r\n@LL 40.1 -74.9\r\n");
    place_file_name = "gone.pl";
    run(AutoPlaceRun::at_start_up);
    EXPECT_EQ(row(24).substr(0, 26), "Can't read place file.    ");
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(0), (Point{0, 0}));
    EXPECT_EQ(send_area(), send_area_text({HEADING,
                                           {"---", "Complete.", "Total places searched = 1 ", "Total places found = 0 ",
                                            "Remaining lost places = 1 "}}));
}

TEST_F(AutoPlace, EscapeEndsItBetweenPlacesOrDuringASearchAndWhatWasPlacedStays) {
    load(STOPS);
    const std::vector<std::string> rows_before = map_rows();
    machine().press_escape_at_poll(1);  // before the first place
    run(AutoPlaceRun::at_start_up);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(send_area(), send_area_text({HEADING}));
    EXPECT_EQ(place(0), (Point{0, 0}));
    EXPECT_EQ(map_rows(), rows_before);

    // One poll before each lost place and one at each name and each street walked: the 7th is at the first name
    // of the second place's search, after the first place was placed.
    load(STOPS);
    view_.console.folder.write_text(std::string(SEND_AREA_FILE_NAME), "");
    machine().press_escape_at_poll(7);
    run(AutoPlaceRun::at_start_up);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(send_area(), send_area_text({HEADING, std::vector(REPORT.begin(), REPORT.begin() + 9)}));
    EXPECT_EQ(place(0), (Point{7200, 5998}));
    EXPECT_TRUE(places_changed);
    EXPECT_EQ(map_rows(), rows_before);
}

TEST_F(AutoPlace, FromTheEditorItAsksFirstAndWaitsForAKeyAtTheEnd) {
    load(STOPS);
    const std::vector<std::string> rows_before = map_rows();
    run(AutoPlaceRun::from_editor);
    EXPECT_EQ(row(24), "Auto-Place:   Start  F1-Help  ESC");
    EXPECT_EQ(row(3).substr(1, 18), "*** Auto-Place ***");
    machine().press(bios_key_word(0x01, 27));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_rows(), rows_before);
    EXPECT_EQ(send_area(), send_area_text({HEADING}));

    run(AutoPlaceRun::from_editor);
    machine().press(key('x')).press(key('s'));
    EXPECT_EQ(row(24), "strike any key to continue ...");
    EXPECT_EQ(place(0), (Point{7200, 5998}));
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    const std::vector<std::string> shown = machine().screen_rows();
    redraw_map();
    EXPECT_EQ(machine().screen_rows(), shown);
}

}  // namespace
