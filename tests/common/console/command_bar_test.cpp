// Command bars: parsing, hot keys, the highlight and its keys, on all three adapters.
#include <gtest/gtest.h>

#include "common/console/command_bar.h"
#include "console_fixture.h"

namespace {

constexpr std::string_view ZOOM_BAR = "Zoom: |Continue |+larger |-smaller |Backwards zoom |F1-Help |ESC ";
// The same bar as it reads on row 24, worked out by hand: the prefix, then each item after a blank.
constexpr std::string_view ZOOM_ROW = "Zoom:  Continue  +larger  -smaller  Backwards zoom  F1-Help  ESC ";

TEST(BarItemHotkey, IsTheWordOfASpecialKeyOrTheFirstCharacter) {
    const std::pair<std::string_view, KeyCode> cases[] = {
        {"ESC ", 27}, {"INS", 206}, {"DEL ", 207}, {"F1-Help ", 210}, {"^Save ", 19},
        {"Continue ", 'C'}, {"+larger", '+'}, {"continue", 'c'}, {" ... ", ' '}, {"", 0}, {"Esc", 'E'}};
    for (const auto& [item, key] : cases) EXPECT_EQ(bar_item_hotkey(item), key) << item;
}

TEST(MenuBarParse, SplitsPrefixItemsAndHotkeys) {
    command_bar = {};
    command_bar.item = 4;
    menu_bar_parse(ZOOM_BAR);
    EXPECT_EQ(command_bar.prefix, "Zoom: ");
    EXPECT_EQ(command_bar.items, (std::vector<std::string>{" Continue ", " +larger ", " -smaller ", " Backwards zoom ",
                                                            " F1-Help ", " ESC "}));
    EXPECT_EQ(command_bar.hotkeys, (std::vector<KeyCode>{'C', '+', '-', 'B', 210, 27}));
    EXPECT_EQ(command_bar.item, 4);  // parsing keeps the highlighted item's number
}

// Outside text cannot overflow the bar: 19 items at most, the rest shown in the last; items of 78 characters
// and a prefix of 79.
TEST(MenuBarParse, KeepsNineteenItemsOfSeventyEightCharacters) {
    command_bar = {};
    menu_bar_parse("|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y");
    ASSERT_EQ(command_bar.items.size(), 19u);
    EXPECT_EQ(command_bar.items[17], " r");
    EXPECT_EQ(command_bar.items[18], " s|t|u|v|w|x|y");
    EXPECT_EQ(command_bar.hotkeys.size(), 19u);
    EXPECT_EQ(command_bar.hotkeys.back(), 's');

    const std::string long_text(100, 'x');
    menu_bar_parse(long_text + "|" + long_text);
    EXPECT_EQ(command_bar.prefix, std::string(79, 'x'));
    EXPECT_EQ(command_bar.items, std::vector<std::string>{" " + std::string(78, 'x')});
}

class CommandBarOnAdapter : public ::testing::TestWithParam<VideoMode> {
protected:
    // The background of the blank that opens the item starting at the column: the highlight or the bar's own.
    void expect_highlighted_at(int column) {
        EXPECT_EQ(console.cell_color(24, column), highlight_color(console.mode())) << "column " << column;
    }
    void expect_plain_at(int column) {
        EXPECT_EQ(console.cell_color(24, column), console.mode() == VideoMode::ega ? 1 : 0) << "column " << column;
    }

