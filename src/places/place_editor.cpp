/*
 * Lets the user pick, change, move, delete and insert places, working directly on place_table and
 * place_count. A place is passed around as its table index, which holds only until a deletion
 * moves the later places down. Picking under the cursor goes through places_near_cursor, so a
 * search must run before the choice. Moving and inserting share one cursor loop that ends with a
 * saved point or with ESC. Changes made here set places_changed, and the picture is then either
 * redrawn from the table or restored from the saved screen.
 */
#include "places/place_editor.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/base/strings.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/screen_save.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "places/place_text_editor.h"
#include "search/identify.h"
#include "search/nearest.h"
#include "view/cursor_pick_loop.h"
#include "view/map_rendering.h"
#include "view/place_tokens.h"
#include "view/view_window.h"

namespace {

constexpr int COORDINATES_ENTRY_LENGTH = 20;
constexpr int TYPE_ENTRY_LENGTH = static_cast<int>(PLACE_TYPE_LENGTH);
constexpr int NAME_ENTRY_LENGTH = static_cast<int>(PLACE_NAME_LENGTH);

PlaceRecord& place_at(int index) { return place_table[static_cast<std::size_t>(index)]; }

// Only shortens: a text that already fits is not padded. The end is what goes, so the lead and the
// number stay.
std::string cut_to_message_line(std::string text) {
    text.resize(std::min(text.size(), MESSAGE_LINE_LENGTH));
    return text;
}

// "%d. %-s (%s) |Select |Continue |ESC" behind the lead, numbered from 1.
std::string place_choice_bar(std::string_view lead, int number, const PlaceRecord& place) {
    return cut_to_message_line(std::string(lead) + std::to_string(number) + ". " + place.name + " (" + place.type +
                               ") |Select |Continue |ESC");
}

// Both coordinates must be 0; a place at 0, 5 is not offered as lost.
bool lies_at_zero(const PlaceRecord& place) { return place.x == 0 && place.y == 0; }

void show_edit_name(int place_index) { draw_place_name_at_cursor(place_index, color_light_green); }

// The typed answer at the prompt; empty when left empty or with ESC.
std::string typed_at_prompt(std::string_view prompt, int max_length) {
    std::string typed;
    show_prompt_line(prompt);
    (void)input_line(typed, max_length);
    return typed;
}

// The small bar of one item; true when the user chose to change it.
bool change_chosen(const std::string& bar) { return command_prompt(BarChoice::any_key, bar) == 'C'; }

// The two coordinates of "x y" or "x,y" as "%lf %lf" reads them, each cut towards zero into 1 .. 32000.
std::optional<Point> typed_coordinates(std::string typed) {
    (void)replace_char(typed, ',', ' ');
    // The first scan moves this position on, so the second starts behind the first number. Text
    // after the second number is not looked at.
    std::size_t at = 0;
    const ScannedReal x = scan_decimal_real(typed, at);
    const ScannedReal y = scan_decimal_real(typed, at);
    if (x.outcome != ScanOutcome::number || y.outcome != ScanOutcome::number) return std::nullopt;
    // Cut before the range test: 32000.7 becomes 32000 and is taken, 0.9 becomes 0 and is refused.
    // The test must precede the casts below, since converting a double that does not fit into 16
    // bits is undefined.
    const double cut_x = std::trunc(x.value), cut_y = std::trunc(y.value);
    const auto in_range = [](double value) { return value >= MAP_COORD_MIN && value <= MAP_COORD_MAX; };
    if (!in_range(cut_x) || !in_range(cut_y)) return std::nullopt;
    return Point{static_cast<std::int16_t>(cut_x), static_cast<std::int16_t>(cut_y)};
}

// True when the place took new coordinates; false to go back to the edit bar.
bool change_place_coordinates(int place_index) {
    PlaceRecord& place = place_at(place_index);
    const std::string x = std::to_string(place.x), y = std::to_string(place.y);
    if (!change_chosen("Place Coordinates: " + x + " " + y + " |Change |ESC ")) return false;
    const std::string typed = typed_at_prompt("Old X,Y: " + x + ", " + y + "     Enter new X,Y: ", COORDINATES_ENTRY_LENGTH);
    if (typed.empty()) return false;
    const std::optional<Point> point = typed_coordinates(typed);
    if (!point) {
        (void)show_message_wait(NUMBERS_OUT_OF_RANGE);
        return false;
    }
    place.x = point->x;
    place.y = point->y;
    redraw_map();
    places_changed = true;
    return true;
}

bool change_place_type(int place_index) {
    PlaceRecord& place = place_at(place_index);
    if (!change_chosen("Place Type: " + place.type + "  |Change |ESC ")) return false;
    std::string typed = typed_at_prompt("Old Type: " + place.type + ",     Enter new Type: ", TYPE_ENTRY_LENGTH);
    // Blanks are removed before the test for empty, so an answer of blanks alone keeps the old
    // type.
    remove_blanks(typed);
    if (typed.empty()) return false;
    place.type = typed;
    places_changed = true;
    restore_screen();
    return true;
}

// Unlike a type, the name is stored as typed, with its blanks.
bool change_place_name(int place_index) {
    PlaceRecord& place = place_at(place_index);
    if (!change_chosen("Place Name: " + place.name + " |Change |ESC ")) return false;
    const std::string typed = typed_at_prompt("Old Name: " + place.name + ", New Name: ", NAME_ENTRY_LENGTH);
    if (typed.empty()) return false;
    place.name = typed;
    places_changed = true;
    restore_screen();
    return true;
}

// Every later place moves down one slot.
void remove_place(int place_index) {
    // With 5 places, removing index 1 moves 2, 3 and 4 to 1, 2 and 3, clears slot 4 and leaves 4
    // places. Removing the last one moves nothing. The index must be below place_count, and
    // indexes kept from before no longer fit the places behind the gap.
    for (int index = place_index; index + 1 < place_count; ++index) place_at(index) = std::move(place_at(index + 1));
    place_at(place_count - 1) = {};
    --place_count;
}

void delete_place_under_cursor() {
    const int nearest = find_nearest_place();
    if (nearest < 0) {
        (void)show_message_wait(NO_PLACE_UNDER_CURSOR);
    } else if (ask_yes_no(" Do you want to delete " + place_at(nearest).name + "? ")) {
        remove_place(nearest);
        places_changed = true;
        redraw_map();
    }
    restore_screen();
}

// Parses the bar, makes item 1 the current one and draws it, then records in current that the
// caller's own bar is showing.
void show_caller_bar(std::string_view bar, PickBar& current) {
    menu_bar_parse(bar);
    command_bar.item = 1;
    menu_bar_draw();
    current = PickBar::caller;
}

enum class PointChoice { saved, left };

// Rounds of the cursor loop under the bar until ^S saves the cursor's point or ESC leaves; F1 shows the topic.
PointChoice choose_point_to_save(std::string_view bar, HelpTopic topic) {
    PickBar current = PickBar::caller;
    show_caller_bar(bar, current);
    for (;;) {
        const KeyCode key = cursor_pick_loop(bar, current);
        if (key == KEY_CTRL_S) return PointChoice::saved;
        if (key == KEY_ESC) {
            clear_status_line();
            return PointChoice::left;
        }
        if (key == KEY_F1) {
            show_help_topic(topic);
            restore_screen();
            // The help topic has covered the screen, and the bar has to be drawn again over the
            // restored picture.
            show_caller_bar(bar, current);
        }
    }
}

PlaceToken default_place_token() {
    return {
        .symbol = default_token_symbol_in_use(settings),
        .filled = default_token_fill_in_use(settings),
        .color = default_token_color_in_use(settings),
        .size = default_token_size_in_use(settings),
    };
}

}  // namespace

