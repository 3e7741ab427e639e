// The map parameters of a set: each change at the limits of its entry, read back from the .KV1 against the
// header's bytes written by hand; a change that the header write refuses changes nothing at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/display/cell_text.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/editing_fixture.h"
#include "editing/map_parameters.h"
#include "mapdata/areas.h"
#include "view/map_rendering.h"

using ::testing::HasSubstr;

namespace {

// Types entries into the map parameter menu over a set with known old header values, then compares
// the .KV1 byte for byte with one built from stored_header() and the expected change.
// parameter_cases() supplies the rows for the first test, which starts a new machine for each. The
// second test follows an accepted and a refused scale through the program's scale, the header in
// memory, the file and the screen. There mark_the_map() puts a mark into the saved picture, so a
// redraw is told from a restored screen by its pixels.
const std::vector<StreetBytes> STREETS = {{6000, 6000, 7000, 6000, 0}, {7000, 6000, 7000, 7000, 0}};

// One row of the entry table. An empty change means that the stored header must come out as it
// was; with an empty notice as well, the entry is dropped silently, as for a title left empty.
struct ParameterCase {
    const char* what;
    std::string keys;  // after the pop-up shows; "\r" is Enter
    std::function<void(StreetHeaderBytes&)> change;  // nothing for a refused entry
    std::string notice;                              // shown before the menu comes back, or empty
};

// Six runs of ten, with no character used twice, so a text cut at the wrong place can't pass for
// the right one.
const std::string SIXTY = "ABCDEFGHIJ" "KLMNOPQRST" "UVWXYZ0123" "456789abcd" "efghijklmn" "opqrstuvwx";

// Texts are cut to leave room for the NUL: 49 of 60 keys in the title's 50 bytes, 29 of 30 in the
// sub-file's 30. A sub-file loses its extension but not the dots in its folders, so
// "../v1.2/sub.kv1" becomes "../v1.2/sub". The threshold runs from 1 to 32000.
std::vector<ParameterCase> parameter_cases() {
    return {
        {"smallest scale", "10.00001\r", [](StreetHeaderBytes& h) { h.mile_scale = 0.00001; }, ""},
        {"scale below it", "10.000009\r", {}, "Value is out of range."},
        {"scale not a number", "1abc\r", {}, "Not a valid number."},
        {"title of 60 keys", "0c" + SIXTY + "\r", [](StreetHeaderBytes& h) { h.title = SIXTY.substr(0, 49); }, ""},
        {"title left empty", "0c\r", {}, ""},
        {"parallel 1", "2-1.5\r", [](StreetHeaderBytes& h) { h.parallel_1 = -1.5; }, ""},
        {"parallel 2", "342.25\r", [](StreetHeaderBytes& h) { h.parallel_2 = 42.25; }, ""},
        {"origin latitude", "4-33.5\r", [](StreetHeaderBytes& h) { h.origin_latitude = -33.5; }, ""},
        {"origin longitude", "5151.125\r", [](StreetHeaderBytes& h) { h.origin_longitude = 151.125; }, ""},
        {"borders from the view", "6y",
         [](StreetHeaderBytes& h) {
             // Read when the change is applied, after the map has been drawn and the keys typed;
             // the view isn't known yet when the table is built.
             const Box& view = map_view.window;
             h.borders[0] = view.x1, h.borders[1] = view.y1, h.borders[2] = view.x2, h.borders[3] = view.y2;
         },
         ""},
        {"borders answered no", "6n", {}, ""},
        {"sub-file with extension", "7cSUB.KV1\r", [](StreetHeaderBytes& h) { h.sub_filename = "SUB"; }, ""},
        {"sub-file in a folder with dots", "7c../v1.2/sub.kv1\r",
         [](StreetHeaderBytes& h) { h.sub_filename = "../v1.2/sub"; }, ""},
        {"sub-file of 30 keys", "7c" + SIXTY.substr(0, 30) + "\r",
         [](StreetHeaderBytes& h) { h.sub_filename = SIXTY.substr(0, 29); }, ""},
        {"sub-file deleted", "7d", [](StreetHeaderBytes& h) { h.sub_filename = ""; }, ""},
        {"largest threshold", "832000\r", [](StreetHeaderBytes& h) { h.threshold = 32000; }, ""},
        {"smallest threshold", "81\r", [](StreetHeaderBytes& h) { h.threshold = 1; }, ""},
        {"threshold above", "832001\r", {}, "The number is out of range."},
        {"threshold zero", "80\r", {}, "The number is out of range."},
    };
}

// The header's text fields: where they start and their widths.
constexpr std::size_t TITLE_AT = 35, TITLE_WIDTH = 50, SUB_FILENAME_AT = 178, SUB_FILENAME_WIDTH_IN_FILE = 30;

// A new text goes over the old one with its NUL; the old text's bytes after that stay in the field.
void keep_old_bytes_after_text(Bytes& bytes, const Bytes& old, std::size_t at, std::size_t width,
                               const std::string& text) {
    // With "SUB" over "OLDSUB", bytes 0 to 3 are the new text and its NUL, and copying starts at
    // 4, so the old "UB" stays. An emptied field keeps everything but its first byte.
    for (std::size_t i = text.size() + 1; i < width; ++i) bytes[at + i] = old[at + i];
}

StreetHeaderBytes stored_header() {
    StreetHeaderBytes header;
    // Both texts are filled, so that what a shorter new text leaves behind can be seen in the
    // file.
    header.title = "OLD TITLE";
    header.sub_filename = "OLDSUB";
    // Both counts follow STREETS, so the header agrees with the streets written after it.
    header.sort_max = header.street_max = static_cast<std::int32_t>(STREETS.size());
    return header;
}

TEST(MapParameters, EachEntryAtItsLimitsIsStoredOrRefusedAndTheMenuShowsTheHeaderAsStored) {
    for (const ParameterCase& c : parameter_cases()) {
        SCOPED_TRACE(c.what);
        EditingMachine editing;
        editing.open(AreaNumber::A, "town", {.streets = STREETS, .header = stored_header()});
        redraw_map();
        editing.run(edit_map_parameters);
        ASSERT_THAT(editing.screen(), HasSubstr(" --- Edit Map Parameters ---"));
        ASSERT_THAT(editing.screen(), HasSubstr("1. Mile scale  : 5.000000 mile(s)"));
        editing.machine().type(c.keys);
        // The notice waits for a key; until it gets one the menu isn't back to be checked.
        if (!c.notice.empty()) {
            EXPECT_THAT(editing.message_line(), HasSubstr(c.notice));
            editing.press('x');
        }
        StreetHeaderBytes expected = stored_header();
        // A refused entry has an empty function, which can't be called, so the expected header
        // stays as stored.
        if (c.change) c.change(expected);
        EXPECT_THAT(editing.screen(), HasSubstr("0. Map Title   : [" + expected.title + "]"));
        EXPECT_THAT(editing.screen(), HasSubstr("7. Sub-filename: [" + expected.sub_filename + "]"));
        editing.press(BIOS_KEY_ESC);
        EXPECT_TRUE(editing.ended());
        Bytes expected_bytes = kv1_bytes(STREETS, expected);
        const Bytes old_bytes = kv1_bytes(STREETS, stored_header());
        // kv1_bytes() writes the new texts into a file of their own, without the rest of the old
        // ones. Those bytes are put in before the comparison.
        keep_old_bytes_after_text(expected_bytes, old_bytes, TITLE_AT, TITLE_WIDTH, expected.title);
        keep_old_bytes_after_text(expected_bytes, old_bytes, SUB_FILENAME_AT, SUB_FILENAME_WIDTH_IN_FILE,
                                  expected.sub_filename);
        EXPECT_EQ(editing.folder().read("town.kv1"), expected_bytes);
    }
}

// The map area of the screen, above the message line.
std::vector<std::uint8_t> map_area(EditingMachine& editing) {
    const ScreenImage screen = editing.machine().pixels();
    return {screen.colors.begin(), screen.colors.begin() + text_cell_to_pixel(24, 0).y * screen.width};
}

// A mark on the saved map, which a redraw would clear; the map area with it.
std::vector<std::uint8_t> mark_the_map(EditingMachine& editing) {
    // The order matters: the cursor is drawn before the screen is saved, so that restoring the
    // saved screen brings the mark back, and the pixels are taken last, with the mark in them.
    draw_map_cursor({5300, 5300});
    save_screen();
    return map_area(editing);
}

TEST(MapParameters, AScaleAcceptedSetsTheProgramsScaleAndRedrawsAndOneRefusedChangesNothing) {
    {
        EditingMachine editing;
        editing.open(AreaNumber::A, "town", {.streets = STREETS, .header = stored_header()});
        redraw_map();
        const std::vector<std::uint8_t> marked = mark_the_map(editing);
        editing.run(edit_map_parameters);
        editing.machine().type("12.5\r");
        EXPECT_EQ(mile_scale, 2.5);
        editing.press(BIOS_KEY_ESC);
        // The mark is gone, so the map was drawn anew and not just restored from the saved screen.
        EXPECT_NE(map_area(editing), marked);
        EXPECT_EQ(editing.folder().read("town.kv1"),
                  kv1_bytes(STREETS, [] { StreetHeaderBytes h = stored_header(); h.mile_scale = 2.5; return h; }()));
    }
    {
        EditingMachine editing;
        editing.folder().write("town.kv1", kv1_bytes(STREETS, stored_header()));
        editing.open(AreaNumber::A, "town", {.streets = STREETS, .header = stored_header()});
        // Protection is found when a set is opened, so the set is closed, made read-only and
        // opened again. Its name goes back into the descriptor because open_street_set() takes
        // just the area.
        close_street_set(AreaNumber::A);
        editing.make_read_only("town.kv1");
        area_descriptor(AreaNumber::A).base_name = "town";
        ASSERT_TRUE(open_street_set(AreaNumber::A));
        ASSERT_TRUE(area_descriptor(AreaNumber::A).edit_protected);
        redraw_map();
        const std::vector<std::uint8_t> marked = mark_the_map(editing);
        editing.run(edit_map_parameters);
        editing.machine().type("12.5\r");
        EXPECT_THAT(editing.message_line(), HasSubstr(EDIT_PROTECTED_NOTICE));
        editing.press('x');
        // Neither the program's scale nor the header in memory may run ahead of the file when the
        // write is refused.
        EXPECT_EQ(mile_scale, 5.0);
        EXPECT_EQ(area_descriptor(AreaNumber::A).header.mile_scale, 5.0);
        EXPECT_THAT(editing.screen(), HasSubstr("1. Mile scale  : 5.000000 mile(s)"));
        // A text entry must be refused in the same way as a number.
        editing.machine().type("0cNEW\r");
        EXPECT_THAT(editing.message_line(), HasSubstr(EDIT_PROTECTED_NOTICE));
        editing.press('x');
        EXPECT_EQ(area_descriptor(AreaNumber::A).header.map_title, "OLD TITLE");
        editing.press(BIOS_KEY_ESC);
        // The pixels match with the mark still there: closing the menu put the saved screen back
        // and no redraw took place.
        EXPECT_EQ(map_area(editing), marked);
        EXPECT_EQ(editing.folder().read("town.kv1"), kv1_bytes(STREETS, stored_header()));
    }
}

}  // namespace
