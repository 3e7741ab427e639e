/*
 * Lists the places near the global map cursor or, failing those, the streets, one command bar at a
 * time, and the key pressed at each bar decides whether the listing goes on. Both listings loop
 * over their own copy of a shared result list. For streets, a Listing value travels back from the
 * bar through the side and the street to the loop, so one key can end all three levels. The
 * address marker writes the cursor back, so the cursor is both input and output here.
 */
#include "search/identify.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/base/kept_value.h"
#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/map_symbols.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "search/nearest.h"
#include "search/street_data_sheet.h"
#include "view/map_rendering.h"
#include "view/place_text_page.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

constexpr KeyCode IDENTIFY_KEY = 'I';
constexpr KeyCode PLACE_TEXT_KEY = 'T';
constexpr KeyCode STREET_DATA_KEY = 'D';
constexpr std::size_t STREET_BAR_LENGTH = 79;
// Keeps the division defined for a segment of length 0.
constexpr double LENGTH_GUARD = 0.0000000001;

enum class Listing { goes_on, ends };

std::string place_bar(const PlaceRecord& place) {
    return "X,Y: " + std::to_string(place.x) + " " + std::to_string(place.y) + "  Type:" + place.type +
           "  Name: " + place.name + "    |Text |ESC ";
}

// Applied after the choices are appended, so the limit holds for the whole bar and a long name
// costs the end of it.
std::string cut_to_bar(std::string bar) {
    if (bar.size() > STREET_BAR_LENGTH) bar.resize(STREET_BAR_LENGTH);
    return bar;
}

// One side of an address record with its texts ready for display; the marker views a string
// literal, so copies of the struct stay valid.
struct AddressSide {
    std::string_view marker;  // the side word of the address marker
    std::int32_t number_a = 0;
    std::int32_t number_b = 0;
    std::string direction;  // "." when empty
    std::string zip;        // "." when none
};

template <std::size_t N> std::string field_text(const std::array<char, N>& field) { return address_text(field, N); }

std::array<AddressSide, 2> address_sides(const AddressRecord& address) {
    return {{{"LEFT", address.left_a, address.left_b, field_text(address.left_direction), field_text(address.left_zip)},
             {"RIGHT", address.right_a, address.right_b, field_text(address.right_direction),
              field_text(address.right_zip)}}};
}

void draw_street_highlight(const StreetRecord& street) {
    draw_thick_segment(street.end_a(), street.end_b());
    draw_oneway_arrow(street.end_a(), street.end_b(), street.traffic(), ArrowLength::any);
}

// The bar of a street or of one of its sides, and what its key does.
Listing answer_street_bar(StreetNumber number, std::string_view bar) {
    const KeyCode key = command_prompt(BarChoice::any_key, bar);
    // D ends the whole listing, not just this street.
    if (key == STREET_DATA_KEY) {
        show_street_data(number);
        return Listing::ends;
    }
    // Comes before the key is judged, so the highlight and label are removed after ESC too.
    restore_screen();
    return key == KEY_ESC ? Listing::ends : Listing::goes_on;
}

Listing show_street_without_numbers(StreetNumber number, const StreetRecord& street, const std::string& name,
                                    Point foot) {
    draw_street_highlight(street);
    const ScreenPoint at = map_to_screen(foot);
    draw_label_text(at.x, at.y, name, color_light_green);
    return answer_street_bar(number, cut_to_bar(" " + name + "     |Continue |Data"));
}

Listing show_address_side(StreetNumber number, const StreetRecord& street, const std::string& name, Point foot,
                          const AddressSide& side) {
    const std::int64_t house_number =
        house_number_at_foot(side.number_a, side.number_b, street.end_a(), street.end_b(), foot);
    // The "." of an empty direction is dropped but the blanks around it stay: number 12 on Main St
    // gives " 12  Main St".
    const std::string direction = side.direction == "." ? "" : side.direction;
    const std::string address = " " + std::to_string(house_number) + " " + direction + " " + name;
    std::string bar = " " + address + ",  " + (side.zip == "." ? "(none)" : side.zip);
    // A '|' marks off a choice in a bar, so those coming from the record's texts are blanked
    // before the real choices are added.
    std::ranges::replace(bar, '|', ' ');
    draw_street_highlight(street);
    const double view_height = map_view.window.y2 - map_view.window.y1;
    map_cursor = draw_address_marker(MarkerDrawing::draw, street.end_a(), street.end_b(), foot, side.marker, address,
                                     view_height);
    return answer_street_bar(number, cut_to_bar(bar + "     |Continue |Data |ESC to stop"));
}

