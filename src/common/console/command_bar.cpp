/*
 * Turns a bar text into items with hotkeys, draws them on the message line, and translates input
 * into the hotkey of an item. All of it works on the shared command_bar: menu_bar_parse fills it,
 * menu_bar_draw shows it, and wait_menu_key passes each key through menu_bar_key, which moves the
 * highlight or replaces Enter. command_prompt runs the whole sequence and leaves its own bar in
 * place of the earlier one.
 */
#include "common/console/command_bar.h"

#include <algorithm>
#include <array>

#include "common/console/mouse_input.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "platform/pc/quit_requests.h"

CommandBar command_bar;

namespace {

constexpr char ITEM_MARK = '|';
constexpr int LAST_CLEARED_COLUMN = 78;

struct HotkeyWord {
    std::string_view word;
    KeyCode key;
};
constexpr std::array<HotkeyWord, 5> HOTKEY_WORDS = {{
    {"ESC", KEY_ESC}, {"INS", KEY_INS}, {"DEL", KEY_DEL}, {"F1", KEY_F1}, {"^S", KEY_CTRL_S},
}};

int item_count() { return static_cast<int>(command_bar.items.size()); }

// item counts from 1 and may be out of range after a shorter bar was parsed. Below 1 it becomes
// the last item, above the count the first, so that items[item - 1] is valid; an empty bar leaves
// it alone.
void correct_highlighted_item() {
    const int count = item_count();
    if (count == 0) return;
    if (command_bar.item < 1) command_bar.item = count;
    if (command_bar.item > count) command_bar.item = 1;
}

int bar_attribute() {
    constexpr int BACKGROUND_SHIFT = 16;
    // The background takes the upper four bits: background 1 with foreground 15 gives 31.
    return adapter_is_ega() ? color_blue * BACKGROUND_SHIFT + color_bright_white : color_bright_white;
}

// The bar's pieces: the prefix, then at most COMMAND_BAR_MAX_ITEMS items, the last taking the rest.
struct BarPieces {
    std::string_view prefix;
    std::vector<std::string_view> items;
};

// "Map: |Find|Quit" gives the prefix "Map: " and the items "Find" and "Quit"; a text without a
// mark is all prefix. The pieces are views into the bar, which must outlive them.
BarPieces split_bar(std::string_view bar) {
    BarPieces pieces;
    std::size_t mark = bar.find(ITEM_MARK);
    pieces.prefix = bar.substr(0, mark);
    while (mark != std::string_view::npos) {
        const std::size_t start = mark + 1;
        const bool last = static_cast<int>(pieces.items.size()) + 1 == COMMAND_BAR_MAX_ITEMS;
        mark = last ? std::string_view::npos : bar.find(ITEM_MARK, start);
        const std::size_t length = mark == std::string_view::npos ? std::string_view::npos : mark - start;
        pieces.items.push_back(bar.substr(start, length));
    }
    return pieces;
}

std::vector<KeyCode> upper_case_hotkeys(std::string_view bar) {
    std::vector<KeyCode> keys;
    for (const std::string_view item : split_bar(bar).items) keys.push_back(upper_case_key(bar_item_hotkey(item)));
    return keys;
}

}  // namespace

KeyCode bar_item_hotkey(std::string_view item) {
    // The words go first, so that "ESC" gives the ESC key and not the letter E. The comparison
    // minds case: "Esc" gives E.
    for (const HotkeyWord& word : HOTKEY_WORDS)
        if (item.starts_with(word.word)) return word.key;
    return item.empty() ? KEY_NONE : static_cast<unsigned char>(item.front());
}

void menu_bar_parse(std::string_view bar) {
    const BarPieces pieces = split_bar(bar);
    command_bar.prefix = pieces.prefix.substr(0, COMMAND_BAR_PREFIX_LENGTH);
    command_bar.items.clear();
    command_bar.hotkeys.clear();
    for (const std::string_view item : pieces.items) {
        // The blank is added after the cut, so a stored item can be one character longer than
        // COMMAND_BAR_ITEM_LENGTH. The hotkey comes from the uncut item.
        command_bar.items.push_back(" " + std::string(item.substr(0, COMMAND_BAR_ITEM_LENGTH)));
        command_bar.hotkeys.push_back(bar_item_hotkey(item));
    }
}

