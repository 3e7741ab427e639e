// The full-screen place text editor on the scripted machine, on each adapter: the block on rows 0 to 22 with the
// key line, what typing, a split and an opened line show, the end marker on the last page, the cursor's two
// shapes, printing, the send area and saving against file bytes written by hand, leaving without a save, and the
// blocks that are not opened.
#include "places/place_text_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/echoes.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/store_dialogue.h"
#include "platform/pc/printer_port.h"
#include "places/place_text_buffer.h"
#include "shell/store_dialogue_on_console.h"
#include "view/map_rendering.h"
#include "support/screen_reading.h"
#include "view/view_fixture.h"

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }
BiosKeyWord function(int number) { return bios_key_for_function_key(number); }

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// The text as it reads with the text cursor at the column: its cell is unreadable, but for a blank cell with the
// underline alone on EGA, which reads as one; 9 pixels wide there, the cursor reaches into the next cell as well.
std::string with_cursor_at(std::string text, std::size_t column, VideoMode mode, bool insert_mode) {
    const std::size_t cells = mode == VideoMode::ega ? 2 : 1;
    if (text.size() < column + cells) text.resize(column + cells, ' ');
    const bool underline_alone = mode == VideoMode::ega && insert_mode && text[column] == ' ';
    text.replace(column, cells, cells, UNREADABLE_CELL);
    if (underline_alone) text[column] = '_';
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

constexpr std::string_view PLACE_FILE = "*---\r\n"
                                        "  120   340 HOTEL Grand Hotel Central\r\n"
                                        "Main Street 12\r\n"
                                        "\r\n"
                                        "rooms\tsuites\r\n"
                                        "*---\r\n"
                                        " 7000  7000 PARK Green\r\n";
constexpr std::string_view PLACE_LINE = "  120   340 HOTEL Grand Hotel Central";

class PlaceTextEditor : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        editor_insert_mode = false;
        route_store_dialogue_to_console();
        view_.console.folder.write("hotels.pl", bytes_of(PLACE_FILE));
        ASSERT_TRUE(load_place_file("hotels.pl"));
        ASSERT_EQ(place_count, 2);
        redraw_map();
    }
    void TearDown() override {
        forget_place_file();
        editor_insert_mode = false;
        store_dialogue = {};
    }

    ScriptedMachine& machine() { return view_.console.machine; }
    std::string row(int n) const { return view_.console.trimmed_row(n); }
    std::string cursor_on(std::string text, std::size_t column, bool insert_mode = false) const {
        return with_cursor_at(std::move(text), column, GetParam(), insert_mode);
    }
    // The key line, highlighted: its text where the screen can be read as text (CGA writes a highlight in the map
    // font), and its bar where it cannot.
    void expect_key_line() const {
        if (GetParam() == VideoMode::cga) {
            EXPECT_EQ(view_.console.cell_color(24, 0), highlight_color(GetParam()));
            EXPECT_EQ(view_.console.cell_color(24, 68), highlight_color(GetParam()));
            EXPECT_EQ(view_.console.cell_color(24, 69), 0);
        } else {
            EXPECT_EQ(row(24).substr(0, PLACE_TEXT_KEY_LINE.size()), PLACE_TEXT_KEY_LINE);
        }
    }
    // A notice: the text, then the bar's one item.
    void expect_notice(std::string_view text) const {
        EXPECT_EQ(row(24).substr(0, text.size() + 3), std::string(text) + "   ");
        EXPECT_EQ(view_.console.cell_color(24, static_cast<int>(text.size()) + 3), highlight_color(GetParam()));
    }
    void open_editor(int place) {
        machine().run_program([place] { edit_place_text(place); });
    }
    void leave() {
        machine().press(function(2));
        ASSERT_TRUE(machine().program_ended());
    }
    std::vector<std::uint8_t> file() const { return view_.console.folder.read("hotels.pl"); }

    ViewMachine view_{GetParam()};
};

TEST_P(PlaceTextEditor, ShowsThePlaceLineAndItsTextWithTheKeyLineAndLeavesWithF2ThroughARedraw) {
    open_editor(0);
    EXPECT_EQ(row(0), PLACE_LINE);
    EXPECT_EQ(row(1), cursor_on("Main Street 12", 0));
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "rooms   suites");
    for (int n = 4; n <= 23; ++n) EXPECT_EQ(row(n), "") << n;
    expect_key_line();

    machine().type("New ");  // overwrite mode: over "Main"
    EXPECT_EQ(row(1), cursor_on("New  Street 12", 4));
    leave();
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));
    EXPECT_FALSE(editor_insert_mode);
    // The map, as a redraw that keeps the labels draws it.
    const std::vector<std::string> left = machine().screen_rows();
    EXPECT_NE(row(0), PLACE_LINE);
    redraw_map_keep_labels();
    EXPECT_EQ(machine().screen_rows(), left);
}