    ConsoleMachine console{GetParam()};
};

TEST_P(CommandBarOnAdapter, DrawsPrefixItemsAndTheHighlight) {
    set_cursor_pos(5, 7);
    menu_bar_parse(ZOOM_BAR);
    command_bar.item = 2;
    menu_bar_draw();
    const std::string row = console.row(24);
    EXPECT_EQ(row.substr(0, 16), ZOOM_ROW.substr(0, 16));
    // The highlighted item can read differently (CGA draws it in the map font; Hercules inverts one pixel
    // column past it), so the text is compared from the third item on.
    EXPECT_EQ(row.substr(26), std::string(ZOOM_ROW.substr(26)) + std::string(80 - ZOOM_ROW.size(), ' '));
    expect_plain_at(6);
    expect_highlighted_at(16);
    expect_plain_at(25);
    EXPECT_EQ(console.cell_color(24, 70), 0);  // the rest of the line is cleared
    EXPECT_EQ(get_cursor_pos(), (TextPosition{5, 7}));
    for (int text_row_number = 0; text_row_number < 24; ++text_row_number)
        EXPECT_EQ(console.trimmed_row(text_row_number), "") << text_row_number;
}

TEST_P(CommandBarOnAdapter, CtrlRightWrapsFromTheLastItemToTheFirst) {
    KeyCode chosen = 0;
    console.machine.run_program([&] { chosen = command_prompt(BarChoice::items_only, "|One |Two |Three "); });
    expect_highlighted_at(0);
    console.machine.press(BIOS_KEY_CTRL_RIGHT).press(BIOS_KEY_CTRL_RIGHT);
    expect_highlighted_at(10);
    expect_plain_at(0);
    console.machine.press(BIOS_KEY_CTRL_RIGHT);
    expect_highlighted_at(0);
    expect_plain_at(10);
    console.machine.press(BIOS_KEY_CTRL_LEFT);
    expect_highlighted_at(10);
    console.machine.press(BIOS_KEY_ENTER);
    ASSERT_TRUE(console.machine.program_ended());
    EXPECT_EQ(chosen, 'T');
}

TEST_P(CommandBarOnAdapter, MouseButtonsMoveTheHighlightAndChoose) {
    console.machine.click(MOUSE_RIGHT_BUTTON).click(MOUSE_RIGHT_BUTTON).click(MOUSE_MIDDLE_BUTTON).click();
    EXPECT_EQ(command_prompt(BarChoice::items_only, "|Continue |F1-Help |ESC "), KEY_F1);
    EXPECT_EQ(command_bar.item, 2);
}

TEST_P(CommandBarOnAdapter, EnterOnF1HelpGivesTheF1Key) {
    console.machine.press(BIOS_KEY_CTRL_RIGHT).press(BIOS_KEY_ENTER);
    EXPECT_EQ(command_prompt(BarChoice::items_only, "Label: |Continue |F1-Help |ESC "), KEY_F1);
}

TEST_P(CommandBarOnAdapter, ItemsOnlyIgnoresOtherKeysAndUpperCases) {
    console.machine.type("xn");
    EXPECT_EQ(command_prompt(BarChoice::items_only, " |Yes |No "), 'N');
    expect_highlighted_at(6);
    EXPECT_EQ(console.machine.steps_left(), 0u);
}

TEST_P(CommandBarOnAdapter, AnyKeyReturnsAKeyOfNoItemWithoutHighlighting) {
    console.machine.type("x");
    EXPECT_EQ(command_prompt(BarChoice::any_key, " |Yes |No "), 'X');
    EXPECT_EQ(command_bar.item, 1);
    expect_highlighted_at(1);
}

TEST_P(CommandBarOnAdapter, AHighlightBeyondANewBarIsShownOnItsFirstItem) {
    menu_bar_parse("|1 |2 |3 |4 |5 |6 |7 |8 |9 ");
    command_bar.item = 7;
    menu_bar_parse("|a |b |c |d |e ");
    menu_bar_draw();
    EXPECT_EQ(command_bar.item, 1);
    expect_highlighted_at(0);
    expect_plain_at(12);
}

TEST_P(CommandBarOnAdapter, ParsingDoesNotRedraw) {
    menu_bar_parse("|Old |Bar ");
    menu_bar_draw();
    menu_bar_parse("|New |Items |Here ");
    EXPECT_EQ(console.row(24).substr(6, 4), "Bar ");
}

// A bar of items only still ends when the user asks to quit, so that the program can shut down.
TEST_P(CommandBarOnAdapter, QuittingEndsABarOfItemsOnly) {
    console.machine.type("x").close_window();
    EXPECT_EQ(command_prompt(BarChoice::items_only, " |Yes |No "), KEY_ESC);
}

// The bar is redrawn for a highlight key only when the key differs from the last one that highlighted.
TEST_P(CommandBarOnAdapter, HighlightKeyRedrawsForANewKeyOnly) {
    menu_bar_parse("|Street |Place |Zoom ");
    menu_bar_draw();
    menu_bar_highlight_key('z');
    EXPECT_EQ(command_bar.item, 3);
    expect_highlighted_at(15);
    menu_bar_highlight_key('P');
    expect_highlighted_at(8);
    command_bar.item = 1;
    menu_bar_draw();
    menu_bar_highlight_key('p');  // the same key, without regard to case: no redraw
    EXPECT_EQ(command_bar.item, 2);
    expect_highlighted_at(0);
    menu_bar_highlight_key('q');  // no item has it
    EXPECT_EQ(command_bar.item, 2);
}

// However long the outside text, nothing lands beyond the message line.
TEST_P(CommandBarOnAdapter, AnOverlongBarStaysOnTheMessageLine) {
    std::string bar = std::string(100, 'p');
    for (int i = 0; i < 30; ++i) bar += "|" + std::string(90, static_cast<char>('a' + i % 26));
    menu_bar_parse(bar);
    menu_bar_draw();
    EXPECT_EQ(console.row(24).substr(0, 79), std::string(79, 'p'));
    for (int text_row_number = 0; text_row_number < 24; ++text_row_number)
        EXPECT_EQ(console.trimmed_row(text_row_number), "") << text_row_number;
}

ON_ALL_THREE_ADAPTERS(CommandBarOnAdapter);

}  // namespace
