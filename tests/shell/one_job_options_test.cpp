// /AP and /Z= of the command line: Auto-Place run without questions with its report in the send area and the
// place file written back with only the place lines changed, and the located places shown with a view of the
// width asked for, around their box, or on screen image 1 with their names; then the run ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/place_table.h"
#include "shell/kartova_fixture.h"
#include "view/labels.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// MAIN ST from 15200 to 15600 along y 15400 holds 100 to 200 on its left and 101 to 201 on its right; the header
// gives the projection of parallels 33 and 45 around 40 N 75 W at 5 miles per 1000 units.
void write_addressed_town(Kartova& kartova) {
    StreetHeaderBytes header;
    header.sort_max = 1;
    header.parallel_1 = 33;
    header.parallel_2 = 45;
    header.origin_latitude = 40;
    header.origin_longitude = -75;
    kartova.folder.write("town.kv1", kv1_bytes({{15200, 15400, 15600, 15400, 0}}, header));
    kartova.folder.write("town.kv2", kv2_bytes({{100, 200, 101, 201, ".", ".", "94110", "94110"}}));
    kartova.folder.write("town.kv3", kv3_bytes({"MAIN ST"}));
    Bytes kv4 = companion_header_bytes("STREET FILE4", 1);
    put32(kv4, -2), put32(kv4, -1);
    kartova.folder.write("town.kv4", kv4);
    kartova.folder.write("town.kv5", companion_header_bytes("STREET FILE5"));
}

TEST(AutoPlaceOption, PlacesTheLostPlacesWritesTheFileBackAndEndsWithItsReportInTheSendArea) {
    Kartova kartova;
    write_addressed_town(kartova);
    const std::string head = "Our stops\r\n\r\n";
    kartova.folder.write_text("stops.pl", head +
                                              "*---\r\n    0     0 STOP Home\r\n150 Main St\r\nTown, ST 94110\r\n"
                                              "*---\r\n15000 15000 STOP Known\r\n150 Main St\r\n"
                                              "*---\r\n    0     0 STOP Far\r\n@LL 40.1 -74.9\r\nnote\r\n");
    kartova.start({"town.kv1", "stops.pl", "/ap"});
    ASSERT_EQ(kartova.status(), 0);
    // 150 is on the left of the way east, 2 units north of the street; 40.1 N 74.9 W lies at 17054,14626.
    EXPECT_EQ(kartova.folder.read_text("stops.pl"),
              head + "*---\r\n15400 15398 STOP Home\r\n150 Main St\r\nTown, ST 94110\r\n"
                     "*---\r\n15000 15000 STOP Known\r\n150 Main St\r\n"
                     "*---\r\n17054 14626 STOP Far\r\n@LL 40.1 -74.9\r\nnote\r\n");
    const std::string report = kartova.folder.read_text("kartova.txt");
    EXPECT_THAT(report, HasSubstr("*** Auto-Place *** \r\n"));
    EXPECT_THAT(report, HasSubstr("place name: [Home]  \r\naddress:[150], dir:[], name:[MAIN S] \r\n"
                                  "zip:[94110] \r\n(Ok) \r\n"));
    EXPECT_THAT(report, HasSubstr("Found lat/long = 40.100000, -74.900000 \r\n"));
    EXPECT_THAT(report, HasSubstr("Total places searched = 2  \r\nTotal places found = 2  \r\n"
                                  "Remaining lost places = 0  \r\n"));
}

TEST(AutoPlaceOption, WithZTheLocatedPlacesAreShownAfterwards) {
    Kartova kartova;
    write_addressed_town(kartova);
    kartova.folder.write_text("stops.pl", "*---\r\n    0     0 STOP Home\r\n150 Main St\r\n");
    kartova.start({"town.kv1", "stops.pl", "/AP", "/Z=300"});
    EXPECT_EQ(kartova.row(24), "Place: Home         1. Exit  2. Print");
    EXPECT_EQ(map_cursor, (Point{15400, 15398}));
    kartova.machine.press(key('1'));
    ASSERT_EQ(kartova.status(), 0);
    EXPECT_EQ(kartova.folder.read_text("stops.pl"), "*---\r\n15400 15398 STOP Home\r\n150 Main St\r\n");
}

struct LocatedCase {
    const char* option;
    std::vector<Point> places;
    Point cursor;
    std::int16_t x1, x2;
    std::optional<std::int16_t> y1;  // none: the view is centred at the cursor, its height set from its width
    const char* bar;
};