// Gives the table index, not the number shown: if places 1 and 3 are lost they appear as 1 and 2,
// and S on the second returns 3.
std::optional<int> select_lost_place() {
    // Also keeps the endless loop below from spinning: with no lost place it would never get to a
    // prompt.
    if (std::ranges::none_of(places_in_use(), lies_at_zero)) {
        (void)show_message_wait(NO_LOST_PLACES);
        return std::nullopt;
    }
    for (;;) {
        int number = 0;
        // Any key but S and ESC goes on to the next lost place, and after the last the round
        // starts again with number 1.
        for (int index = 0; index < place_count; ++index) {
            const PlaceRecord& place = place_at(index);
            if (!lies_at_zero(place)) continue;
            const KeyCode key = command_prompt(BarChoice::any_key, place_choice_bar("Select a place: ", ++number, place));
            if (key == KEY_ESC || key == 'S') restore_screen();
            if (key == KEY_ESC) return std::nullopt;
            if (key == 'S') return index;
        }
    }
}

std::optional<int> choose_place_under_cursor() {
    restore_screen();
    std::vector<int> listed;
    // A negative entry ends the list. The indexes are whatever the last search left, so the search
    // has to come first.
    for (const std::int16_t place : places_near_cursor) {
        if (place < 0) break;
        listed.push_back(place);
    }
    if (listed.empty()) return std::nullopt;
    // A single candidate is taken without asking.
    if (listed.size() == 1) return listed.front();
    for (;;) {
        for (std::size_t n = 0; n < listed.size(); ++n) {
            const std::string bar =
                place_choice_bar("Select one place: ", static_cast<int>(n) + 1, place_at(listed[n]));
            const KeyCode key = command_prompt(BarChoice::any_key, bar);
            restore_screen();
            if (key == 'S') return listed[n];
            if (key == KEY_ESC) return std::nullopt;
        }
    }
}

