// The place text editor's buffer without a screen: what each key does to the text and the cursor, worked by hand
// from the editor's rules; the loader's lines, whole for the marker test and kept in pieces of 79 when longer;
// and the 101 text lines that the buffer holds after the place line.
#include "places/place_text_buffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "support/program_run.h"

namespace {

// The character comes first and the count second, the reverse of std::string's own constructor.
// The two types convert to each other, so swapped arguments would still compile.
std::string repeated(char c, std::size_t count) { return std::string(count, c); }

// Copies each character to one byte, so the result does not depend on the view's text, and "\r\n"
// stays two bytes.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// A key's case: the lines that are not empty before and after (by number), the cursor before and after.
struct KeyCase {
    const char* name;
    // Lines not named here start out empty.
    std::map<int, std::string> before;
    PlaceTextCursor cursor;
    bool insert_mode;
    std::vector<PlaceTextKey> keys;
    std::string typed;  // for PlaceTextKey::character, one character per key
    // Compared as a whole map, so a line that has text but is not named here fails the case too.
    std::map<int, std::string> after;
    PlaceTextCursor cursor_after;
};

// Only a line of no characters is left out. A line of blanks counts as in use, so a key that left
// stray blanks behind would show up in the comparison.
std::map<int, std::string> lines_in_use(const PlaceTextBuffer& buffer) {
    std::map<int, std::string> lines;
    for (int line = 0; line < PLACE_TEXT_LINE_COUNT; ++line)
        if (!buffer.lines[static_cast<std::size_t>(line)].empty()) lines[line] = buffer.lines[static_cast<std::size_t>(line)];
    return lines;
}

// Each case gets a fresh editing state, so nothing carries over from one row of a table to the
// next.
void run_case(const KeyCase& c) {
    SCOPED_TRACE(c.name);
    PlaceTextEditing editing;
    for (const auto& [line, text] : c.before) editing.buffer.lines[static_cast<std::size_t>(line)] = text;
    editing.cursor = c.cursor;
    editing.insert_mode = c.insert_mode;
    // Moves on only for character keys, since the conditional below evaluates one side alone. at()
    // throws if a case has more character keys than typed characters.
    std::size_t typed = 0;
    for (const PlaceTextKey key : c.keys)
        apply_place_text_key(editing, key, key == PlaceTextKey::character ? c.typed.at(typed++) : ' ');
    // EXPECT rather than ASSERT, so that a wrong text still reports where the cursor went.
    EXPECT_EQ(lines_in_use(editing.buffer), c.after);
    EXPECT_EQ(editing.cursor.first, c.cursor_after.first);
    EXPECT_EQ(editing.cursor.row, c.cursor_after.row);
    EXPECT_EQ(editing.cursor.column, c.cursor_after.column);
}

std::vector<PlaceTextKey> times(PlaceTextKey key, std::size_t count) { return std::vector<PlaceTextKey>(count, key); }

constexpr auto CHAR = PlaceTextKey::character;
// One character short of the 78 that a line keeps when an insert pushes. With a marker letter
// added the line is full, and the marker shows where the pushed character lands.
const std::string A77 = repeated('a', 77);
const std::string B77 = repeated('b', 77);

TEST(PlaceTextKeys, TypingInOverwriteAndInsertMode) {
    const KeyCase cases[] = {
        {"overwrite replaces", {{1, "abc"}}, {0, 1, 1}, false, {CHAR}, "X", {{1, "aXc"}}, {0, 1, 2}},
        {"insert moves the rest right", {{1, "abc"}}, {0, 1, 1}, true, {CHAR}, "X", {{1, "aXbc"}}, {0, 1, 2}},
        {"past the end the line is padded with blanks", {{1, "ab"}}, {0, 1, 5}, true, {CHAR}, "X", {{1, "ab   X"}},
         {0, 1, 6}},
        {"not printable: nothing", {{1, "ab"}}, {0, 1, 0}, true, {CHAR, CHAR}, "\t\x82", {{1, "ab"}}, {0, 1, 0}},
        {"overwrite: the 79th character lands at column 78 and the cursor goes to the next line",
         {{2, "next"}}, {0, 1, 0}, false, times(CHAR, 79), repeated('o', 79), {{1, repeated('o', 79)}, {2, "next"}},
         {0, 2, 0}},
        {"insert at column 78: the line has 79 and an empty line is opened below",
         {{1, A77 + "Z"}, {2, "next"}}, {0, 1, 78}, true, {CHAR}, "X", {{1, A77 + "ZX"}, {3, "next"}}, {0, 2, 0}},
        {"insert into a line of 78 pushes its last character to the start of the next line",
         {{1, A77 + "Z"}, {2, "next"}}, {0, 1, 0}, true, {CHAR}, "X", {{1, "X" + A77}, {2, "Znext"}}, {0, 1, 1}},
        {"the push goes on down while lines are full",
         {{1, A77 + "Y"}, {2, B77 + "Z"}, {3, "q"}}, {0, 1, 3}, true, {CHAR}, "X",
         {{1, "aaaX" + repeated('a', 74)}, {2, "Y" + B77}, {3, "Zq"}}, {0, 1, 4}},
        {"what line 101 pushes out is lost", {{100, A77 + "Y"}, {101, B77 + "Z"}}, {79, 21, 0}, true, {CHAR}, "X",
         {{100, "X" + A77}, {101, "Y" + B77}}, {79, 21, 1}},
        {"at column 78 of line 100 nothing is opened below and the cursor stays on the line",
         {{101, "kept"}}, {79, 21, 78}, true, {CHAR}, "X", {{100, repeated(' ', 78) + "X"}, {101, "kept"}},
         {79, 21, 0}},
    };
    for (const KeyCase& c : cases) run_case(c);
}

TEST(PlaceTextKeys, BackspaceEnterAndDelete) {
    const KeyCase cases[] = {
        {"backspace deletes left of the cursor", {{1, "abc"}}, {0, 1, 2}, false, {PlaceTextKey::backspace}, "",
         {{1, "ac"}}, {0, 1, 1}},
        {"backspace at column 0 deletes at the cursor and never joins", {{0, "P"}, {1, "abc"}}, {0, 1, 0}, true,
         {PlaceTextKey::backspace}, "", {{0, "P"}, {1, "bc"}}, {0, 1, 0}},
        {"enter in insert mode splits the line at the cursor", {{1, "hello world"}, {2, "next"}}, {0, 1, 5}, true,
         {PlaceTextKey::enter}, "", {{1, "hello"}, {2, " world"}, {3, "next"}}, {0, 2, 0}},
        {"enter on the last character takes it down", {{1, "abc"}}, {0, 1, 2}, true, {PlaceTextKey::enter}, "",
         {{1, "ab"}, {2, "c"}}, {0, 2, 0}},
        {"enter after the end opens an empty line", {{1, "abc"}, {2, "next"}}, {0, 1, 3}, true,
         {PlaceTextKey::enter}, "", {{1, "abc"}, {3, "next"}}, {0, 2, 0}},
        {"enter in overwrite mode only moves", {{1, "abc"}}, {0, 1, 1}, false, {PlaceTextKey::enter}, "",
         {{1, "abc"}}, {0, 2, 0}},
        {"del removes at the cursor", {{1, "abc"}}, {0, 1, 1}, false, {PlaceTextKey::del}, "", {{1, "ac"}},
         {0, 1, 1}},
        {"del at the end in overwrite mode joins nothing", {{1, "abc"}, {2, "def"}}, {0, 1, 3}, false,
         {PlaceTextKey::del}, "", {{1, "abc"}, {2, "def"}}, {0, 1, 3}},
        {"del at the end in insert mode joins with one blank", {{1, "abc"}, {2, "def"}, {3, "ghi"}}, {0, 1, 5}, true,
         {PlaceTextKey::del}, "", {{1, "abc def"}, {2, "ghi"}}, {0, 1, 5}},
        {"a join keeps 78 characters and the rest stays below", {{1, repeated('a', 50)}, {2, repeated('b', 40)}},
         {0, 1, 50}, true, {PlaceTextKey::del}, "", {{1, repeated('a', 50) + " " + repeated('b', 27)},
                                                      {2, repeated('b', 13)}}, {0, 1, 50}},
        {"an empty next line is taken away", {{1, "abc"}, {3, "ghi"}}, {0, 1, 3}, true, {PlaceTextKey::del}, "",
         {{1, "abc"}, {2, "ghi"}}, {0, 1, 3}},
        {"line 100 joins nothing", {{100, "abc"}, {101, "def"}}, {79, 21, 3}, true, {PlaceTextKey::del}, "",
         {{100, "abc"}, {101, "def"}}, {79, 21, 3}},
    };
    for (const KeyCase& c : cases) run_case(c);
}

TEST(PlaceTextKeys, OpeningAndDeletingLines) {
    const KeyCase cases[] = {
        {"F5 on line 0 pushes every line down and line 101 is lost",
         {{0, "P"}, {1, "one"}, {100, "L100"}, {101, "L101"}}, {0, 0, 4}, false, {PlaceTextKey::open_line}, "",
         {{1, "P"}, {2, "one"}, {101, "L100"}}, {0, 0, 4}},
        {"F6 takes the cursor line out and line 101 moves up", {{1, "one"}, {2, "two"}, {101, "L101"}}, {0, 1, 0},
         false, {PlaceTextKey::delete_line}, "", {{1, "two"}, {100, "L101"}}, {0, 1, 0}},
        {"an empty line deleted and opened again gives every line back, line 101's too",
         {{0, "P"}, {50, "x"}, {101, "L101"}}, {0, 5, 0}, true,
         {PlaceTextKey::delete_line, PlaceTextKey::open_line}, "", {{0, "P"}, {50, "x"}, {101, "L101"}}, {0, 5, 0}},
    };
    for (const KeyCase& c : cases) run_case(c);
}

TEST(PlaceTextKeys, CursorMovesAndPaging) {
    const std::map<int, std::string> text = {{1, "abc  "}, {5, repeated('w', 79)}};
    const KeyCase cases[] = {
        {"right past 78 to the next line", text, {0, 1, 78}, false, {PlaceTextKey::right}, "", text, {0, 2, 0}},
        {"left before 0 to column 78 above", text, {0, 5, 0}, false, {PlaceTextKey::left}, "", text, {0, 4, 78}},
        {"left at the very start goes to column 78 and stays on line 0", text, {0, 0, 0}, false,
         {PlaceTextKey::left}, "", text, {0, 0, 78}},
        {"up on row 0 of the first page: nothing", text, {0, 0, 3}, false, {PlaceTextKey::up}, "", text, {0, 0, 3}},
        {"up on row 0 pages up", text, {30, 0, 3}, false, {PlaceTextKey::up}, "", text, {12, 18, 3}},
        {"down past row 21 pages down", text, {0, 22, 3}, false, {PlaceTextKey::down}, "", text, {18, 4, 3}},
        {"down on line 100 stays", text, {79, 21, 3}, false, {PlaceTextKey::down}, "", text, {79, 21, 3}},
        {"home, then row 0", text, {10, 7, 5}, false, times(PlaceTextKey::home, 2), "", text, {10, 0, 0}},
        {"end goes after the last visible character", text, {0, 1, 0}, false, {PlaceTextKey::end}, "", text,
         {0, 1, 3}},
        {"end twice goes to the bottom row", text, {0, 1, 0}, false, times(PlaceTextKey::end, 2), "", text,
         {0, 22, 0}},
        {"end twice with line 100 on the screen goes there", text, {79, 3, 0}, false, times(PlaceTextKey::end, 2),
         "", text, {79, 21, 0}},
        {"end on a full line stops at column 78", text, {0, 5, 0}, false, {PlaceTextKey::end}, "", text, {0, 5, 78}},
        {"page up on the first page: nothing", text, {0, 9, 2}, false, {PlaceTextKey::page_up}, "", text, {0, 9, 2}},
        {"page up near the top goes to line 0's page", text, {10, 3, 2}, false, {PlaceTextKey::page_up}, "", text,
         {0, 21, 2}},
        {"page up by 18, row 15", text, {40, 10, 2}, false, {PlaceTextKey::page_up}, "", text, {22, 15, 2}},
        {"page down by 18, row 15", text, {0, 1, 2}, false, {PlaceTextKey::page_down}, "", text, {18, 15, 2}},
        {"page down past 60 to the last page", text, {61, 20, 2}, false, {PlaceTextKey::page_down}, "", text,
         {79, 2, 2}},
        {"page down on the last page", text, {79, 21, 2}, false, {PlaceTextKey::page_down}, "", text, {79, 3, 2}},
    };
    for (const KeyCase& c : cases) run_case(c);
}

TEST(PlaceTextKeys, InsSwitchesTheMode) {
    PlaceTextEditing editing;
    // The first press must switch insert mode on, so a new editing state has to start in overwrite
    // mode.
    apply_place_text_key(editing, PlaceTextKey::insert);
    EXPECT_TRUE(editing.insert_mode);
    apply_place_text_key(editing, PlaceTextKey::insert);
    EXPECT_FALSE(editing.insert_mode);
}

TEST(PlaceTextKeys, NoKeysEverTakeTheCursorOffTheReachableLinesOrStoreALongLine) {
    // Fifteen keys for forty possible picks. The other twenty-five picks type a character as well,
    // so lines fill up and the pushing and joining get exercised.
    const PlaceTextKey keys[] = {CHAR, PlaceTextKey::backspace, PlaceTextKey::enter, PlaceTextKey::right,
                                 PlaceTextKey::left, PlaceTextKey::up, PlaceTextKey::down, PlaceTextKey::home,
                                 PlaceTextKey::end, PlaceTextKey::page_up, PlaceTextKey::page_down,
                                 PlaceTextKey::insert, PlaceTextKey::del, PlaceTextKey::open_line,
                                 PlaceTextKey::delete_line};
    PlaceTextEditing editing;
    // A fixed start value makes every run press the same keys, so a failure comes back at the same
    // step.
    unsigned state = 12345;
    for (int step = 0; step < 200000; ++step) {
        // Unsigned arithmetic wraps around by definition, which the generator relies on; a signed
        // state could overflow.
        state = state * 1103515245u + 12345u;
        // Taken from the upper bits, because the low bits of such a generator repeat after short
        // cycles.
        const unsigned pick = (state >> 16) % 40;
        const PlaceTextKey key = pick < std::size(keys) ? keys[pick] : CHAR;
        // '!' plus 0 to 39 runs from '!' to 'H' in ASCII, all printable, so no typed character is
        // ignored.
        apply_place_text_key(editing, key, static_cast<char>('!' + pick));
        // ASSERT ends the test at the first bad cursor, before another key is applied to it.
        ASSERT_GE(editing.cursor.first, 0);
        ASSERT_LE(editing.cursor.first, PLACE_TEXT_LAST_FIRST_LINE);
        ASSERT_GE(editing.cursor.row, 0);
        ASSERT_LE(editing.cursor.row, PLACE_TEXT_LAST_ROW);
        ASSERT_LE(editing.cursor.line(), PLACE_TEXT_LAST_CURSOR_LINE);
        ASSERT_GE(editing.cursor.column, 0);
        ASSERT_LE(editing.cursor.column, PLACE_TEXT_LAST_COLUMN);
    }
    for (const std::string& line : editing.buffer.lines) EXPECT_LE(line.size(), PLACE_TEXT_LINE_LENGTH);
}

TEST(PlaceTextLines, OutOfRangeLineNumbersAreTakenAsZeroOrIgnored) {
    PlaceTextBuffer buffer;
    text_editor_put_line(buffer, -3, "zero");
    text_editor_put_line(buffer, 102, "never");
    text_editor_put_line(buffer, 101, repeated('x', 90));
    EXPECT_EQ(text_editor_get_line(buffer, -1), "zero");
    EXPECT_EQ(text_editor_get_line(buffer, 101), repeated('x', 79));
    EXPECT_EQ(text_editor_get_line(buffer, 102), "");
    text_editor_put_char(buffer, 3, 4, 'c');
    EXPECT_EQ(text_editor_get_line(buffer, 3), "    c");
    // Column 85 is past the end of a full line: the character is dropped and the line does not
    // grow.
    text_editor_put_char(buffer, 101, 85, 'c');
    EXPECT_EQ(text_editor_get_line(buffer, 101), repeated('x', 79));
}

// A place file in a folder of the test's own, made current, and the table loaded from it.
class PlaceFileLoaded : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the process has already left the test's folder
    // when folder_ goes.
    void TearDown() override {
        forget_place_file();
        std::filesystem::current_path(old_folder_);
    }
    void load(std::string_view text) {
        // The folder must be current before the load, which uses a bare file name, and must stay
        // so, because load_place_text reads the file again.
        std::filesystem::current_path(folder_.path());
        folder_.write("places.pl", bytes_of(text));
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(load_place_file("places.pl"));
    }
    // The buffer's lines that are not empty, by number; nothing when it did not load.
    std::map<int, std::string> loaded(int place) {
        PlaceTextBuffer buffer;
        if (load_place_text(buffer, place) != PlaceTextLoad::loaded) return {};
        return lines_in_use(buffer);
    }

private:
    TestFolder folder_;
    // Taken when the fixture is constructed, before load() changes the current folder.
    std::filesystem::path old_folder_ = std::filesystem::current_path();
};

