/*
 * Runs the Move Cursor menu in a loop until an entry moves the cursor or ends the command. Each
 * entry reports an EntryEnd, and move_cursor alone decides from it whether to ask again, leave or
 * go on to the view. The entries write map_cursor only after the whole input has been accepted, so
 * giving up or a refused value leaves the cursor where it was. The latitude and longitude entry
 * turns the present cursor into a position first, lets the user type a new one, and converts that
 * back with the same projection.
 */
#include "search/move_cursor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/base/geometry.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/value_prompts.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "search/degrees_minutes_seconds.h"
#include "search/map_projection.h"
#include "search/projection_of_loaded_sets.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> MOVE_CURSOR_TITLES = {" --- Move Cursor ---", "Used to adjust the map display."};
const std::vector<std::string> MOVE_CURSOR_ITEMS = {"X,Y   - go to given x,y coordinates",
                                                    "Lat/long. - go to given lat,long.", "F1-Help", "ESC "};
constexpr std::string_view LAT_LONG_BAR = "Enter Lat/Long: |1.decimal |2.deg:min:sec |ESC";
constexpr std::string_view NOT_AVAILABLE = "Latitude, Longitude information is not available.";
constexpr std::string_view OUT_OF_RANGE = "Coordinates are out of range.";
constexpr int XY_ENTRY_LENGTH = 30;
constexpr int DEGREES_ENTRY_LENGTH = 35;

// What an entry of the menu came to: the cursor was moved, the menu is shown again, or the command ends
// without a move.
enum class EntryEnd { moved, menu_again, ended };

// The cursor at typed map coordinates, two numbers separated by blanks or a comma; one not given counts as 0.
EntryEnd move_to_typed_xy() {
    show_prompt_line("Enter the X,Y Coordinates : ");
    std::string entry;
    // Leaving with another key and pressing Enter on an empty line both end the whole command, not
    // just this entry.
    if (input_line(entry, XY_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) {
        restore_screen();
        return EntryEnd::ended;
    }
    // After this only blanks separate the numbers: "1200,3400" is scanned as "1200 3400".
    std::replace(entry.begin(), entry.end(), ',', ' ');
    double coordinates[2] = {0, 0};
    // Declared outside the loop because both scans share it; the second number is looked for after
    // the first.
    std::size_t position = 0;
    for (double& coordinate : coordinates) {
        const ScannedReal scanned = scan_decimal_real(entry, position);
        // What is not a number leaves this coordinate and the next at 0. As map coordinates start
        // at 1, "500" alone gives y = 0 and is refused below.
        if (scanned.outcome != ScanOutcome::number) break;
        coordinate = scanned.value;
    }
    const auto [x, y] = coordinates;
    // Tested on the doubles, before the cast to 16 bits cuts off the fraction: 1200.9 becomes
    // 1200, while 0.9 is refused and not rounded up.
    const auto on_map = [](double value) { return value >= MAP_COORD_MIN && value <= MAP_COORD_MAX; };
    if (!on_map(x) || !on_map(y)) {
        (void)show_message_wait("The numbers are out of range.");
        return EntryEnd::ended;
    }
    map_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    return EntryEnd::moved;
}

// One angle typed as degrees, minutes and seconds; nothing when the entry was empty (or ESC).
std::optional<std::string> typed_degrees(std::string_view prompt) {
    show_prompt_line(prompt);
    std::string entry;
    if (input_line(entry, DEGREES_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) return std::nullopt;
    return entry;
}

// The position typed in the way the bar's choice asks for; nothing when the user gave up, or when a typed
// angle lies beyond the range of a double (then out_of_range is set).
std::optional<LatLong> typed_position(KeyCode choice, LatLong cursor_position, bool& out_of_range) {
    if (choice == '1') {
        // Both values hold the cursor's own position before the prompts. Giving up at the latitude
        // skips the longitude prompt.
        LatLong position = cursor_position;
        if (!ask_real_value(position.latitude, "the Latitude:") ||
            !ask_real_value(position.longitude, "the Longitude:"))
            return std::nullopt;
        return position;
    }
    const std::optional<std::string> latitude = typed_degrees("Enter Latitude (deg:min:sec):");
    if (!latitude) return std::nullopt;
    const std::optional<std::string> longitude = typed_degrees("Enter Longitude (deg:min:sec):");
    if (!longitude) return std::nullopt;
    // Both texts are read only after both were typed, so an unusable latitude is reported after
    // the longitude prompt.
    const std::optional<double> latitude_degrees = read_degrees_minutes_seconds(*latitude);
    const std::optional<double> longitude_degrees = read_degrees_minutes_seconds(*longitude);
    if (!latitude_degrees || !longitude_degrees) {
        // Giving up returns nothing as well; this flag lets the caller show a message for the one
        // and stay silent for the other.
        out_of_range = true;
        return std::nullopt;
    }
    return LatLong{*latitude_degrees, *longitude_degrees};
}

EntryEnd move_to_typed_position() {
    const std::optional<ProjectionConstants> projection = projection_available();
    // Empty without a projection and also when the cursor's latitude does not settle, so the one
    // test below covers both. Past it, projection is known to hold a value.
    const std::optional<LatLong> cursor_position =
        projection ? xy_to_latlong(*projection, map_cursor) : std::nullopt;
    if (!cursor_position) {
        (void)show_message_wait(NOT_AVAILABLE);
        return EntryEnd::menu_again;
    }
    const KeyCode choice = command_prompt(BarChoice::items_only, LAT_LONG_BAR);
    if (choice != '1' && choice != '2') return EntryEnd::menu_again;
    bool out_of_range = false;
    const std::optional<LatLong> position = typed_position(choice, *cursor_position, out_of_range);
    const std::optional<Point> point = position ? latlong_to_xy(*projection, *position) : std::nullopt;
    if (!point) {
        // A latitude of 95 is a position but gives no point, so the message appears; a user who
        // gave up has neither a position nor the flag and just sees the menu again.
        if (position || out_of_range) (void)show_message_wait(OUT_OF_RANGE);
        return EntryEnd::menu_again;
    }
    map_cursor = *point;
    return EntryEnd::moved;
}

}  // namespace

bool move_cursor() {
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = upper_case_key(popup_menu(MOVE_CURSOR_TITLES, MOVE_CURSOR_ITEMS));
        popup_menu_close();
        // Help and keys without an entry leave this as it is, which brings the menu back.
        EntryEnd end = EntryEnd::menu_again;
        switch (choice) {
        case KEY_ESC: return false;
        case KEY_F1:
            show_help_topic(HelpTopic::move_cursor);
            restore_screen();
            break;
        case 'X': case 'Y': end = move_to_typed_xy(); break;
        case 'L': end = move_to_typed_position(); break;
        default: break;
        }
        if (end == EntryEnd::ended) return false;
        // Leaves the loop, not the function, because the view may still have to follow the cursor.
        if (end == EntryEnd::moved) break;
    }
    // A cursor still inside the window needs no new view, so the map is not redrawn then.
    // Otherwise it is redrawn whatever the centring reports.
    if (point_outside_box(map_view.window, map_cursor) != BoxSide::inside) {
        [[maybe_unused]] const bool centred = center_view_at_cursor();
        redraw_map();
    }
    return true;
}
