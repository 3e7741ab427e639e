/*
 * Runs a menu loop over the address record of one street. Each pass fetches the record, builds the
 * menu lines from a copy, lets one prompt change one field of that copy and writes it back, so the
 * next pass lists what the file holds. The prompts share a convention: an empty entry leaves the
 * field alone and gives false. A side path draws the end and side markers on the map and writes
 * nothing.
 */
#include "editing/street_address_edit.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/value_prompts.h"
#include "common/display/map_symbols.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/record_windows.h"

namespace {

// Ten characters hold the largest 32-bit value, 2147483647, but also larger numbers such as
// 9999999999, so prompt_address_number still checks the range.
constexpr int ADDRESS_ENTRY_LENGTH = 10;
constexpr int DIRECTION_ENTRY_LENGTH = 2;
constexpr int ZIP_ENTRY_LENGTH = 5;
// Stands in a direction or zip field that holds no text; prompt_zip shows it as "(none)".
constexpr std::string_view NO_TEXT = ".";

template <std::size_t N> std::string field(const std::array<char, N>& text) { return address_text(text, N); }

// The character that opens each line is the key edit_address switches on, so a line and its case
// there must change together.
std::vector<std::string> address_items(const AddressRecord& address) {
    return {"Display left/right & A/B",
            "1. left  address A: " + std::to_string(address.left_a),
            "2.  \"    address B: " + std::to_string(address.left_b),
            "3.  \"    N,S,E,W  : " + field(address.left_direction),
            "4.  \"    zip code : " + field(address.left_zip),
            "5. right address A: " + std::to_string(address.right_a),
            "6.  \"    address B: " + std::to_string(address.right_b),
            "7.  \"    N,S,E,W  : " + field(address.right_direction),
            "8.  \"    zip code : " + field(address.right_zip),
            "F1-Help information",
            "ESC"};
}

std::string without_blanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' '; });
    return text;
}

// The result of input_line is dropped because the callers go by the text alone, with an empty
// entry meaning no change.
std::string typed_at_prompt(std::string_view prompt, int length) {
    show_prompt_line(prompt);
    std::string entry;
    (void)input_line(entry, length);
    return entry;
}

// A short text field: an empty entry changes nothing, blanks alone store ".".
template <std::size_t N> bool store_typed_text(std::array<char, N>& text, std::string typed) {
    // This test must come before the blanks are removed: afterwards an entry of blanks would look
    // empty too, and a field could no longer be cleared to ".".
    if (typed.empty()) return false;
    typed = without_blanks(std::move(typed));
    set_address_text(text, typed.empty() ? NO_TEXT : std::string_view(typed));
    return true;
}

struct AddressMarker {
    std::string_view side;
    std::string_view label;
    double along;  // from end A
};
constexpr std::array<AddressMarker, 4> ADDRESS_MARKERS = {{{"LEFT", "LEFT 'A'", 0.1},
                                                            {"LEFT", "LEFT 'B'", 0.9},
                                                            {"RIGHT", "RIGHT 'A'", 0.1},
                                                            {"RIGHT", "RIGHT 'B'", 0.9}}};

// The cast drops the fraction: with a.x 100, b.x 205 and along 0.1 the sum is 110.5 and the result
// 110.
Point point_along(Point a, Point b, double along) {
    return {static_cast<std::int16_t>(a.x + along * (b.x - a.x)), static_cast<std::int16_t>(a.y + along * (b.y - a.y))};
}

// The four markers in turn, each until a key: ESC ends, any other restores the map and shows the next.
void display_address_sides(StreetNumber number) {
    // A street that cannot be read shows no markers, and the caller goes back to its menu.
    if (!fetch_street(number)) return;
    const auto [a, b] = current_street->ends();
    const double view_height = map_view.window.y2 - map_view.window.y1;
    // The index wraps from 3 to 0, so the markers go round until ESC.
    for (std::size_t marker = 0;; marker = (marker + 1) % ADDRESS_MARKERS.size()) {
        const AddressMarker& shown = ADDRESS_MARKERS[marker];
        (void)draw_address_marker(MarkerDrawing::draw, a, b, point_along(a, b, shown.along), shown.side, shown.label,
                                  view_height);
        const KeyCode key = command_prompt(BarChoice::any_key, "Display Address Sides  |Continue |ESC");
        // Restoring comes before the key test so that the marker is gone from the map on ESC as
        // well.
        restore_screen();
        if (key == KEY_ESC) return;
    }
}

}  // namespace

// The number keeps its old value whenever the result is false, for an empty entry as for a refused
// one.
bool prompt_address_number(std::int32_t& number) {
    const std::string entry =
        typed_at_prompt("Old Address: " + std::to_string(number) + ", Enter new address numbers: ", ADDRESS_ENTRY_LENGTH);
    if (entry.empty()) return false;
    const std::optional<std::int64_t> typed = read_leading_integer(entry);
    // The entry is read as 64 bits, so a ten-digit number too large for the field is still seen
    // whole and refused here. The lower bound is -INT32_MAX, which lets the sign be dropped below
    // within 32 bits: -12 is stored as 12.
    if (!typed || *typed < -INT32_MAX || *typed > INT32_MAX) {
        show_message_wait(NOT_A_VALID_NUMBER);
        return false;
    }
    number = static_cast<std::int32_t>(*typed < 0 ? -*typed : *typed);
    return true;
}

bool prompt_direction(std::array<char, DIRECTION_WIDTH>& direction) {
    std::string typed = typed_at_prompt("Enter N,S,E,W,NE,NW,SE,SW (or ESC to exit): ", DIRECTION_ENTRY_LENGTH);
    // Upper case is applied before the blanks go, so " n" is stored as "N".
    std::ranges::transform(typed, typed.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return store_typed_text(direction, std::move(typed));
}

bool prompt_zip(std::array<char, ZIP_WIDTH>& zip) {
    const std::string old_zip = field(zip);
    const std::string prompt = old_zip == NO_TEXT ? "Old Zip (none)  Enter new zip code: "
                                                  : "Old Zip: " + old_zip + "  Enter new zip code: ";
    return store_typed_text(zip, typed_at_prompt(prompt, ZIP_ENTRY_LENGTH));
}

void edit_address(StreetNumber number) {
    const PopupLevel level;
    for (;;) {
        (void)fetch_address(number);
        // The prompts work on this copy, which reaches the file only through write_address at the
        // end of the pass.
        AddressRecord address = current_address;
        const KeyCode choice = upper_case_key(popup_menu({" --- Edit Address ---"}, address_items(address)));
        if (choice == KEY_ESC) return;
        popup_menu_close();
        // A case that ends in continue shows the menu again without writing; one that ends in
        // break goes on to the write. That write happens even if the prompt stored nothing, and
        // then puts the record back as it was read.
        switch (choice) {
        case 'D': display_address_sides(number); continue;
        case KEY_F1:
            show_help_topic(HelpTopic::street_editor);
            restore_screen();
            continue;
        case '1': (void)prompt_address_number(address.left_a); break;
        case '2': (void)prompt_address_number(address.left_b); break;
        case '3': (void)prompt_direction(address.left_direction); break;
        case '4': (void)prompt_zip(address.left_zip); break;
        case '5': (void)prompt_address_number(address.right_a); break;
        case '6': (void)prompt_address_number(address.right_b); break;
        case '7': (void)prompt_direction(address.right_direction); break;
        case '8': (void)prompt_zip(address.right_zip); break;
        default: continue;
        }
        if (!write_address(number, address)) return;
    }
}
