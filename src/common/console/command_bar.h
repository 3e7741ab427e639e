// The command bar: a one-line menu on the message line. The whole bar is one text in which every item is
// introduced by "|"; what stands before the first "|" is a prefix, shown but not selectable. The first
// characters of an item give its hot key ("ESC", "INS", "DEL", "F1" and "^S" stand for those keys; anything
// else is the first character as written). The user types a hot key, or moves the highlight with Ctrl-Right
// and Ctrl-Left (the right and middle mouse buttons) and presses Enter (the left button).
//
// The same engine shows the main menu bars, the bars of the editors and pick loops, the notices and the
// yes/no questions. There is one bar at a time: parsing a new one replaces it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console/keys.h"

// However long the text, a bar keeps 19 items; what follows the 20th "|" stays part of item 19 and adds no
// hot key. An item keeps 78 characters, the prefix 79.
inline constexpr int COMMAND_BAR_MAX_ITEMS = 19;
inline constexpr std::size_t COMMAND_BAR_ITEM_LENGTH = 78;
inline constexpr std::size_t COMMAND_BAR_PREFIX_LENGTH = 79;

struct CommandBar {
    std::string prefix;
    std::vector<std::string> items;      // as shown: a blank, then the item's characters
    std::vector<KeyCode> hotkeys;        // one per item, as written (not case-folded); 0 for an empty item
    int item = 1;                        // the highlighted item, 1..n; corrected into range before use
    KeyCode last_highlight_key = -1;     // the key of the last menu_bar_highlight_key that found an item
};

extern CommandBar command_bar;

// The hot key of an item by the characters after its "|".
[[nodiscard]] KeyCode bar_item_hotkey(std::string_view item);

// Fills the bar's prefix, items and hot keys; neither draws nor changes the highlighted item.
void menu_bar_parse(std::string_view bar);

// Draws the bar on row 24, the highlighted item highlighted, the rest of the line cleared; the text cursor
// goes back where it was.
void menu_bar_draw();

// Enter becomes the hot key of the highlighted item (not redrawn); Ctrl-Right and Ctrl-Left move the
// highlight, wrapping, redraw the bar and stay in the key; other keys change nothing.
void menu_bar_key(KeyCode& key);

// Highlights the first item whose hot key is the key, without regard to case. The bar is redrawn only when
// the key differs from the last one that highlighted an item.
void menu_bar_highlight_key(KeyCode key);

// Waits for a key, letting Ctrl-Right and Ctrl-Left move the highlight, and returns the first other key of
// code 2 or more (Enter as the highlighted item's hot key).
[[nodiscard]] KeyCode wait_menu_key();

enum class BarChoice {
    items_only,  // keys that are no item's hot key are ignored
    any_key,     // notices and questions: any key returns
};

// Shows the bar with its first item highlighted and returns a key, upper case; a key that is an item's hot
// key highlights that item. The mouse motion counted meanwhile is dropped. The bar stays on the message line.
[[nodiscard]] KeyCode command_prompt(BarChoice choice, std::string_view bar);
