// Pop-up menus: where the box lies, its keys and the mouse, the stack of highlights, and texts that would not
// fit, on all three adapters.
#include <gtest/gtest.h>

#include "common/console/popup_menu.h"
#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "console_fixture.h"

namespace {

TEST(MenuItemHotkey, SkipsBlanksAndKnowsTheSpecialKeys) {
    const std::pair<std::string_view, KeyCode> cases[] = {
        {"1. Main Map", '1'}, {"Restore Screen Image", 'R'}, {"F1 Help", 210}, {"ESC", 27}, {"ESC -return", 27},
        {"INSERT Text", 206}, {"DEL", 207},  {"   lower", 'L'}, {"    ", 0}, {"", 0}, {"#Status", '#'}};
    for (const auto& [item, key] : cases) EXPECT_EQ(menu_item_hotkey(item), key) << item;
}

TEST(PopupLayout, CentresTheBoxOverTheMap) {
    EXPECT_EQ(popup_layout(20, 12), (PopupLayout{30, 5, 20}));  // one title and eleven items
    EXPECT_EQ(popup_layout(78, 22), (PopupLayout{1, 1, 78}));   // the largest box: trunc(-1 / 2) is 0
    EXPECT_EQ(popup_layout(3, 1), (PopupLayout{38, 11, 3}));
}

TEST(PopupStack, APushOnAFullStackKeepsNothing) {
    popup_depth = 0;
    for (int level = 1; level <= 49; ++level) {
        popup_item = level;
        popup_menu_push();
    }
    EXPECT_EQ(popup_depth, 49);
    popup_item = 50;
    popup_started = true;
    popup_menu_push();
    EXPECT_FALSE(popup_started);
    EXPECT_EQ(popup_depth, 49);
    popup_menu_pop();
    EXPECT_EQ(popup_item, 49);
    popup_menu_pop();
    EXPECT_EQ(popup_item, 48);
}

TEST(PopupStack, APoppedHighlightOfZeroBecomesOne) {
    popup_depth = 0;
    popup_item = 0;
    popup_menu_push();
    popup_item = 6;
    popup_menu_pop();
    EXPECT_EQ(popup_item, 1);
    EXPECT_EQ(popup_depth, 0);
    popup_menu_pop();  // an empty stack leaves the highlight
    EXPECT_EQ(popup_item, 1);
}

// Eleven items under a title of exactly 20 characters, so that every item ends in blanks.
const std::vector<std::string> VIEW_TITLE = {" --- View Screen ---"};
const std::vector<std::string> VIEW_ITEMS = {
    "Restore Screen",      "Save Screen Image",   "1. Main Map",
    "2. Redraw screen",    "3. Up    1/2 screen", "4. Down  1/2 screen", "5. Left  1/2 screen",
    "6. Right 1/2 screen", "7. Center at Cursor", "F1 Help",            "ESC"};
constexpr int FIRST_ITEM_ROW = 7;  // title on row 5, a blank row, then the items
constexpr int LAST_PADDED_COLUMN = 49;

class PopupOnAdapter : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override { popup_menu_push(); }

    void expect_highlighted(int item) {
        for (int i = 0; i < static_cast<int>(VIEW_ITEMS.size()); ++i) {
            const int expected = i == item ? highlight_color(console.mode()) : console.mode() == VideoMode::ega ? 1 : 0;
            EXPECT_EQ(console.cell_color(FIRST_ITEM_ROW + i, LAST_PADDED_COLUMN), expected) << "item " << i;
        }
    }
    // A map to cover: diagonal lines over the map area, saved as the map screen.
    void draw_and_save_map() {
        for (int x = 0; x < 700; x += 7) draw_line(x, 0, x + 200, 335, color_light_cyan, Clip::to_map);
        save_screen();
    }
    [[nodiscard]] int map_rows() const { return console.mode() == VideoMode::cga ? 192 : 336; }

    ConsoleMachine console{GetParam()};
};

TEST_P(PopupOnAdapter, LiesAtColumnThirtyRowFiveInAFrame) {
    console.machine.run_program([] { (void)popup_menu(VIEW_TITLE, VIEW_ITEMS); });
    EXPECT_EQ(console.row(5).substr(30, 20), " --- View Screen ---");
    EXPECT_EQ(console.row(6).substr(30, 20), std::string(20, ' '));
    EXPECT_EQ(console.row(8).substr(30, 20), "Save Screen Image   ");
    EXPECT_EQ(console.row(17).substr(30, 20), "ESC                 ");
    expect_highlighted(0);

    const bool cga = console.mode() == VideoMode::cga;
    const int cell_width = console.mode() == VideoMode::hercules ? 9 : 8;
    const int cell_height = cga ? 8 : 14;
    // Worked out: the cell pixel of (5, 30) less 2, and of (18, 50) plus 1, as the frame; a pixel more around.
    const int left = 30 * cell_width - 2, top = 5 * cell_height - 2;
    const int right = 50 * cell_width + 1, bottom = 18 * cell_height + 1;
    EXPECT_EQ(popup_box, (PopupBox{left, top - 1, right + 1, bottom + 2}));
    const int lit = cga || console.mode() == VideoMode::hercules ? 1 : 14;
    const int middle_x = (left + right) / 2, middle_y = (top + bottom) / 2;
    EXPECT_EQ(console.machine.pixel(middle_x, top - 1), lit);  // each side: yellow, black, yellow
    EXPECT_EQ(console.machine.pixel(middle_x, top), 0);
    EXPECT_EQ(console.machine.pixel(middle_x, top + 1), lit);
    EXPECT_EQ(console.machine.pixel(left - 1, middle_y), lit);
    EXPECT_EQ(console.machine.pixel(left, middle_y), 0);
    EXPECT_EQ(console.machine.pixel(left + 1, middle_y), lit);
    EXPECT_EQ(console.machine.pixel(right + 1, middle_y), lit);
    EXPECT_EQ(console.machine.pixel(middle_x, bottom + 1), lit);
}

