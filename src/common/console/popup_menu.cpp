/*
 * Builds a pop-up from titles and items, draws it in the middle of the map and runs a key loop
 * until an item is chosen or the user leaves. Titles and items share one numbering, and popup_item
 * holds the highlighted string in it. That global outlives the call, so a menu shown again resumes
 * where it was, and the push and pop functions keep it apart for nested menus. Each drawing also
 * records its rectangle in popup_box, which popup_menu_close needs to put the screen back.
 */
#include "common/console/popup_menu.h"

#include <algorithm>

#include "common/base/kept_value.h"
#include "common/console/message_line.h"
#include "common/console/mouse_input.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"

int popup_item = 0;
bool popup_started = false;
std::array<int, POPUP_STACK_SIZE> popup_stack{};
int popup_depth = 0;
PopupBox popup_box;

namespace {

constexpr int CENTRING_COLUMNS = 78;
constexpr int CENTRING_ROWS = 21;
constexpr int BACKGROUND_SHIFT = 16;
constexpr int PLAIN_ATTRIBUTE = 1;

struct HotkeyWord {
    std::string_view word;
    KeyCode key;
};
// Tried before the first-letter rule and with regard to case: "DEL" gives KEY_DEL, while "Delete"
// gives 'D'.
constexpr std::array<HotkeyWord, 4> HOTKEY_WORDS = {{
    {"ESC", KEY_ESC}, {"INS", KEY_INS}, {"DEL", KEY_DEL}, {"F1", KEY_F1},
}};

// The pop-up on the screen: its strings, cut and padded, and where they lie.
struct Popup {
    std::vector<std::string> strings;  // titles, then items, each padded to the layout's width
    std::vector<KeyCode> hotkeys;      // of the items
    // Also the index of the first item: hotkeys[i] belongs to strings[title_count + i].
    int title_count = 0;
    PopupLayout layout;

    [[nodiscard]] int item_count() const { return static_cast<int>(hotkeys.size()); }
    [[nodiscard]] int first_item() const { return title_count; }
    [[nodiscard]] int last_item() const { return title_count + item_count() - 1; }
    // Titles take the rows from layout.row; a blank row separates them from the items.
    [[nodiscard]] int row_of(int string) const {
        return layout.row + string + (string >= title_count ? 1 : 0);
    }
};

Popup make_popup(const std::vector<std::string>& titles, const std::vector<std::string>& items) {
    Popup popup;
    auto take = [&popup](const std::string& text) {
        // Titles are taken first and count towards the limit of 22, so five titles leave room for
        // 17 items; what comes after that is dropped.
        if (popup.strings.size() < POPUP_MAX_STRINGS) popup.strings.push_back(text.substr(0, POPUP_MAX_TEXT_LENGTH));
    };
    for (const std::string& title : titles) take(title);
    popup.title_count = static_cast<int>(popup.strings.size());
    for (const std::string& item : items) take(item);
    for (std::size_t i = static_cast<std::size_t>(popup.title_count); i < popup.strings.size(); ++i)
        popup.hotkeys.push_back(menu_item_hotkey(popup.strings[i]));
    std::size_t widest = 0;
    for (const std::string& text : popup.strings) widest = std::max(widest, text.size());
    popup.layout = popup_layout(static_cast<int>(widest), static_cast<int>(popup.strings.size()));
    // Equal widths make the attribute's background a closed block, and make a rewritten string
    // cover its old highlight completely.
    for (std::string& text : popup.strings) pad_with_blanks(text, widest);
    return popup;
}

int title_attribute() {
    return adapter_is_ega() ? color_blue * BACKGROUND_SHIFT + color_bright_white : PLAIN_ATTRIBUTE;
}

int item_attribute() { return adapter_is_ega() ? color_blue * BACKGROUND_SHIFT + color_yellow : PLAIN_ATTRIBUTE; }

void write_string(const Popup& popup, int string, int attribute) {
    set_cursor_pos(popup.row_of(string), popup.layout.column);
    draw_text_attr(popup.strings[static_cast<std::size_t>(string)], attribute);
}

void draw_popup(const Popup& popup) {
    const PopupLayout& at = popup.layout;
    const int string_count = static_cast<int>(popup.strings.size());
    clear_status_line();
    const TextCellPixel top_left = text_cell_to_pixel(at.row, at.column);
    // The first cell beyond the box: one row more than there are strings, for the blank row
    // between titles and items.
    const TextCellPixel bottom_right = text_cell_to_pixel(at.row + string_count + 1, at.column + at.width);
    draw_clipped_frame(top_left.x - 2, top_left.y - 2, bottom_right.x + 1, bottom_right.y + 1, color_yellow);
    // Reaches a little beyond the frame above and below (3 pixels against 2 and 1), so that
    // closing the box takes the frame away with it.
    popup_box = {top_left.x - 2, top_left.y - 3, bottom_right.x + 2, bottom_right.y + 3};
    for (int i = 0; i < popup.title_count; ++i) write_string(popup, i, title_attribute());
    // This is the row that row_of skips; it is blanked here because no string covers it.
    set_cursor_pos(at.row + popup.title_count, at.column);
    draw_text_attr(std::string(static_cast<std::size_t>(at.width), ' '), color_white);
    for (int i = popup.first_item(); i <= popup.last_item(); ++i) write_string(popup, i, item_attribute());
}

// The old string is written back before the new one is highlighted. In a menu with one item both
// are the same string, and this order leaves it highlighted.
void move_highlight(const Popup& popup, int to) {
    write_string(popup, popup_item, item_attribute());
    popup_item = to;
    write_string(popup, popup_item, ATTRIBUTE_HIGHLIGHT);
}

// A key, or an arrow for the mouse motion.
KeyOrMouse read_popup_key() {
    const KeyOrMouse input = read_key_or_mouse_event();
    const KeyCode direction = keypad_to_arrow(mouse_direction_key(MouseThreshold::fine));
    // The four arrows are the codes 28 to 31. Motion still below the threshold gives 0, and then
    // the key or button counts.
    if (direction >= KEY_RIGHT && direction <= KEY_DOWN) return {direction, true};
    return input;
}

KeyCode run_popup_keys(const Popup& popup) {
    for (;;) {
        const KeyOrMouse input = read_popup_key();
        // Waits only when the poll brought nothing. After an ordinary wake-up the key is still
        // KEY_NONE and the loop polls again; a request to quit is handled as ESC.
        const KeyCode key = !input.came && wait_for_user() ? KEY_ESC : input.key;
        switch (key) {
        case KEY_NONE: continue;
        case KEY_RIGHT:
        case KEY_DOWN:
        case KEY_CTRL_RIGHT:
            move_highlight(popup, popup_item == popup.last_item() ? popup.first_item() : popup_item + 1);
            continue;
        case KEY_LEFT:
        case KEY_UP:
        case KEY_CTRL_LEFT:
            move_highlight(popup, popup_item == popup.first_item() ? popup.last_item() : popup_item - 1);
            continue;
        // popup_item counts the titles too, so with two titles a highlight of 4 is hot key 2. An
        // item reading "ESC" returns 27 from here with the box still on the screen, unlike the ESC
        // key below.
        case KEY_ENTER: return popup.hotkeys[static_cast<std::size_t>(popup_item - popup.first_item())];
        case KEY_ESC: popup_menu_close(); return KEY_ESC;
        default: break;
        }
        // The hot keys are stored in upper case, so the typed key is raised for the comparison
        // only. When two items share a hot key, the first one is found; the other can be reached
        // with the arrows and Enter.
        const auto match = std::find(popup.hotkeys.begin(), popup.hotkeys.end(), upper_case_key(key));
        if (match == popup.hotkeys.end()) continue;
        move_highlight(popup, popup.first_item() + static_cast<int>(match - popup.hotkeys.begin()));
        return key;
    }
}

}  // namespace

