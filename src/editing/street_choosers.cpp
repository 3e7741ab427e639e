/*
 * Turns a key into a street number, a type or a grade code. The street chooser walks a list
 * gathered from streets_near_cursor, drawing one candidate at a time and clearing it before the
 * next; the type and grade choosers compute the code from the key of the menu line. An empty
 * optional means that nothing was chosen, and callers must test for it.
 */
#include "editing/street_choosers.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/screen_save.h"
#include "mapdata/record_windows.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/settings.h"
#include "search/nearest.h"
#include "view/map_rendering.h"

namespace {

// Must match the number of grade lines in GRADE_ITEMS, as it sets the last key accepted, 'P'.
constexpr int GRADE_CODES = 16;

std::string street_type_name(int type) {
    // A type outside the table gives an empty name instead of an index past the settings array.
    if (type < 0 || type >= STREET_TYPE_COUNT) return {};
    return settings.street_type_names[static_cast<std::size_t>(type)];
}

std::string select_one_bar(int position, const std::string& name, int type) {
    std::string bar = "Select one: " + std::to_string(position) + ". " + name + " (" + street_type_name(type) +
                      ") |Select |Continue |ESC";
    if (bar.size() > MESSAGE_LINE_LENGTH) bar.resize(MESSAGE_LINE_LENGTH);
    return bar;
}

// The hot key of the type's line: 1 to 9, A to F, 0.
char street_type_key(int type) {
    // select_street_type reverses this mapping, so the two must agree: type 12 becomes 'C' here
    // and 'C' becomes 12 there.
    if (type == 0) return '0';
    return static_cast<char>(type < 10 ? '0' + type : 'A' + type - 10);
}

std::vector<std::string> street_type_items() {
    std::vector<std::string> items;
    const auto add = [&](int type) {
        char line[128];
        std::snprintf(line, sizeof line, "%c. %13s", street_type_key(type), street_type_name(type).c_str());
        items.emplace_back(line);
    };
    for (int type = 1; type < STREET_TYPE_COUNT; ++type) add(type);
    add(0);
    items.emplace_back("ESC");
    return items;
}

// The place of a line is its grade code and five times the code its percentage: "D" is code 3,
// 15%.
const std::vector<std::string> GRADE_ITEMS = {"A.  0% (flat)", "B.  5%", "C. 10%", "D. 15%", "E. 20%", "F. 25%",
                                              "G. 30%",        "H. 35%", "I. 40%", "J. 45%", "K. 50%", "L. 55%",
                                              "M. 60%",        "N. 65%", "O. 70%", "P. 75%", "ESC"};

}  // namespace

std::optional<StreetNumber> choose_street_under_cursor() {
    restore_screen();
    std::vector<StreetNumber> streets;
    for (const StreetNumber number : streets_near_cursor) {
        // A negative number marks the end of the filled entries.
        if (number.value < 0) break;
        streets.push_back(number);
    }
    if (streets.empty()) return std::nullopt;
    if (streets.size() == 1) return streets.front();
    // Counts failed reads since the last good one. When a whole round has failed the chooser gives
    // up; without this the loop would never end on a list with no readable street.
    std::size_t unreadable_in_a_row = 0;
    for (std::size_t entry = 0;; entry = (entry + 1) % streets.size()) {
        const StreetNumber number = streets[entry];
        if (!fetch_street(number)) {
            if (++unreadable_in_a_row == streets.size()) return std::nullopt;
            continue;
        }
        unreadable_in_a_row = 0;
        // Copied before the name is fetched, so the drawing and the type in the bar do not depend
        // on what current_street holds afterwards.
        const StreetRecord street = *current_street;
        (void)fetch_street_name(number);
        draw_thick_segment(street.end_a(), street.end_b());
        const KeyCode key = command_prompt(
            BarChoice::any_key, select_one_bar(static_cast<int>(entry) + 1, current_name, street.street_type()));
        // The thick segment is cleared whatever the key; a key other than S or ESC then moves on
        // to the next street.
        restore_screen();
        if (key == 'S') return number;
        if (key == KEY_ESC) return std::nullopt;
    }
}

std::optional<int> select_street_type() {
    const PopupLevel level;
    const KeyCode key = upper_case_key(popup_menu({" --- Street Type Select ---"}, street_type_items()));
    if (key == KEY_ESC) return std::nullopt;
    popup_menu_close();
    // A key outside both ranges closes the menu and chooses nothing, as ESC does.
    if (key >= '0' && key <= '9') return key - '0';
    if (key >= 'A' && key <= 'F') return key - 'A' + 10;
    return std::nullopt;
}

std::optional<int> select_road_grade() {
    const PopupLevel level;
    const KeyCode key = upper_case_key(popup_menu({"--- Select Road Grade ---"}, GRADE_ITEMS));
    if (key == KEY_ESC) return std::nullopt;
    popup_menu_close();
    if (key >= 'A' && key < 'A' + GRADE_CODES) return key - 'A';
    return std::nullopt;
}