Listing identify_street(StreetNumber number) {
    // A street that cannot be fetched is skipped without ending the listing.
    if (!fetch_street(number)) return Listing::goes_on;
    // The record, name and address are copied out of shared globals, so later fetches cannot
    // change them while the bars are shown.
    const StreetRecord street = *current_street;
    (void)fetch_street_name(number);
    const std::string name = current_name;
    (void)fetch_address(number);
    const AddressRecord address = current_address;
    // Taken once, before a marker moves the cursor, so both sides are numbered from the same
    // point. The next street is measured from wherever the last marker left the cursor.
    const Point foot = point_segment_distance(map_cursor, street.end_a(), street.end_b()).foot;

    const std::array<AddressSide, 2> sides = address_sides(address);
    // Without this case a street with 0 to 0 on both sides would pass through the loop below and
    // show nothing.
    if (std::ranges::none_of(sides, [](const AddressSide& side) { return side.number_a || side.number_b; }))
        return show_street_without_numbers(number, street, name, foot);
    for (const AddressSide& side : sides) {
        // Only 0 to 0 counts as unnumbered; a side from 0 to 98 is shown.
        if (side.number_a == 0 && side.number_b == 0) continue;
        if (show_address_side(number, street, name, foot, side) == Listing::ends) return Listing::ends;
    }
    return Listing::goes_on;
}

}  // namespace

void identify_under_cursor() {
    show_prompt_line("One moment please...");
    // Streets are searched only when no place was listed. ESC at a place still counts as listed,
    // so it brings up neither the streets nor the notice.
    if (!identify_places_at_cursor() && !identify_streets_at_cursor()) show_message_wait(NOTHING_UNDER_CURSOR);
    menu_bar_highlight_key(IDENTIFY_KEY);
}

bool identify_places_at_cursor() {
    const KeptValue text_color{map_text_color, color_light_green};
    (void)find_nearest_place();
    const std::array<std::int16_t, NEAR_LIST_SLOTS> places = places_near_cursor;
    bool listed = false;
    for (const std::int16_t place : places) {
        // A negative entry ends a list that does not fill all its slots.
        if (place < 0) break;
        listed = true;
        draw_place_name_at_cursor(place, color_light_green);
        const KeyCode key = command_prompt(BarChoice::any_key, place_bar(place_table[static_cast<std::size_t>(place)]));
        // The key that closes the text page is not looked at, so ESC there does not end the
        // listing; the next place follows.
        if (key == PLACE_TEXT_KEY) {
            show_place_text_and_restore(place);
            wait_any_key_line();
        }
        restore_screen();
        if (key == KEY_ESC) break;
    }
    return listed;
}

void draw_place_name_at_cursor(int place, int color) {
    const std::string& name = place_table[static_cast<std::size_t>(place)].name;
    const ScreenPoint at = map_to_screen(map_cursor);
    // Must precede the drawing, or it would clear the name itself.
    erase_text_background(at.x, at.y, name);
    const KeptValue text_color{map_text_color, color};
    (void)draw_map_text(at.x, at.y, name, 0.0, TextDrawing::draw, Clip::to_map);
}

bool identify_streets_at_cursor() {
    const KeptValue text_color{map_text_color, label_color_in_use(settings)};
    // From here on the result is true even if none of the collected streets can be fetched, so the
    // notice stays away.
    if (collect_streets_near_cursor(map_cursor, street_walk_view()) == 0) return false;
    const std::array<StreetNumber, NEAR_LIST_SLOTS> streets = streets_near_cursor;
    for (const StreetNumber number : streets) {
        if (number.value < 0) break;
        if (identify_street(number) == Listing::ends) break;
    }
    return true;
}

std::int64_t house_number_at_foot(std::int32_t number_a, std::int32_t number_b, Point end_a, Point end_b,
                                  Point foot) {
    const double length = point_distance(end_a, end_b);
    const double along = point_distance(end_a, foot);
    // As a double it keeps the subtraction below from overflowing 32 bits and the division from
    // dropping fractions.
    const double a = number_a;
    auto number = static_cast<std::int64_t>((number_b - a) / (length + LENGTH_GUARD) * along + a);
    // From 101 to 199, 60 along a length of 200 gives 130.4, cut to 130 and raised to the odd 131.
    // From 100 to 198 at end B, the guard leaves just under 198, cut to 197 and raised back to
    // 198. The test is against 0, not 1, because the remainder is -1 when numbers fall from A to
    // B.
    if ((number - number_a) % 2 != 0) ++number;
    return number;
}