// The search is run for the list it leaves in places_near_cursor, so its own result is not needed.
void edit_place_under_cursor() {
    (void)find_nearest_place();
    if (const std::optional<int> place = choose_place_under_cursor()) edit_place(*place);
}

// A change that was made ends the editor; one that was given up returns false and brings the bar
// back, as does editing the text. Delete ends it whatever the answer, because after a removal
// place_index may name another place or lie past the end. An index outside the table is ignored.
void edit_place(int place_index) {
    if (place_index < 0 || place_index >= place_count) return;
    show_edit_name(place_index);
    for (;;) {
        switch (command_prompt(BarChoice::items_only, EDIT_PLACE_BAR)) {
        case KEY_ESC: restore_screen(); return;
        case 'R':
            restore_screen();
            relocate_place(place_index);
            return;
        case '+':
            if (change_place_coordinates(place_index)) return;
            break;
        case '#':
            if (change_place_type(place_index)) return;
            break;
        case 'N':
            if (change_place_name(place_index)) return;
            break;
        case 'T': edit_place_text(place_index); break;
        case 'D': delete_place_under_cursor(); return;
        case KEY_F1:
            show_help_topic(HelpTopic::edit_selection);
            restore_screen();
            show_edit_name(place_index);
            break;
        default: break;
        }
    }
}

void relocate_place(int place_index) {
    if (place_index < 0 || place_index >= place_count) return;
    // ESC returns before the place is touched, so it keeps its old position.
    if (choose_point_to_save(RELOCATE_PLACE_BAR, HelpTopic::edit_selection) == PointChoice::left) return;
    PlaceRecord& place = place_at(place_index);
    place.x = map_cursor.x;
    place.y = map_cursor.y;
    redraw_map();
    places_changed = true;
}

// Nothing is added until type, name and point are all settled, so giving up at any step leaves the
// table unchanged. The capacity is tested first, before the user types anything.
void insert_place() {
    if (place_count >= PLACE_CAPACITY) {
        (void)show_message_wait(PLACE_MEMORY_FULL);
        return;
    }
    std::string type = typed_at_prompt(PLACE_TYPE_PROMPT, TYPE_ENTRY_LENGTH);
    remove_blanks(type);
    if (type.empty()) return;
    std::string name;
    show_prompt_line(PLACE_NAME_PROMPT);
    // The key is tested here, not the text: an empty name is accepted and only ESC gives up,
    // whereas an empty type ends the insertion.
    if (input_line(name, NAME_ENTRY_LENGTH) == KEY_ESC) {
        clear_status_line();
        return;
    }
    if (choose_point_to_save(INSERT_PLACE_BAR, HelpTopic::place_insertion) == PointChoice::left) return;
    if (!append_place(place_record(map_cursor, type, name))) return;
    // The new token is drawn over the restored picture and that is saved, so that a later
    // restore_screen still shows it without a redraw of the whole map.
    restore_screen();
    (void)draw_place_token(map_cursor, default_place_token());
    save_screen();
    clear_status_line();
    // The appended place is the last one in the table, hence place_count - 1.
    mark_place_drawn(place_count - 1);
    places_changed = true;
}