PopupLayout popup_layout(int widest_text, int string_count) {
    // A width of 20 starts at column 30, the full 78 at column 1. With 22 strings the division (21
    // - 22) / 2 truncates to 0, so the box starts at row 1 and, with its blank row, ends at row
    // 23, above the message line.
    return {(CENTRING_COLUMNS - widest_text) / 2 + 1, (CENTRING_ROWS - string_count) / 2 + 1, widest_text};
}

KeyCode menu_item_hotkey(std::string_view item) {
    const std::size_t first = item.find_first_not_of(' ');
    if (first == std::string_view::npos) return KEY_NONE;
    item.remove_prefix(first);
    for (const HotkeyWord& word : HOTKEY_WORDS)
        if (item.starts_with(word.word)) return word.key;
    // Through unsigned char, so that a character above 127 gives a positive key code.
    return upper_case_key(static_cast<unsigned char>(item.front()));
}

KeyCode popup_menu(const std::vector<std::string>& titles, const std::vector<std::string>& items) {
    // The CGA highlight writes its text as map text, so a pop-up draws with the normal size.
    const KeptValue normal_size{map_text_size, TextSize::normal};
    const Popup popup = make_popup(titles, items);
    draw_popup(popup);
    if (!popup_started) {
        popup_started = true;
        popup_item = popup.first_item();
    }
    // The highlight may come from another menu with more strings or fewer titles; one that does
    // not lie on an item of this pop-up goes to the first item.
    if (popup_item < popup.first_item() || popup_item > popup.last_item()) popup_item = popup.first_item();
    // Has to come before the highlight is written: without items popup_item now equals the number
    // of strings and would index past the last one.
    if (popup.item_count() == 0) return KEY_NONE;
    write_string(popup, popup_item, ATTRIBUTE_HIGHLIGHT);
    return run_popup_keys(popup);
}

// Each drawing overwrites popup_box, so after an inner pop-up this restores the inner box's
// rectangle and not the outer one's. A second call just restores the same rectangle again.
void popup_menu_close() { restore_screen_rect(popup_box.x1, popup_box.y1, popup_box.x2, popup_box.y2); }

void popup_menu_push() {
    popup_started = false;
    // The depth is raised before storing, so entry 0 stays unused and the last one filled is 49.
    if (popup_depth + 1 < POPUP_STACK_SIZE) popup_stack[static_cast<std::size_t>(++popup_depth)] = popup_item;
}

void popup_menu_pop() {
    // popup_started is not set back here. A pop-up shown since the push has made it true, and that
    // lets the outer menu keep this highlight.
    if (popup_depth > 0) popup_item = popup_stack[static_cast<std::size_t>(popup_depth--)];
    if (popup_item == 0) popup_item = 1;
}