TEST_P(PlaceTextEditor, TheScreenFollowsInsertsSplitsAndOpenedAndDeletedLines) {
    open_editor(0);
    machine().press(bios_key_word(0x52, 0)).type("A ");  // Ins, then typed before "Main"
    EXPECT_EQ(row(1), cursor_on("A Main Street 12", 2, true));
    for (int right = 1; right <= 4; ++right) machine().press(bios_key_word(0x4D, 0));
    machine().press(BIOS_KEY_ENTER);
    EXPECT_EQ(row(1), "A Main");
    EXPECT_EQ(row(2), cursor_on(" Street 12", 0, true));
    EXPECT_EQ(row(3), "");
    EXPECT_EQ(row(4), "rooms   suites");
    machine().press(function(5));  // at the start of " Street 12"
    EXPECT_EQ(row(2), cursor_on("", 0, true));
    EXPECT_EQ(row(3), " Street 12");
    EXPECT_EQ(row(5), "rooms   suites");
    machine().press(function(6)).press(function(6));
    EXPECT_EQ(row(2), cursor_on("", 0, true));
    EXPECT_EQ(row(3), "rooms   suites");
    EXPECT_EQ(row(4), "");
    leave();
    EXPECT_TRUE(editor_insert_mode);  // kept for the next run
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));
}

TEST_P(PlaceTextEditor, TheLastPageShowsTheEndOfTheTextOnTheRowOfLine101) {
    open_editor(0);
    for (int page = 1; page <= 4; ++page) machine().press(bios_key_word(0x51, 0));
    for (int n = 0; n <= 23; ++n) EXPECT_EQ(row(n), n == 15 ? cursor_on("", 0) : "") << n;  // lines 72 to 94
    machine().press(bios_key_word(0x51, 0));                                              // lines 79 to 101
    EXPECT_EQ(row(22), PLACE_TEXT_END_MARKER);
    expect_key_line();
    machine().press(bios_key_word(0x49, 0));  // lines 61 to 83
    EXPECT_EQ(row(22), "");
    leave();
}

TEST_P(PlaceTextEditor, TheCursorIsAnUnderlineWithALineAboveItInOverwriteMode) {
    open_editor(1);  // its text is empty: the cursor stands on a blank cell at row 1, column 0
    const TextCellPixel cell = text_cell_to_pixel(1, 0);
    const int underline = GetParam() == VideoMode::cga ? 7 : 13;
    EXPECT_NE(machine().pixel(cell.x, cell.y + underline), 0);
    EXPECT_NE(machine().pixel(cell.x, cell.y), 0);
    machine().press(bios_key_word(0x52, 0));
    EXPECT_NE(machine().pixel(cell.x, cell.y + underline), 0);
    EXPECT_EQ(machine().pixel(cell.x, cell.y), 0);
    leave();
}

TEST_P(PlaceTextEditor, PrintingAndTheSendAreaGetTheBlockAfterALineOfDashes) {
    open_editor(0);
    machine().type("X").press(function(3));
    EXPECT_EQ(row(24), PLACE_TEXT_TO_PRINTER);
    machine().press(function(4));
    EXPECT_EQ(row(24), PLACE_TEXT_TO_SEND_AREA);
    leave();
    const std::string block = "*---\r\n"
                              "  120   340 HOTEL Grand Hotel Central\r\n"
                              "Xain Street 12\r\n"
                              "\r\n"
                              "rooms   suites\r\n";
    EXPECT_EQ(view_.console.folder.read(std::string(PRINTER_FILE_NAME)), bytes_of("----------\r\n" + block));
    EXPECT_EQ(view_.console.folder.read(std::string(SEND_AREA_FILE_NAME)), bytes_of("---------- \r\n" + block));
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));
}

TEST_P(PlaceTextEditor, ClosingTheWindowLeavesTheEditor) {
    open_editor(0);
    machine().type("zz").close_window();
    EXPECT_TRUE(machine().program_ended());
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));
}