TEST_F(PlaceFileLoaded, TheTextEndsAtALineThatBeginsWithTheMarkerAndHasItsTabsExpanded) {
    load("my places\r\n"
         "*---\r\n"
         "  120   340 HOTEL Grand Hotel Central\r\n"
         "first line   \r\n"
         "\r\n"
         "a\tb\r\n"
         "*---\r\n"
         "    5     6 PARK Green\r\n"
         "last line without its end");
    EXPECT_EQ(loaded(0), (std::map<int, std::string>{{0, "  120   340 HOTEL Grand Hotel Central"},
                                                     {1, "first line"},
                                                     {3, "a       b"}}));
    EXPECT_EQ(loaded(1), (std::map<int, std::string>{{0, "    5     6 PARK Green"}, {1, "last line without its end"}}));
}

TEST_F(PlaceFileLoaded, ALongLineComesInPiecesOf79WithNothingDroppedAndALongPlaceLineIsSkippedWhole) {
    load("*---\n"
         "  100   200 HOTEL " + repeated('n', 90) + "\n" +  // the place line is skipped whole
         repeated('b', 170) + "\n" +
         "\t" + repeated('c', 75) + "\n" +                     // 83 characters once its tab is expanded
         "*---\n    1     1 PARK Next\n");
    EXPECT_EQ(loaded(0), (std::map<int, std::string>{{0, "  100   200 HOTEL " + repeated('n', 29)},
                                                     {1, repeated('b', 79)},
                                                     {2, repeated('b', 79)},
                                                     {3, repeated('b', 12)},
                                                     {4, repeated(' ', 8) + repeated('c', 71)},
                                                     {5, repeated('c', 4)}}));
}

