// The place text editor's buffer without a screen: what each key does to the text and the cursor, worked by hand
// from the editor's rules; the loader's lines, whole for the marker test and kept in pieces of 79 when longer;
// the 101 text lines that the buffer holds after the place line; and the block that a buffer gives.
#include "places/place_text_buffer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// A key's case: the lines that are not empty before and after (by number), the cursor before and after.
struct KeyCase {
    const char* name;
    std::map<int, std::string> before;
    PlaceTextCursor cursor;
    bool insert_mode;
    std::vector<PlaceTextKey> keys;
    std::string typed;  // for PlaceTextKey::character, one character per key
    std::map<int, std::string> after;
    PlaceTextCursor cursor_after;
};

std::map<int, std::string> lines_in_use(const PlaceTextBuffer& buffer) {
    std::map<int, std::string> lines;
    for (int line = 0; line < PLACE_TEXT_LINE_COUNT; ++line)
        if (!buffer.lines[static_cast<std::size_t>(line)].empty()) lines[line] = buffer.lines[static_cast<std::size_t>(line)];
    return lines;
}

void run_case(const KeyCase& c) {
    SCOPED_TRACE(c.name);
    PlaceTextEditing editing;
    for (const auto& [line, text] : c.before) editing.buffer.lines[static_cast<std::size_t>(line)] = text;
    editing.cursor = c.cursor;
    editing.insert_mode = c.insert_mode;
    std::size_t typed = 0;
    for (const PlaceTextKey key : c.keys)
        apply_place_text_key(editing, key, key == PlaceTextKey::character ? c.typed.at(typed++) : ' ');
    EXPECT_EQ(lines_in_use(editing.buffer), c.after);
    EXPECT_EQ(editing.cursor.first, c.cursor_after.first);
    EXPECT_EQ(editing.cursor.row, c.cursor_after.row);
    EXPECT_EQ(editing.cursor.column, c.cursor_after.column);
}

std::vector<PlaceTextKey> times(PlaceTextKey key, std::size_t count) { return std::vector<PlaceTextKey>(count, key); }

constexpr auto CHAR = PlaceTextKey::character;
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
    apply_place_text_key(editing, PlaceTextKey::insert);
    EXPECT_TRUE(editing.insert_mode);
    apply_place_text_key(editing, PlaceTextKey::insert);
    EXPECT_FALSE(editing.insert_mode);
}