TEST(LocatedPlacesOption, SetsTheViewAroundTheLocatedPlacesAndEndsAtTheBar) {
    const LocatedCase cases[] = {
        // Box 15000..16000 by 15200..15800: h = trunc(1000 x 0.6 + 50) = 650, the view 4h wide and 2h high around
        // the box's centre.
        {"/Z=0", {{15000, 15200}, {16000, 15800}, {15500, 15500}, {0, 0}}, {15500, 15500}, 14200, 16800, 14850,
         "Place List:       1. Exit  2. Print"},
        // 0,5 counts as located here, so the box reaches to 0,5: its centre is 8000,7902 and h = 9650; the view
        // is limited to the map.
        {"/Z=0", {{0, 5}, {16000, 15800}}, {8000, 7902}, 1, 27300, 1, "Place List:       1. Exit  2. Print"},
        {"/Z=500", {{15000, 15200}, {0, 0}}, {15000, 15200}, 14750, 15250, {}, "Place: Inn         1. Exit  2. Print"},
        // With one place a width of 0 asks for no width: the view is as narrow as it can be.
        {"/Z=0", {{15000, 15200}}, {15000, 15200}, 14995, 15005, {}, "Place: Inn         1. Exit  2. Print"},
        {"/Z= 800xyz", {{15000, 15200}, {15600, 15400}}, {15300, 15300}, 14900, 15700, {},
         "Place List:       1. Exit  2. Print"},
    };
    for (const LocatedCase& c : cases) {
        Kartova kartova;
        kartova.write_small_town();
        std::string file;
        for (const Point place : c.places)
            file += "*---\r\n" + std::to_string(place.x) + " " + std::to_string(place.y) + " INN Inn\r\n";
        kartova.folder.write_text("inns.pl", file);
        kartova.start({"town.kv1", "inns.pl", c.option});
        EXPECT_EQ(kartova.row(24), c.bar) << c.option;
        EXPECT_EQ(map_cursor, c.cursor) << c.option;
        const Box& view = map_view.window;
        EXPECT_EQ(view.x1, c.x1) << c.option;
        EXPECT_EQ(view.x2, c.x2) << c.option;
        if (c.y1)
            EXPECT_EQ(view.y1, *c.y1) << c.option;
        else
            EXPECT_NEAR((view.y1 + view.y2) / 2.0, c.cursor.y, 1.0) << c.option;
        kartova.machine.press(key('1'));
        EXPECT_EQ(kartova.status(), 0) << c.option;
    }
}

TEST(LocatedPlacesOption, TwoPrintsTheMapShown) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.folder.write_text("inns.pl", "*---\r\n15000 15200 INN Inn\r\n");
    kartova.start({"town.kv1", "inns.pl", "/Z=500"});
    kartova.machine.press(key('2'));
    EXPECT_THAT(kartova.machine.screen(), ::testing::HasSubstr("--- Printer ---"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(kartova.status(), 0);
}

TEST(LocatedPlacesOption, LettersOrNoLocatedPlaceAreToldAndTheRunEnds) {
    const struct {
        const char* option;
        const char* notice;
    } cases[] = {{"/Z=abc", "Place not found."}, {"/Z=", "Place not found."}, {"/Z=0", "Place(s) not found."}};
    for (const auto& c : cases) {
        Kartova kartova;
        kartova.write_small_town();
        kartova.folder.write_text("inns.pl", "*---\r\n0 0 INN Lost\r\n");
        kartova.start({"town.kv1", "inns.pl", c.option});
        EXPECT_THAT(kartova.row(24), HasSubstr(c.notice)) << c.option;
        kartova.machine.press(key(' '));
        EXPECT_EQ(kartova.status(), 0) << c.option;
    }
}

TEST(LocatedPlacesOption, BelowZeroShowsImage1WithThePlaceNamesOrElseTheMainMap) {
    Box saved_view, main_map_view;
    Bytes picture, data;
    {
        Kartova kartova;
        kartova.write_small_town();
        kartova.start({"town.kv1"});
        main_map_view = map_view.window;
        kartova.machine.type("zc").type("vs1");
        saved_view = map_view.window;
        picture = kartova.folder.read("TOWN.P01");
        data = kartova.folder.read("TOWN.D01");
        kartova.machine.type("qy");
    }
    ASSERT_NE(saved_view, main_map_view);
    const Point middle{static_cast<std::int16_t>((saved_view.x1 + saved_view.x2) / 2),
                       static_cast<std::int16_t>((saved_view.y1 + saved_view.y2) / 2)};
    const std::string inns = "*---\r\n" + std::to_string(middle.x) + " " + std::to_string(middle.y) + " INN Inn\r\n";
    for (const bool with_image : {true, false}) {
        Kartova kartova;
        kartova.write_small_town();
        if (with_image) {
            kartova.folder.write("town.p01", picture);
            kartova.folder.write("town.d01", data);
        }
        kartova.folder.write_text("inns.pl", inns);
        kartova.start({"town.kv1", "inns.pl", "/Z=-1"});
        EXPECT_EQ(kartova.row(24), "Place: Inn         1. Exit  2. Print");
        EXPECT_EQ(map_view.window, with_image ? saved_view : main_map_view);
        bool named = false;
        for (int i = 0; i < label_count; ++i)
            named = named || (label_table[static_cast<std::size_t>(i)].live() &&
                              label_table[static_cast<std::size_t>(i)].text_view() == "Inn");
        EXPECT_TRUE(named) << with_image;
        EXPECT_FALSE(place_table[0].not_drawn) << with_image;
        kartova.machine.press(key('1'));
        EXPECT_EQ(kartova.status(), 0);
    }
}

}  // namespace
