/*
 * Walks the place table once and tries to give each place with x or y below 1 a position from its
 * own text. The text is read from the place file and tried as a street address first; only a text
 * that yields no address is tried as latitude and longitude. A success writes the point into the
 * table and sets places_changed; nothing is written to the place file here. One set of counts is
 * passed by reference down to the step that places, and the totals are printed only when the walk
 * gets to the end of the table.
 */
#include "places/auto_place.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/screen_save.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "places/place_editor.h"
#include "places/place_position_text.h"
#include "platform/pc/quit_requests.h"
#include "search/address_search.h"
#include "search/nearest.h"
#include "search/projection_of_loaded_sets.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

constexpr std::string_view HEADING[] = {
    "*** Auto-Place ***",
    "This routine finds the map location for places with a valid",
    "street address or latitude/longitude coordinates.",
    "Read your owners manual for details.",
};
constexpr std::string_view SEPARATOR = "---";

struct AutoPlaceCounts {
    int searched = 0;
    int found = 0;
};

// Only a cancelled address search gives stopped; done also covers a place that was not found or
// whose text could not be read.
enum class PlaceSearch { done, stopped };

void show_heading() {
    reset_message_area();
    for (const std::string_view line : HEADING) print_message_line(line);
}

// The bar until S; false for ESC. F1 shows the topic and the heading again.
bool started_by_user() {
    for (;;) {
        const KeyCode key = command_prompt(BarChoice::items_only, AUTO_PLACE_BAR);
        if (key == 'S') return true;
        if (key == KEY_ESC) return false;
        if (key == KEY_F1) {
            show_help_topic(HelpTopic::auto_place);
            show_heading();
        }
    }
}

// Once a quit is requested the keyboard is no longer asked.
bool stop_asked() { return quit_requested() || check_key() == KEY_ESC; }

void take_position(PlaceRecord& place, Point point, AutoPlaceCounts& counts) {
    place.x = point.x;
    place.y = point.y;
    ++counts.found;
    places_changed = true;
}

// An address that is not found, or found more than once, leaves the place as it was and still
// returns done, so the walk goes on.
PlaceSearch place_by_address(PlaceRecord& place, const AddressQuery& address, AutoPlaceCounts& counts) {
    print_message_line(SEPARATOR);
    print_message_line("place name: [" + place.name + "] ");
    print_message_line("address:[" + std::to_string(address.house_number) + "], dir:[" + address.direction_prefix +
                       "], name:[" + address.name_pattern + "]");
    print_message_line("zip:[" + address.zip_code + "]");
    if (find_address(AddressSearchMode::collect, address) == AddressSearchEnd::cancelled) return PlaceSearch::stopped;
    const int hits = streets_near_cursor_count();
    // Two or more hits place nothing, since there is no ground to choose one. With exactly one,
    // address_position must succeed before map_cursor is read as the place's point.
    if (hits > 1) {
        print_message_line("More than one possible location.");
    } else if (hits == 1 && address_position(MarkerDrawing::cursor_only, streets_near_cursor[0], address.house_number)) {
        print_message_line("(Ok)");
        take_position(place, map_cursor, counts);
    } else {
        // A street that holds the number on a side that is never placed on gives no point either.
        print_message_line("Address not found. ");
    }
    return PlaceSearch::done;
}

// A missing projection and a position that cannot be converted end alike: point stays empty, the
// message is printed and the place is not counted as found.
void place_by_latlong(PlaceRecord& place, LatLong position, AutoPlaceCounts& counts) {
    print_message_line(SEPARATOR);
    print_message_line("place name: [" + place.name + "] ");
    const std::optional<ProjectionConstants> projection = projection_available();
    const std::optional<Point> point = projection ? latlong_to_xy(*projection, position) : std::nullopt;
    if (!point) {
        print_message_line("Lat/Long not found. ");
        return;
    }
    take_position(place, *point, counts);
    char text[96];
    std::snprintf(text, sizeof text, "Found lat/long = %f, %f", position.latitude, position.longitude);
    print_message_line(text);
}

// The address has precedence: when the text holds one, its result is final, and a latitude and
// longitude in the same text are not tried after a failure.
PlaceSearch place_one(int place_index, AutoPlaceCounts& counts) {
    const std::optional<std::vector<std::string>> text =
        read_place_text_lines(place_index, CANNOT_READ_PLACE_FILE_FOR_PLACING);
    if (!text) return PlaceSearch::done;
    PlaceRecord& place = place_table[static_cast<std::size_t>(place_index)];
    if (const std::optional<AddressQuery> address = place_address_of_text(*text))
        return place_by_address(place, *address, counts);
    if (const std::optional<LatLong> position = place_latlong_of_text(*text)) place_by_latlong(place, *position, counts);
    return PlaceSearch::done;
}

void print_totals(const AutoPlaceCounts& counts) {
    print_message_line(SEPARATOR);
    print_message_line("Complete.");
    print_message_line("Total places searched = " + std::to_string(counts.searched) + " ");
    print_message_line("Total places found = " + std::to_string(counts.found) + " ");
    print_message_line("Remaining lost places = " + std::to_string(counts.searched - counts.found) + " ");
}

}  // namespace

void auto_place(AutoPlaceRun run) {
    const bool interactive = run == AutoPlaceRun::from_editor;
    show_heading();
    if (interactive && !started_by_user()) {
        restore_screen();
        return;
    }
    AutoPlaceCounts counts;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<std::size_t>(index)];
        // One coordinate below 1 is enough to be searched: a place at 0, 500 is looked up, one at
        // 1, 500 is passed over. A second run therefore leaves alone what the first has placed.
        if (place.x >= 1 && place.y >= 1) continue;
        if (stop_asked()) {
            restore_screen();
            return;
        }
        // Counted before the text is read, so an unreadable text still shows up among the
        // remaining lost places: 7 searched and 4 found leave 3.
        ++counts.searched;
        if (place_one(index, counts) == PlaceSearch::stopped) {
            restore_screen();
            return;
        }
    }
    if (counts.searched == 0) {
        print_message_line(NO_LOST_PLACES);
        if (interactive) wait_any_key_line();
        restore_screen();
        return;
    }
    print_totals(counts);
    if (!interactive) return;
    wait_any_key_line();
    redraw_map();
}