void menu_bar_draw() {
    correct_highlighted_item();
    // Drawing moves the cursor, so its position is kept here and restored at the end.
    const TextPosition cursor = get_cursor_pos();
    set_cursor_pos(MESSAGE_LINE_ROW, 0);
    draw_text_attr(command_bar.prefix, bar_attribute());
    for (int i = 1; i <= item_count(); ++i)
        draw_text_attr(command_bar.items[i - 1], i == command_bar.item ? ATTRIBUTE_HIGHLIGHT : bar_attribute());
    // Blanks cover what a longer earlier bar left behind. The row test ends the loop if the cursor
    // has left the message line.
    for (TextPosition at = get_cursor_pos(); at.row == MESSAGE_LINE_ROW && at.column <= LAST_CLEARED_COLUMN;
         at = get_cursor_pos())
        draw_text_attr(" ", color_blue);
    set_cursor_pos(cursor.row, cursor.column);
}

void menu_bar_key(KeyCode& key) {
    correct_highlighted_item();
    const int count = item_count();
    if (count == 0) return;
    switch (key) {
    // The caller sees the item's hotkey as if it had been typed, so Enter needs no handling of its
    // own.
    case KEY_ENTER: key = command_bar.hotkeys[command_bar.item - 1]; return;
    case KEY_CTRL_RIGHT:
        // The highlight wraps: with three items, right from 3 goes to 1 and left from 1 goes to 3.
        command_bar.item = command_bar.item == count ? 1 : command_bar.item + 1;
        menu_bar_draw();
        return;
    case KEY_CTRL_LEFT:
        command_bar.item = command_bar.item == 1 ? count : command_bar.item - 1;
        menu_bar_draw();
        return;
    default: return;
    }
}

void menu_bar_highlight_key(KeyCode key) {
    for (int i = 1; i <= item_count(); ++i) {
        // When two items share a hotkey, the first one is highlighted.
        if (upper_case_key(command_bar.hotkeys[i - 1]) != upper_case_key(key)) continue;
        command_bar.item = i;
        if (upper_case_key(key) != upper_case_key(command_bar.last_highlight_key)) {
            menu_bar_draw();
            command_bar.last_highlight_key = key;
        }
        return;
    }
}

KeyCode wait_menu_key() {
    KeyCode key = KEY_NONE;
    // Keys that only move the highlight are used up here. Enter on an empty item yields KEY_NONE
    // and so keeps waiting too.
    while (key == KEY_NONE || key == KEY_CTRL_A || key == KEY_CTRL_RIGHT || key == KEY_CTRL_LEFT) {
        const KeyOrMouse input = read_key_or_mouse_event();
        // With no input, a true result from wait_for_user ends the wait as if ESC had been
        // pressed.
        if (!input.came && wait_for_user()) return KEY_ESC;
        key = input.key;
        menu_bar_key(key);
    }
    return key;
}

KeyCode command_prompt(BarChoice choice, std::string_view bar) {
    const std::vector<KeyCode> hotkeys = upper_case_hotkeys(bar);
    menu_bar_parse(bar);
    // The highlight left by an earlier bar must not carry over, since Enter would then choose that
    // position.
    command_bar.item = 1;
    menu_bar_draw();
    for (;;) {
        // Keys are compared and returned in upper case, so "q" and "Q" both reach the caller as
        // "Q".
        const KeyCode key = upper_case_key(wait_menu_key());
        if (std::find(hotkeys.begin(), hotkeys.end(), key) != hotkeys.end()) {
            menu_bar_highlight_key(key);
            discard_mouse_motion();
            return key;
        }
        // Once the user has asked to quit, ESC ends every bar, so that no question can keep the program.
        if (choice == BarChoice::any_key || (key == KEY_ESC && quit_requested())) {
            discard_mouse_motion();
            return key;
        }
    }
}
