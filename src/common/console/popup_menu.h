// Pop-up menus: a framed box in the middle of the map with a few title lines and a list of items, one of them
// highlighted. The user picks an item by its hot key, or moves the highlight with the arrow keys, Ctrl-Right
// and Ctrl-Left or the mouse and presses Enter. A pop-up without items is an information box.
//
// The screen behind a pop-up is not saved here: callers rely on the saved copy of the map screen
// (common/display/screen_save.h) and close the box with popup_menu_close or restore the whole screen. Menus
// open other menus; every caller that opens a pop-up from inside a menu brackets it with popup_menu_push and
// popup_menu_pop (PopupLevel does both), so that returning to a menu finds its highlight where it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/keys.h"
#include "common/display/drawing_types.h"

// However many and however long the texts, a pop-up shows at most 22 strings (titles first) of at most 78
// characters, so the box always lies on the screen, never left of text column 1.
inline constexpr std::size_t POPUP_MAX_STRINGS = 22;
inline constexpr std::size_t POPUP_MAX_TEXT_LENGTH = 78;
inline constexpr int POPUP_STACK_SIZE = 50;

// The highlighted string, counted over all strings of the pop-up from 0, titles first.
extern int popup_item;
// False: the next pop-up starts with its first item highlighted (and sets it true).
extern bool popup_started;
// Entries 1 to 49 hold the highlights of the menus further out; popup_depth 0 is empty.
extern std::array<int, POPUP_STACK_SIZE> popup_stack;
extern int popup_depth;

struct PopupBox {
    ScreenCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // pixels
    friend bool operator==(const PopupBox&, const PopupBox&) = default;
};
// The screen rectangle covered by the last pop-up drawn.
extern PopupBox popup_box;

// Where a pop-up lies, in text cells: its first string at (row, column), each string padded to width.
struct PopupLayout {
    int column = 0;
    int row = 0;
    int width = 0;
    friend bool operator==(PopupLayout, PopupLayout) = default;
};
[[nodiscard]] PopupLayout popup_layout(int widest_text, int string_count);

// Leading blanks skipped: 0 for an all-blank item; 27, 206, 207, 210 for items beginning with "ESC", "INS",
// "DEL", "F1"; else the first character in upper case.
[[nodiscard]] KeyCode menu_item_hotkey(std::string_view item);

// Shows the pop-up and returns the highlighted item's hot key on Enter, the key as typed when it is an item's
// hot key (a lower-case letter stays lower case), or 27 on ESC, which also closes the box. Any other choice
// leaves the box on the screen for the caller. Without items it returns 0 at once and the box stays.
[[nodiscard]] KeyCode popup_menu(const std::vector<std::string>& titles, const std::vector<std::string>& items);

// Puts back the saved screen under popup_box.
void popup_menu_close();

// Saves popup_item (a push on a full stack keeps nothing) and makes the next pop-up start at its first item.
void popup_menu_push();
// Takes back the highlight saved by the matching push; a highlight of 0 becomes 1.
void popup_menu_pop();

// A push now and the matching pop on every way out.
class PopupLevel {
public:
    PopupLevel() { popup_menu_push(); }
    ~PopupLevel() { popup_menu_pop(); }
    PopupLevel(const PopupLevel&) = delete;
    PopupLevel& operator=(const PopupLevel&) = delete;
};