TEST(PlaceTextKeys, NoKeysEverTakeTheCursorOffTheReachableLinesOrStoreALongLine) {
    const PlaceTextKey keys[] = {CHAR, PlaceTextKey::backspace, PlaceTextKey::enter, PlaceTextKey::right,
                                 PlaceTextKey::left, PlaceTextKey::up, PlaceTextKey::down, PlaceTextKey::home,
                                 PlaceTextKey::end, PlaceTextKey::page_up, PlaceTextKey::page_down,
                                 PlaceTextKey::insert, PlaceTextKey::del, PlaceTextKey::open_line,
                                 PlaceTextKey::delete_line};
    PlaceTextEditing editing;
    unsigned state = 12345;
    for (int step = 0; step < 200000; ++step) {
        state = state * 1103515245u + 12345u;
        const unsigned pick = (state >> 16) % 40;
        const PlaceTextKey key = pick < std::size(keys) ? keys[pick] : CHAR;
        apply_place_text_key(editing, key, static_cast<char>('!' + pick));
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
    text_editor_put_char(buffer, 101, 85, 'c');
    EXPECT_EQ(text_editor_get_line(buffer, 101), repeated('x', 79));
}

// A head before the first marker, then two blocks, written with CR LF.
constexpr std::string_view TWO_BLOCKS = "my places\r\n"
                                        "*---\r\n"
                                        "  120   340 HOTEL Grand Hotel Central\r\n"
                                        "first line   \r\n"
                                        "\r\n"
                                        "a\tb\r\n"
                                        "in the middle *--- is text\r\n"
                                        "*---\r\n"
                                        "    5     6 PARK Green\r\n"
                                        "last line without its end";
constexpr std::int64_t FIRST_BLOCK = 11;
constexpr std::int64_t SECOND_BLOCK = 11 + 6 + 39 + 15 + 2 + 5 + 28;

TEST(PlaceTextLoader, TheLinesOfABlockEndAtALineThatBeginsWithTheMarkerOrAtTheEnd) {
    const std::vector<std::uint8_t> file = bytes_of(TWO_BLOCKS);
    EXPECT_EQ(place_text_lines_of_block(file, FIRST_BLOCK),
              (std::vector<std::string>{"first line", "", "a       b", "in the middle *--- is text"}));
    EXPECT_EQ(place_text_lines_of_block(file, SECOND_BLOCK), std::vector<std::string>{"last line without its end"});
    EXPECT_EQ(place_text_lines_of_block(file, static_cast<std::int64_t>(file.size())), std::vector<std::string>{});
    EXPECT_EQ(place_text_lines_of_block(bytes_of("*---\n    1     2 A B\n"), 0), std::vector<std::string>{});
}

TEST(PlaceTextLoader, ALongLineIsOneLineForTheMarkerTestAndComesInPiecesOf79) {
    const std::string long_place_line = "  100   200 HOTEL " + repeated('n', 90);
    const std::string text = "*---\n" + long_place_line + "\n" +
                             repeated('a', 79) + "*--- not a marker\n" +  // the second piece begins with it
                             repeated('b', 170) + "\n" +
                             "\t" + repeated('c', 75) + "\n" +  // 83 characters once its tab is expanded
                             "*---\nnext block\n";
    EXPECT_EQ(place_text_lines_of_block(bytes_of(text), 0),
              (std::vector<std::string>{repeated('a', 79), "*--- not a marker", repeated('b', 79), repeated('b', 79),
                                        repeated('b', 12), repeated(' ', 8) + repeated('c', 71), repeated('c', 4)}));
}

TEST(PlaceTextLoader, TheBufferHoldsTheTextLinesUpTo101AfterThePlaceLine) {
    const PlaceRecord place = place_record({120, 340}, "HOTEL", "Grand Hotel Central");
    const auto lines = [](std::size_t count, std::size_t trailing_blank_lines = 0) {
        std::vector<std::string> text;
        for (std::size_t i = 1; i <= count; ++i) text.push_back("line " + std::to_string(i));
        text.insert(text.end(), trailing_blank_lines, "");
        return text;
    };
    struct LimitCase {
        const char* name;
        std::vector<std::string> text;
        PlaceTextFit fit;
    };
    const LimitCase cases[] = {
        {"101 lines fit, the last on line 101", lines(101), PlaceTextFit::fits},
        {"102 lines do not", lines(102), PlaceTextFit::too_many_lines},
        {"blank lines after the last text are not counted", lines(101, 30), PlaceTextFit::fits},
        {"a blank line inside the text counts", [&] { auto t = lines(101); t.insert(t.begin(), ""); return t; }(),
         PlaceTextFit::too_many_lines},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTextBuffer buffer;
        buffer.lines[7] = "before";
        EXPECT_EQ(fill_place_text_buffer(buffer, place, c.text), c.fit);
        if (c.fit == PlaceTextFit::too_many_lines) {
            EXPECT_EQ(buffer.lines[7], "before");  // a refused block leaves the buffer alone
            continue;
        }
        EXPECT_EQ(buffer.lines[0], "  120   340 HOTEL Grand Hotel Central");
        EXPECT_EQ(buffer.lines[1], "line 1");
        EXPECT_EQ(buffer.lines[101], "line 101");
    }

    // A long line counts as its pieces: 99 lines and one of 170 characters (79, 79 and 12) make 102.
    const auto loaded = [&](std::size_t long_line_length) {
        std::string file = "*---\n  120   340 HOTEL Grand\n";
        for (const std::string& line : lines(99)) file += line + "\n";
        file += repeated('z', long_line_length) + "\n";
        PlaceTextBuffer buffer;
        return fill_place_text_buffer(buffer, place, place_text_lines_of_block(bytes_of(file), 0));
    };
    EXPECT_EQ(loaded(170), PlaceTextFit::too_many_lines);
    EXPECT_EQ(loaded(158), PlaceTextFit::fits);
}

TEST(PlaceTextBlock, ThePlaceLineAndTheLinesUpToTheLastVisibleOneEachWithoutTrailingBlanks) {
    PlaceTextBuffer buffer;
    buffer.lines[0] = "  100   200 HOTEL Inn";
    buffer.lines[1] = "a  ";
    buffer.lines[3] = "b";
    buffer.lines[50] = "   ";
    EXPECT_EQ(place_text_block_bytes(buffer), bytes_of("*---\r\n  100   200 HOTEL Inn\r\na\r\n\r\nb\r\n"));
    EXPECT_EQ(place_text_block_lines(PlaceTextBuffer{}), std::vector<std::string>{""});
}

TEST(PlaceTextBlock, ThePlaceLineHasItsNumbersInFiveColumns) {
    EXPECT_EQ(place_line_of_record(place_record({120, 340}, "HOTEL", "Grand Hotel Central")),
              "  120   340 HOTEL Grand Hotel Central");
    EXPECT_EQ(place_line_of_record(place_record({-5, 12345}, "X", "")), "   -5 12345 X ");
}

}  // namespace