TEST_P(PlaceTextEditor, ABlockTooLongForTheBufferIsToldAndNothingOpens) {
    std::string long_file = "*---\r\n  120   340 HOTEL Grand Hotel Central\r\n";
    for (int line = 1; line <= 102; ++line) long_file += "line " + std::to_string(line) + "\r\n";
    view_.console.folder.write("hotels.pl", bytes_of(long_file));
    ASSERT_TRUE(load_place_file("hotels.pl"));
    const std::vector<std::string> map_rows = machine().screen_rows();

    open_editor(0);
    expect_notice(PLACE_TEXT_BUFFER_TOO_SMALL);
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(file(), bytes_of(long_file));
    for (int n = 0; n < 24; ++n) EXPECT_EQ(machine().screen_row(n), map_rows[static_cast<std::size_t>(n)]) << n;
}

TEST_P(PlaceTextEditor, APlaceFileThatCannotBeReadIsTold) {
    place_file_name = "missing.pl";
    open_editor(0);
    expect_notice("*** Can't read place file *** ");
    machine().press(key(' '));
    EXPECT_TRUE(machine().program_ended());
}

TEST_P(PlaceTextEditor, F7SavesTheBlockInPlaceAndMovesTheOffsetsOfTheBlocksAfterIt) {
    open_editor(0);
    machine().press(bios_key_word(0x50, 0)).press(bios_key_word(0x50, 0)).press(bios_key_word(0x4F, 0)).type("!");
    machine().press(function(7));
    ASSERT_TRUE(machine().program_ended());
    // The tab comes back as the blanks the editor showed; the block is 6 + 39 + 16 + 2 + 17 = 80 bytes long.
    EXPECT_EQ(file(), bytes_of("*---\r\n"
                               "  120   340 HOTEL Grand Hotel Central\r\n"
                               "Main Street 12\r\n"
                               "\r\n"
                               "rooms   suites!\r\n"
                               "*---\r\n"
                               " 7000  7000 PARK Green\r\n"));
    EXPECT_EQ(place_table[0].text_offset, 0);
    EXPECT_EQ(place_table[1].text_offset, 80);
    EXPECT_FALSE(places_changed);
    EXPECT_NE(row(0), PLACE_LINE);
}

TEST_P(PlaceTextEditor, NewNumbersOnThePlaceLineMoveThePlace) {
    open_editor(0);
    machine().press(bios_key_word(0x48, 0)).type("  500 ").press(function(7));  // Up to line 0, over "  120 "
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place_table[0].x, 500);
    EXPECT_EQ(place_table[0].y, 340);
    EXPECT_EQ(place_table[0].name, "Grand Hotel Central");
    EXPECT_EQ(file(), bytes_of("*---\r\n"
                               "  500   340 HOTEL Grand Hotel Central\r\n"
                               "Main Street 12\r\n"
                               "\r\n"
                               "rooms   suites\r\n"
                               "*---\r\n"
                               " 7000  7000 PARK Green\r\n"));
}

TEST_P(PlaceTextEditor, WithoutAPlaceFileF7AsksForOneAndRefusesAFileThatIsThere) {
    forget_place_file();
    ASSERT_TRUE(append_place(place_record({30, 40}, "CAFE", "Corner")));
    open_editor(0);
    EXPECT_EQ(row(0), "   30    40 CAFE Corner");
    machine().type("Open late").press(function(7));  // over line 1
    EXPECT_EQ(row(3).substr(1, NO_PLACE_FILE_CHOSEN.size()), NO_PLACE_FILE_CHOSEN);  // in the map frame
    EXPECT_EQ(row(24).substr(0, 20), "Enter the filename: ");
    machine().enter("hotels.txt");  // hotels.pl is there: refused, and the editing goes on
    expect_notice("*** Problem creating the new place file *** ");
    machine().press(key(' '));
    EXPECT_EQ(row(0), "   30    40 CAFE Corner");
    EXPECT_EQ(row(1).substr(0, 8), "Open lat");
    expect_key_line();
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));

    machine().press(function(7)).enter("cafes");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(view_.console.folder.read("cafes.pl"), bytes_of("*---\r\n   30    40 CAFE Corner\r\nOpen late\r\n"));
    EXPECT_EQ(place_file_name, "cafes.pl");
    EXPECT_EQ(place_table[0].text_offset, 0);
    EXPECT_EQ(file(), bytes_of(PLACE_FILE));
}

ON_ALL_THREE_ADAPTERS(PlaceTextEditor);

}  // namespace