TEST_F(PlaceFileLoaded, APlaceWithoutABlockHasItsPlaceLineAloneAndAnUnreadableFileLoadsNothing) {
    load("*---\r\n    1     2 A B\r\n");
    // Adds the place to the loaded table while the file still has one block, so place 1 has a
    // place line but no text to find.
    ASSERT_TRUE(append_place(place_record({30, 40}, "NEW", "Inserted")));
    EXPECT_EQ(loaded(1), (std::map<int, std::string>{{0, "   30    40 NEW Inserted"}}));
    // The table stays loaded; only the name now points to no file, which shows that the text is
    // read from the file at each load.
    place_file_name = "gone.pl";
    PlaceTextBuffer buffer;
    EXPECT_EQ(load_place_text(buffer, 0), PlaceTextLoad::cannot_read);
}

TEST(PlaceTextLimit, TheBufferHoldsTheTextLinesUpTo101AfterThePlaceLine) {
    const PlaceRecord place = place_record({120, 340}, "HOTEL", "Grand Hotel Central");
    const auto lines = [](std::size_t count, std::size_t trailing_blank_lines = 0) {
        std::vector<std::string> text;
        for (std::size_t i = 1; i <= count; ++i) text.push_back("line " + std::to_string(i));
        text.insert(text.end(), trailing_blank_lines, "  ");
        return text;
    };
    const auto with_long_line = [&](std::size_t length) {
        std::vector<std::string> text = lines(99);
        text.push_back(repeated('z', length));
        return text;
    };
    struct LimitCase {
        const char* name;
        std::vector<std::string> whole_lines;
        PlaceTextFit fit;
    };
    const LimitCase cases[] = {
        {"101 lines fit, the last on line 101", lines(101), PlaceTextFit::fits},
        {"102 lines do not", lines(102), PlaceTextFit::too_many_lines},
        {"blank lines after the last text are not counted", lines(101, 30), PlaceTextFit::fits},
        {"a blank line inside the text counts", [&] { auto t = lines(101); t.insert(t.begin(), ""); return t; }(),
         PlaceTextFit::too_many_lines},
        {"a long line counts as its pieces: 99 and 79 + 79 + 12", with_long_line(170), PlaceTextFit::too_many_lines},
        {"99 and 79 + 79", with_long_line(158), PlaceTextFit::fits},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTextBuffer buffer;
        buffer.lines[7] = "before";
        EXPECT_EQ(fill_place_text_buffer(buffer, place, place_text_pieces(c.whole_lines)), c.fit);
        if (c.fit == PlaceTextFit::too_many_lines) {
            EXPECT_EQ(buffer.lines[7], "before");  // a refused block leaves the buffer alone
            continue;
        }
        EXPECT_EQ(buffer.lines[0], "  120   340 HOTEL Grand Hotel Central");
        EXPECT_EQ(buffer.lines[1], "line 1");
        // Each case that fits comes to exactly 101 lines, so the last one must have text.
        EXPECT_NE(buffer.lines[101], "");
    }
}

}  // namespace
