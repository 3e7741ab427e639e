// Identify: the places under the cursor, else the streets with the house number at the cursor and their data
// sheets. The house numbers are the worked figures of a side numbered 100 to 198 and one numbered 199 down to
// 101 on a segment 100 units long.
#include "search/identify.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/console/console_settings.h"
#include "common/display/colors.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

namespace {

using ::testing::ElementsAreArray;

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

TEST(HouseNumberAtFoot, IsTruncatedAlongTheSideAndKeepsTheParityOfEndA) {
    struct Case {
        std::int32_t a, b;
        int along;  // map units from end A
        std::int64_t number;
    };
    const Case cases[] = {
        {100, 198, 50, 148},   // 148.99999999995
        {100, 198, 100, 198},  // 197.9999999999, made even
        {100, 198, 0, 100},
        {199, 101, 25, 175},   // 174.5000000000245, made odd
        {199, 101, 100, 101},
        {12, 12, 0, 12},
        {12, 12, 37, 12},
        {12, 12, 100, 12},
    };
    for (const Case& c : cases) {
        const Point foot{static_cast<std::int16_t>(7000 + c.along), 6000};
        EXPECT_EQ(house_number_at_foot(c.a, c.b, {7000, 6000}, {7100, 6000}, foot), c.number)
            << c.a << " to " << c.b << " at " << c.along;
    }
    EXPECT_EQ(house_number_at_foot(31, 75, {7000, 6000}, {7000, 6000}, {7000, 6000}), 31);
}

// A street 100 units long from west to east at y 6000 and a second 10 units south of it, both near the cursor
// at 25 units from their west ends; the view is 5000 x 3230, so the box of the streets is 50 units each way.
class Identify : public ::testing::Test {
protected:
    static constexpr Point CURSOR{7025, 6003};

    void open_town(const std::vector<AddressBytes>& addresses, const std::vector<std::string>& names,
                   std::vector<StreetBytes> streets = {{7000, 6000, 7100, 6000, 0}, {7000, 6010, 7100, 6010, 1}}) {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        StreetHeaderBytes header;
        header.sort_max = static_cast<std::int32_t>(streets.size());
        ConsoleMachine& console = view_.console;
        console.folder.write("town.kv1", kv1_bytes(streets, header));
        console.folder.write("town.kv2", kv2_bytes(addresses));
        console.folder.write("town.kv3", kv3_bytes(names));
        console.folder.write("town.kv4", companion_header_bytes("STREET FILE4"));
        console.folder.write("town.kv5", companion_header_bytes("STREET FILE5"));
        area_descriptor(AreaNumber::A).base_name = "town";
        ASSERT_TRUE(open_street_set(AreaNumber::A));
        compute_view();
        redraw_map();
        map_cursor = CURSOR;
    }
    void run_identify() {
        view_.console.machine.run_program([] { identify_under_cursor(); });
    }
    std::string message_line() const { return view_.console.trimmed_row(24); }
    ScriptedMachine& machine() { return view_.console.machine; }

