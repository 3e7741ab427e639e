// The message line: notices, questions, the line editor and the number prompts.
#include <gtest/gtest.h>

#include "common/console/clock_waits.h"
#include "common/base/decimal_numbers.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/value_prompts.h"
#include "console_fixture.h"
#include "platform/pc/keyboard.h"

namespace {

class MessageLine : public ::testing::Test {
protected:
    ConsoleMachine console{VideoMode::ega};
};

// Letters come back in upper case, while ESC and the arrow keep their key codes. Enter is the
// special one: it returns 'S', so a caller cannot tell it from a typed s.
TEST_F(MessageLine, ANoticeReturnsAnyKeyUpperCase) {
    const std::pair<BiosKeyWord, KeyCode> cases[] = {
        {bios_key_for_character('q'), 'Q'}, {BIOS_KEY_ESC, KEY_ESC}, {BIOS_KEY_ENTER, 'S'}, {BIOS_KEY_UP, KEY_UP}};
    for (const auto& [key, result] : cases) {
        // The key has to be scripted before the call, since the notice does not return until it
        // has one. The text stays in row 24 afterwards, which is why it can be checked then.
        console.machine.press(key);
        EXPECT_EQ(show_message_wait("Problem reading street file."), result);
        EXPECT_EQ(console.trimmed_row(24), "Problem reading street file.   strike any key");
    }
}

// 75 characters, three blanks and the "s" of "strike any key" make 79, so the last of the row's 80
// cells stays blank.
TEST_F(MessageLine, ANoticeIsCutToSeventyNineCharacters) {
    console.machine.type("k");
    EXPECT_EQ(show_message_wait(std::string(75, 'x')), 'K');
    EXPECT_EQ(console.row(24), std::string(75, 'x') + "   s ");
}

TEST_F(MessageLine, YesIsYEnterOrTheLeftButtonAndNothingElse) {
    struct Case {
        bool click;
        BiosKeyWord key;
        bool yes;
    };
    // In the case with a click the key is 0 and is not used. F1 stands for the keys that have no
    // character: they mean no, like any other letter.
    const Case cases[] = {{false, BIOS_KEY_ENTER, true}, {true, 0, true},
                          {false, bios_key_for_character('y'), true}, {false, bios_key_for_character('Y'), true},
                          {false, bios_key_for_character('n'), false}, {false, BIOS_KEY_ESC, false},
                          {false, bios_key_for_character('x'), false}, {false, bios_key_for_function_key(1), false}};
    for (const Case& c : cases) {
        if (c.click) console.machine.click();
        else console.machine.press(c.key);
        EXPECT_EQ(ask_yes_no("Do you want to quit?"), c.yes) << c.key;
        EXPECT_EQ(console.trimmed_row(24), "Do you want to quit?  Yes  No");
    }
}

// The four keys are queued at once and each call takes exactly one, so an answer of no also uses
// up its key.
TEST_F(MessageLine, ReadYesKeyTakesYOnly) {
    console.machine.type("yYn").press(bios_key_for_function_key(2));
    EXPECT_TRUE(read_yes_key());
    EXPECT_TRUE(read_yes_key());
    EXPECT_FALSE(read_yes_key());
    EXPECT_FALSE(read_yes_key());
}

TEST_F(MessageLine, WaitAnyKeyLineEndsOnAClickAndClearsTheLine) {
    // The program is left waiting so that the prompt can be seen; after the click the line is
    // already cleared.
    console.machine.run_program([] { wait_any_key_line(); });
    EXPECT_EQ(console.trimmed_row(24), "strike any key to continue ...");
    console.machine.click();
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(console.trimmed_row(24), "");
}

TEST_F(MessageLine, PromptsLeaveTheCursorBehindTheTextAndStatusMessagesWhereItWas) {
    // The prompt is 12 characters long and starts at column 0, so the cursor ends in column 12,
    // where input_line starts its field. A status message must put the cursor back, because it may
    // appear while something else is being typed or drawn.
    show_prompt_line("Enter name: ");
    EXPECT_EQ(get_cursor_pos(), (TextPosition{24, 12}));
    set_cursor_pos(3, 4);
    show_status_message("INSERT");
    EXPECT_EQ(get_cursor_pos(), (TextPosition{3, 4}));
    EXPECT_EQ(console.trimmed_row(24), "INSERT");
    EXPECT_EQ(console.cell_color(24, 0), 10);  // highlighted
}

// The line editor, typed into behind a prompt.
struct LineCase {
    const char* what;
    std::vector<BiosKeyWord> keys;
    KeyCode result;
    // What the caller's string holds afterwards. ESC empties it although the typed characters stay
    // visible in the field, so text and shown differ in that case.
    std::string text;
    std::string shown;  // the field's five cells
};

std::vector<BiosKeyWord> typed(std::string_view text) {
    std::vector<BiosKeyWord> keys;
    // The cast matters for codes above 127 such as \x82: where char is signed they would be
    // negative and give a wrong key word.
    for (const char c : text) keys.push_back(bios_key_for_character(static_cast<std::uint8_t>(c)));
    return keys;
}

// Joins key sequences so that a case reads in typing order. The left side is taken by value, so
// the named sequences enter, esc and backspace are not changed.
std::vector<BiosKeyWord> operator+(std::vector<BiosKeyWord> a, const std::vector<BiosKeyWord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MessageLine, InputLineTakesPrintableCharactersUpToItsLength) {
    const std::vector<BiosKeyWord> enter = {BIOS_KEY_ENTER}, esc = {BIOS_KEY_ESC}, backspace = {BIOS_KEY_BACKSPACE};
    const LineCase cases[] = {
        {"the sixth character is ignored", typed("abcdefg") + enter, KEY_ENTER, "abcde", "abcde"},
        {"Backspace at the start does nothing", backspace + typed("a") + backspace + backspace + typed("b") + enter,
         KEY_ENTER, "b", "b    "},
        {"ESC after typing", typed("abc") + esc, KEY_ESC, "", "abc  "},
        {"a blank is taken", typed("a b") + enter, KEY_ENTER, "a b", "a b  "},
        {"a tab, an arrow and Ctrl-A are not",
         typed("a") + std::vector<BiosKeyWord>{BIOS_KEY_TAB, BIOS_KEY_RIGHT, 0x1E01} + typed("b") + enter, KEY_ENTER,
         "ab", "ab   "},
        {"nor a code above 126", typed("\x82~") + enter, KEY_ENTER, "~", "~    "},
        {"a full field takes Backspace", typed("12345") + backspace + typed("67") + enter, KEY_ENTER, "12346", "12346"},
        {"Enter at once", enter, KEY_ENTER, "", "     "},
    };
    // The keys are queued before the editor starts, and the prompt "Name: " puts the field at
    // columns 6 to 10. The string starts as "old" to show that the earlier content is replaced,
    // even by Enter at once. No steps may be left over, which proves that ignored keys are
    // consumed too.
    for (const LineCase& c : cases) {
        for (const BiosKeyWord key : c.keys) console.machine.press(key);
        show_prompt_line("Name: ");
        std::string text = "old";
        EXPECT_EQ(input_line(text, 5), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(console.row(24).substr(6, 5), c.shown) << c.what;
        EXPECT_EQ(console.machine.steps_left(), 0u) << c.what;
    }
}

TEST_F(MessageLine, InputLineShowsAHighlightedFieldWithABlinkingUnderline) {
    std::string text;
    // The lambda holds text by reference, because the editor is still waiting when run_program
    // returns and fills it in later, after Enter.
    console.machine.run_program([&] {
        show_prompt_line("File: ");
        input_line(text, 8);
    });
    EXPECT_EQ(get_cursor_pos(), (TextPosition{24, 6}));
    // The prompt takes 6 columns and the field 8, so the highlight covers columns 6 to 13 and
    // column 14 keeps colour 0, even before anything is typed.
    for (int column = 6; column < 14; ++column) EXPECT_EQ(console.cell_color(24, column), 10) << column;
    EXPECT_EQ(console.cell_color(24, 14), 0);
    console.machine.type("ab");
    EXPECT_EQ(console.row(24).substr(0, 9), "File: ab_");  // the blinking underline is on while it waits
    // After "ab" the cursor stands in column 6 + 2 = 8. Cells are 8 pixels wide and 14 high, so
    // its underline lies at x = 64 and y = 24 * 14 + 13 = 349, where colour 10 turns into 2.
    EXPECT_EQ(get_cursor_pos(), (TextPosition{24, 8}));
    // While it waits the underline is on: the orange highlight with plane 3 inverted.
    EXPECT_EQ(console.machine.pixel(8 * 8, 24 * 14 + 13), 10 ^ 8);
    console.machine.press(BIOS_KEY_ENTER);
    EXPECT_EQ(text, "ab");
}

TEST_F(MessageLine, TheTextCursorIsAnInvertedUnderlineAndTopLine) {
    set_cursor_pos(2, 3);
    draw_text_cursor(TextCursorShape::underline_and_top);
    // Inverting spans on EGA: a whole video byte turns colour c into c XOR 8, an edge pixel into c XOR 15.
    const int x = 24, y = 28;
    // Row 2, column 3 starts at x = 24, y = 28. The span is nine pixels wide: eight fill one video
    // byte and turn 0 into 8, and the ninth, at x = 32, is an edge pixel and turns into 15.
    for (int dx = 0; dx <= 8; ++dx) {
        EXPECT_EQ(console.machine.pixel(x + dx, y + 13), dx < 8 ? 8 : 15) << dx;
        EXPECT_EQ(console.machine.pixel(x + dx, y), dx < 8 ? 8 : 15) << dx;
    }
    EXPECT_EQ(console.machine.pixel(x + 9, y + 13), 0);
    EXPECT_EQ(console.machine.pixel(x, y + 12), 0);
    // Drawing the same shape at the same place a second time inverts it back, which is how the
    // cursor is removed without saving the pixels under it.
    draw_text_cursor(TextCursorShape::underline_and_top);
    EXPECT_EQ(console.machine.pixel(x, y + 13), 0);
}

// CGA inverts a span in pixel pairs, each pair by its even pixel: the underline shows dotted.
TEST(TextCursor, IsInTheLastRowOfACgaCell) {
    ConsoleMachine console{VideoMode::cga};
    set_cursor_pos(2, 3);
    // A CGA cell is 8 pixels high, so row 2 starts at y = 16 and the underline is at y = 23. Here
    // the span stops at the cell's edge, and the plain underline leaves the top line alone.
    draw_text_cursor(TextCursorShape::underline);
    for (int dx = 0; dx <= 7; ++dx) EXPECT_EQ(console.machine.pixel(24 + dx, 16 + 7), dx % 2 == 0 ? 1 : 0) << dx;
    EXPECT_EQ(console.machine.pixel(32, 23), 0);
    EXPECT_EQ(console.machine.pixel(24, 16), 0);
}

// The numbers at the start of an entry, read wide and range-checked after.
TEST(ReadLeadingNumber, TakesTheStartOfTheEntry) {
    // No value means that no number starts the entry. An integer too large for 64 bits is held at
    // INT64_MAX instead, so a range check can still refuse it as too large rather than as no
    // number at all.
    const std::pair<std::string_view, std::optional<std::int64_t>> integers[] = {
        {"32000", 32000}, {"12abc", 12}, {"  7", 7}, {"+8", 8}, {"-5", -5}, {"70000", 70000}, {"abc", std::nullopt},
        {"-", std::nullopt}, {"", std::nullopt}, {"99999999999999999999999", INT64_MAX}, {"1.9", 1}};
    for (const auto& [text, number] : integers) EXPECT_EQ(read_leading_integer(text), number) << text;
    // Reals differ from integers on overflow: 1e999 gives no value. An exponent without digits is
    // left off, so "1e" is 1, and hexadecimal is not read, so "0x10" stops after its 0.
    const std::pair<std::string_view, std::optional<double>> reals[] = {
        {"-1.5", -1.5}, {".5", 0.5}, {"1e3", 1000.0}, {"2.5x", 2.5}, {"+3", 3.0}, {"1e", 1.0}, {"0x10", 0.0},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {".", std::nullopt}, {"abc", std::nullopt},
        {"1e999", std::nullopt}};
    for (const auto& [text, number] : reals) EXPECT_EQ(read_leading_real(text), number) << text;
}

struct IntCase {
    std::string entry;  // typed, then Enter; "\x1b" is ESC
    bool stored;
    // The value after the call; 7, the starting value, wherever nothing was stored.
    std::int16_t value;
    std::string notice;
};

// The check has to come before the number is narrowed to 16 bits: 70000 would become 4464 there
// and pass as valid. An empty entry and ESC both keep the old value without a notice.
TEST_F(MessageLine, AskIntValueStoresOnlyNumbersFromOneTo32000) {
    const IntCase cases[] = {
        {"32000", true, 32000, ""},  {"1", true, 1, ""},   {"12abc", true, 12, ""}, {" 9", true, 9, ""},
        {"32001", false, 7, "The number is out of range."}, {"0", false, 7, "The number is out of range."},
        {"-5", false, 7, "The number is out of range."},    {"70000", false, 7, "The number is out of range."},
        {"999999999999999", false, 7, "The number is out of range."},
        {"abc", false, 7, "Not a valid number."}, {"", false, 7, ""}, {"\x1b", false, 7, ""}};
    for (const IntCase& c : cases) {
        // ESC is pressed on its own, because the other entries are completed with Enter.
        if (c.entry == "\x1b") console.machine.press(BIOS_KEY_ESC);
        else console.machine.enter(c.entry);
        // A refused entry shows a notice that waits for a key, so one more key is needed exactly
        // in those cases. The check for steps left would fail if a notice were missing.
        if (!c.notice.empty()) console.machine.press(BIOS_KEY_ENTER);
        std::int16_t value = 7;
        EXPECT_EQ(ask_int_value(value, "zoom steps"), c.stored) << c.entry;
        EXPECT_EQ(value, c.value) << c.entry;
        if (!c.notice.empty()) {
            EXPECT_EQ(console.trimmed_row(24), c.notice + "   strike any key") << c.entry;
        }
        EXPECT_EQ(console.machine.steps_left(), 0u) << c.entry;
    }
}

TEST_F(MessageLine, AskIntValueShowsTheOldValue) {
    std::int16_t value = 250;
    bool stored = false;
    console.machine.run_program([&] { stored = ask_int_value(value, "threshold"); });
    EXPECT_EQ(console.trimmed_row(24), "Old Value: 250, Enter threshold (ESC to exit): _");
    console.machine.enter("300");
    EXPECT_TRUE(stored);
    EXPECT_EQ(value, 300);
}

TEST_F(MessageLine, AskRealValueStoresAnyDecimalNumber) {
    double value = 0.001;
    // Both questions run in one program, so as soon as the first is answered the second stands in
    // row 24 and shows -1.500000, the value just stored. After the notice for "inf" the second
    // call gives up with false instead of asking again, and -1.5 stays.
    console.machine.run_program([&] {
        EXPECT_TRUE(ask_real_value(value, "factor"));
        EXPECT_FALSE(ask_real_value(value, "factor"));
    });
    EXPECT_EQ(console.trimmed_row(24), "Old Value: 0.001000, Enter factor (ESC to exit): _");
    console.machine.enter("-1.5");
    EXPECT_EQ(value, -1.5);
    EXPECT_EQ(console.trimmed_row(24), "Old Value: -1.500000, Enter factor (ESC to exit): _");
    console.machine.enter("inf");
    EXPECT_EQ(console.trimmed_row(24), "Not a valid number.   strike any key");
    console.machine.press(BIOS_KEY_ENTER);
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(value, -1.5);
}

TEST_F(MessageLine, AskRealPromptsWithoutAnOldValue) {
    double value = 5;
    console.machine.run_program([&] {
        EXPECT_TRUE(ask_real(value, "speed"));
        EXPECT_FALSE(ask_real(value, "speed"));
    });
    EXPECT_EQ(console.trimmed_row(24), "Enter speed (ESC to exit): _");
    console.machine.enter("42.25");
    EXPECT_EQ(value, 42.25);
    // ESC on the second question must leave the 42.25 from the first one in place.
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(value, 42.25);
}

TEST_F(MessageLine, WaitsCountTicksAndKeepWhatIsTyped) {
    const std::uint16_t start = read_clock_ticks();
    wait_seconds_ticks(1.0);  // trunc(18.2) ticks
    EXPECT_EQ(read_clock_ticks(), start + 18);
    delay_seconds(-0.5);  // |trunc(-9.1)|
    EXPECT_EQ(read_clock_ticks(), start + 27);
    wait_seconds_ticks(0.05);  // no whole tick
    EXPECT_EQ(read_clock_ticks(), start + 27);
    // The key is already in the buffer when the one-tick wait starts (0.1 * 18.2 = 1.82), and the
    // wait must leave it there for the next poll.
    deliver_key_word(bios_key_for_character('a'));
    wait_seconds_ticks(0.1);
    EXPECT_EQ(poll_key(), 'a');
}

}  // namespace