// The CGA highlight writes map text: a pop-up draws it at the normal size whatever the caller had set, and
// gives that size back.
TEST_P(PopupOnAdapter, DrawsItsHighlightAtTheNormalTextSizeAndGivesTheSizeBack) {
    console.machine.run_program([] { (void)popup_menu(VIEW_TITLE, VIEW_ITEMS); });
    const auto normal = console.machine.pixels();
    console.machine.end_program();

    ConsoleMachine again{GetParam()};
    map_text_size = TextSize::large;
    again.machine.run_program([] { (void)popup_menu(VIEW_TITLE, VIEW_ITEMS); });
    EXPECT_TRUE(again.machine.pixels().colors == normal.colors);
    again.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(map_text_size, TextSize::large);
    map_text_size = TextSize::normal;
}

TEST_P(PopupOnAdapter, ArrowsWrapAroundTheItems) {
    KeyCode chosen = 0;
    console.machine.run_program([&] { chosen = popup_menu(VIEW_TITLE, VIEW_ITEMS); });
    console.machine.press(BIOS_KEY_UP);
    expect_highlighted(10);
    console.machine.press(BIOS_KEY_DOWN);
    expect_highlighted(0);
    console.machine.press(BIOS_KEY_RIGHT).press(BIOS_KEY_CTRL_RIGHT);
    expect_highlighted(2);
    console.machine.press(BIOS_KEY_LEFT);
    expect_highlighted(1);
    console.machine.press(BIOS_KEY_CTRL_LEFT).press(BIOS_KEY_CTRL_LEFT);
    expect_highlighted(10);
    console.machine.press(BIOS_KEY_ENTER);
    EXPECT_EQ(chosen, KEY_ESC);  // Enter on "ESC" gives its hot key
    expect_highlighted(10);      // the box stays for the caller
}

TEST_P(PopupOnAdapter, AHotKeyReturnsTheKeyAsTypedAndEnterTheItemsOwn) {
    console.machine.type("5");
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), '5');
    expect_highlighted(6);
    popup_menu_push();
    console.machine.type("r");
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), 'r');
    popup_menu_push();
    console.machine.type("xs").press(BIOS_KEY_ENTER);  // x is no item's key
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), 's');
    expect_highlighted(1);
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), 'S');  // started, so the highlight is kept
    console.machine.press(bios_key_for_function_key(1));
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), KEY_F1);
    EXPECT_EQ(console.machine.steps_left(), 0u);
}

TEST_P(PopupOnAdapter, EscClosesTheBoxAndPutsBackTheMap) {
    draw_and_save_map();
    const ScreenImage before = console.machine.pixels();
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(popup_menu(VIEW_TITLE, VIEW_ITEMS), KEY_ESC);
    const ScreenImage after = console.machine.pixels();
    int differing = 0;
    for (int y = 0; y < map_rows(); ++y)
        for (int x = 0; x < after.width; ++x) differing += before.color_at(x, y) != after.color_at(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_P(PopupOnAdapter, WithoutItemsItIsAnInformationBoxThatStays) {
    std::vector<std::string> titles;
    for (int i = 0; i < 11; ++i) titles.push_back("Line " + std::to_string(i));
    EXPECT_EQ(popup_menu(titles, {}), KEY_NONE);  // no key was scripted: it does not wait
    EXPECT_EQ(console.row(6).substr(36, 7), "Line 0 ");
    EXPECT_EQ(console.row(16).substr(36, 7), "Line 10");
}

TEST_P(PopupOnAdapter, MouseMotionMovesTheHighlight) {
    console.machine.run_program([] { (void)popup_menu(VIEW_TITLE, VIEW_ITEMS); });
    console.machine.move_mouse(0, 10);
    expect_highlighted(1);
    console.machine.move_mouse(0, 6).move_mouse(0, 3);
    expect_highlighted(1);
    console.machine.move_mouse(0, 1);
    expect_highlighted(2);
    console.machine.move_mouse(0, -25);
    expect_highlighted(1);
    console.machine.click(MOUSE_RIGHT_BUTTON);
    expect_highlighted(2);
    console.machine.click();
    EXPECT_TRUE(console.machine.program_ended());
}

// Outside texts never push the box off the screen: 22 strings of 78 characters at most.
TEST_P(PopupOnAdapter, OverlongTextsAreCut) {
    std::vector<std::string> items;
    for (int i = 0; i < 28; ++i) items.push_back(std::string(1, static_cast<char>('A' + i % 26)) + " item");
    items[3] = "D" + std::string(120, '=');
    console.machine.run_program([&] { (void)popup_menu({"Title one", "Title two"}, items); });
    EXPECT_EQ(console.row(1).substr(1, 10), "Title one ");
    EXPECT_EQ(console.row(7).substr(1, 78), "D" + std::string(77, '='));
    EXPECT_EQ(console.row(22).substr(1, 8), "S item  ");
    console.machine.type("u");  // the 21st item is not shown, and its key is no hot key
    console.machine.press(BIOS_KEY_UP);
    EXPECT_EQ(console.cell_color(23, 70), highlight_color(console.mode()));
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_TRUE(console.machine.program_ended());
}

ON_ALL_THREE_ADAPTERS(PopupOnAdapter);

}  // namespace