    ViewMachine view_;
};

TEST_F(Identify, EachSideWithNumbersShowsTheNumberAtTheFootAndTheCursorEndsBesideTheStreet) {
    AddressBytes numbered{100, 198, 199, 101};
    numbered.right_direction = "N";
    numbered.right_zip = "94110";
    open_town({numbered, {}}, {"MAIN ST", "MILL RD"});
    run_identify();
    EXPECT_EQ(message_line(), "  124  MAIN ST,  (none)      Continue  Data  ESC to stop");
    machine().press(key('c'));
    EXPECT_EQ(message_line(), "  175 N MAIN ST,  94110      Continue  Data  ESC to stop");
    machine().press(key('c'));
    EXPECT_EQ(message_line(), " MILL RD      Continue  Data");
    machine().press(key('c'));
    ASSERT_TRUE(machine().program_ended());
    // The right side's marker put the cursor 2 units south of the first street; the second has no marker.
    EXPECT_EQ(map_cursor, (Point{7025, 6002}));
}

TEST_F(Identify, APlaceUnderTheCursorIsListedAndTheStreetsAreNotOffered) {
    open_town({{100, 198}, {}}, {"MAIN ST", "MILL RD"});
    ViewMachine::add_places({{7030, 6000}, {7020, 6005}});
    for (PlaceRecord& place : places_in_use()) place.not_drawn = false;
    place_table[1].name = "CAFE";
    place_file_name = "places.pl";
    view_.console.folder.write_text(place_file_name, "*---\r\n 7030 6000 HOTEL INN\r\nROOMS BY THE RIVER\r\n");
    place_table[0].text_offset = 0;
    const ScreenPoint name_at = map_to_screen(CURSOR);
    const auto light_green_at_name = [&] {
        int count = 0;
        const int left = static_cast<int>(name_at.x), top = static_cast<int>(name_at.y);
        for (int y = top; y < top + 8; ++y)
            for (int x = left; x < left + 24; ++x) count += machine().pixel(x, y) == color_light_green;
        return count;
    };
    map_text_color = color_yellow;
    run_identify();
    EXPECT_EQ(message_line(), "X,Y: 7030 6000  Type:HOTEL  Name: INN     Text  ESC");
    EXPECT_GT(light_green_at_name(), 0);
    machine().press(key('t'));
    EXPECT_THAT(machine().screen(), ::testing::HasSubstr("--- INN ---"));
    EXPECT_THAT(machine().screen(), ::testing::HasSubstr("ROOMS BY THE RIVER"));
    EXPECT_EQ(message_line(), "strike any key to continue ...");
    machine().press(key(' '));
    EXPECT_EQ(message_line(), "X,Y: 7020 6005  Type:HOTEL  Name: CAFE     Text  ESC");
    machine().press(key('x'));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(light_green_at_name(), 0);
    EXPECT_EQ(map_text_color, color_yellow);
}

TEST_F(Identify, WithNothingNearTheCursorItSaysSoAndWaits) {
    open_town({{100, 198}, {}}, {"MAIN ST", "MILL RD"});
    map_cursor = {7500, 6500};
    run_identify();
    EXPECT_EQ(message_line(), "Nothing is under the cursor!     strike any key");
    machine().press(key('x'));
    EXPECT_TRUE(machine().program_ended());
}

// A "|" would start an item of the bar: the address bar shows a blank for it and highlights Continue first; the
// bar of a street without numbers takes the name as it is, so its part after the "|" is the first item.
TEST_F(Identify, ABarInANameIsABlankInTheAddressBarOnly) {
    open_town({{100, 198}, {}}, {"A|B ST", "C|D ST"});
    run_identify();
    EXPECT_EQ(message_line(), "  124  A B ST,  (none)      Continue  Data  ESC to stop");
    EXPECT_EQ(view_.console.cell_color(24, 28), highlight_color(VideoMode::ega));  // Continue
    machine().press(key('c'));
    EXPECT_EQ(message_line(), " C D ST      Continue  Data");
    EXPECT_EQ(view_.console.cell_color(24, 3), highlight_color(VideoMode::ega));  // D ST
    machine().press(key(static_cast<char>(KEY_ESC)));
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(Identify, DataShowsTheStreetsSheetInTheMessageAreaAndEchoesIt) {
    AddressBytes numbered{100, 198, 199, 101};
    numbered.right_direction = "N";
    numbered.right_zip = "94110";
    open_town({numbered}, {"MAIN ST"},
              {{7000, 6000, 7100, 6000, 0, /*type*/ 3, /*grade*/ 2, /*traffic*/ 1, /*level_a*/ 1, /*level_b*/ 2}});
    console_settings.send_area_echo = true;
    const std::vector<std::string> sheet = {
        "Name: MAIN ST",         "Type: side street",      "Grade: 10%",           "Status:  ONE WAY",
        "left  address A: 100",  " \"    address B: 198", " \"    N,S,E,W  : .", " \"    zip code : .",
        "right address A: 199",  " \"    address B: 101", " \"    N,S,E,W  : N", " \"    zip code : 94110",
        "exit level A: 1",       "exit level B: 2",
    };
    const std::vector<std::string> map_rows = machine().screen_rows();
    run_identify();
    machine().press(key('d'));
    std::vector<std::string> shown;
    for (int row = 3; row < 3 + static_cast<int>(sheet.size()); ++row) {
        std::string text = view_.console.row(row);
        text = text.substr(1, text.find_last_not_of(" \x7F"));  // inside the map frame
        shown.push_back(text);
    }
    EXPECT_THAT(shown, ElementsAreArray(sheet));
    EXPECT_EQ(message_line(), "strike any key to continue ...");
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    std::string echoed;
    for (const std::string& line : sheet) echoed += line + " \r\n";
    EXPECT_EQ(view_.console.folder.read_text("kartova.txt"), echoed);
    const std::vector<std::string> rows_after = machine().screen_rows();
    EXPECT_TRUE(std::equal(map_rows.begin(), map_rows.begin() + 24, rows_after.begin()));  // the map is back
}

}  // namespace
