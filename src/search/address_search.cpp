/*
 * Runs the house number search as a conversation on the screen. The prompts build a query, the
 * walk calls back with each street that fits, and that street goes through streets_near_cursor to
 * the display loop, whose answer decides whether the walk goes on. The list, the current records
 * and map_cursor are shared state: fetching a street replaces the current records, and placing a
 * house number moves the cursor. A street therefore has to be fetched before it is drawn, and the
 * cursor placed before the view is tested or the frame drawn.
 */
#include "search/address_search.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/base/decimal_numbers.h"
#include "common/base/strings.h"
#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/console/value_prompts.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/record_windows.h"
#include "search/address_parser.h"
#include "search/house_number_position.h"
#include "search/nearest.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

// Ten characters hold 2147483647, the largest number accepted, but also 9999999999, so the range
// still has to be tested after reading.
constexpr int HOUSE_NUMBER_ENTRY_LENGTH = 10;
constexpr int DIRECTION_ENTRY_LENGTH = 2;
constexpr int STREET_NAME_ENTRY_LENGTH = 30;
constexpr std::size_t STREET_NAME_KEPT_LENGTH = 29;
constexpr int ZIP_CODE_ENTRY_LENGTH = 5;
// The parser reads a name behind a house number; this one is dropped again.
constexpr std::string_view NAME_PARSED_BEHIND = " 100 ";

constexpr int NAMES_COUNTED_COLUMN = 60;
constexpr std::string_view ONE_MOMENT = "One moment please...";
constexpr ScreenCoord STREET_ERASE_MARGIN = 5;
constexpr ScreenCoord HOUSE_FRAME_HALF_SIZE = 15;

AddressWalkDialogue address_walk_dialogue_on_console() {
    return {
        .escape_pressed = [] { return check_key() == KEY_ESC; },
        .show_names_counted =
            [](std::int32_t names_counted) {
                char text[32];
                std::snprintf(text, sizeof text, "names:[%6ld]   ", static_cast<long>(names_counted));
                set_cursor_pos(MESSAGE_LINE_ROW, NAMES_COUNTED_COLUMN);
                draw_text_color(text, console_settings.text_color);
            },
        .show_matching_name = [](std::string_view name) { show_prompt_line(std::string(name) + "..."); },
    };
}

std::string entry_at_prompt(std::string_view prompt, int max_length) {
    std::string entry;
    show_prompt_line(prompt);
    input_line(entry, max_length);
    return entry;
}

// The typed number made positive; nothing when it is none or its size does not fit 32 bits.
std::optional<std::int32_t> house_number_of_entry(std::string_view entry) {
    // The lower limit is the negated maximum, because -2147483648 has no positive counterpart in
    // 32 bits. An entry of -12 becomes 12, and what llabs returns fits the cast.
    const std::optional<std::int64_t> number = read_leading_integer(entry);
    if (!number || *number < -std::numeric_limits<std::int32_t>::max() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(std::llabs(*number));
}

// The street, thick, over the map screen, after the box of its ends on the screen is cleared around it.
void draw_found_street(const StreetRecord& street) {
    const ScreenPoint a = map_to_screen(street.end_a()), b = map_to_screen(street.end_b());
    erase_rect_margin(a.x, a.y, b.x, b.y, STREET_ERASE_MARGIN);
    draw_thick_segment(street.end_a(), street.end_b());
}

std::string hit_bar(const AddressQuery& query, std::string_view street_name) {
    return " " + std::to_string(query.house_number) + " " + query.direction_prefix + " " + std::string(street_name) +
           ", " + query.zip_code + "   |Select |Continue";
}

// The street's records and name made current; the name as the bar shows it.
std::string fetch_hit(StreetNumber number) {
    [[maybe_unused]] const bool street = fetch_street(number);
    [[maybe_unused]] const bool name = fetch_street_name(number);
    [[maybe_unused]] const bool address = fetch_address(number);
    return current_name;
}

}  // namespace

// Prefix and zip left empty still keep their separators: number 12 with pattern MAIN R gives
// "Match not found. (12  MAIN R, )".
std::string match_not_found_text(const AddressQuery& query) {
    return "Match not found. (" + std::to_string(query.house_number) + " " + query.direction_prefix + " " +
           query.name_pattern + ", " + query.zip_code + ")";
}

std::optional<AddressQuery> read_address_input() {
    const std::string number_entry = entry_at_prompt(HOUSE_NUMBER_PROMPT, HOUSE_NUMBER_ENTRY_LENGTH);
    if (number_entry.empty()) return std::nullopt;
    const std::optional<std::int32_t> house_number = house_number_of_entry(number_entry);
    if (!house_number) {
        (void)show_message_wait(NOT_A_VALID_NUMBER);
        return std::nullopt;
    }
    AddressQuery query;
    query.house_number = *house_number;

    query.direction_prefix = entry_at_prompt(DIRECTION_PROMPT, DIRECTION_ENTRY_LENGTH);
    remove_blanks(query.direction_prefix);
    upper_case(query.direction_prefix);

    std::string name = entry_at_prompt(STREET_NAME_PROMPT, STREET_NAME_ENTRY_LENGTH);
    if (name.empty()) return std::nullopt;
    // The prompt takes one character more than is kept, so a name of 30 characters loses its last
    // one before it is parsed.
    name.resize(std::min(name.size(), STREET_NAME_KEPT_LENGTH));
    upper_case(name);
    // The parser gives nothing for a line without a number, hence the one put in front: MAIN ROAD
    // is parsed as 100 MAIN ROAD and yields MAIN R. Only the pattern is taken over, so the prefix
    // typed at its own prompt stands.
    const std::optional<ParsedAddress> parsed = parse_street_address(std::string(NAME_PARSED_BEHIND) + name);
    if (parsed) query.name_pattern = parsed->name_pattern;

    query.zip_code = entry_at_prompt(ZIP_CODE_PROMPT, ZIP_CODE_ENTRY_LENGTH);
    remove_blanks(query.zip_code);
    return query;
}

AddressSearchEnd address_search() {
    const std::optional<AddressQuery> query = read_address_input();
    if (!query) return AddressSearchEnd::cancelled;
    return find_address(AddressSearchMode::show_each_hit, *query);
}

AddressSearchEnd find_address(AddressSearchMode mode, const AddressQuery& query) {
    const AddressWalkDialogue dialogue = address_walk_dialogue_on_console();
    // The collecting visitor does not ask for a stop, so ESC is the one early end to translate
    // here. Finding no street also counts as searched; the caller has to look at the list.
    if (mode == AddressSearchMode::collect)
        return collect_address_streets(query, dialogue) == AddressWalkEnd::cancelled ? AddressSearchEnd::cancelled
                                                                                     : AddressSearchEnd::searched;
    // A negative first entry means no hit so far. Each hit overwrites it, so after a full walk it
    // is still negative only if the visitor was not called, and that decides whether the not-found
    // message appears.
    streets_near_cursor[0] = StreetNumber{-1};
    AddressSearchEnd shown = AddressSearchEnd::searched;
    // Each hit is made a list of one street, ended by -1, so that show_address_matches handles it
    // like any other list. Its answer is kept in shown, because the walk itself reports just that
    // it was stopped, not whether by a selection or by ESC.
    const AddressWalkEnd end = walk_address_hits(query, dialogue, [&](StreetNumber number) {
        streets_near_cursor[0] = number;
        streets_near_cursor[1] = StreetNumber{-1};
        shown = show_address_matches(query);
        restore_screen();
        if (shown != AddressSearchEnd::searched) return AfterAddressHit::stop;
        show_prompt_line(ONE_MOMENT);
        return AfterAddressHit::next_street;
    });
    if (end == AddressWalkEnd::cancelled) return AddressSearchEnd::cancelled;
    if (end == AddressWalkEnd::stopped) return shown;
    if (streets_near_cursor[0].value < 0) (void)show_message_wait(match_not_found_text(query));
    return AddressSearchEnd::searched;
}

AddressSearchEnd show_address_matches(const AddressQuery& query) {
    if (streets_near_cursor[0].value < 0) {
        (void)show_message_wait(match_not_found_text(query));
        return AddressSearchEnd::searched;
    }
    // The capacity is tested before the entry is read, so a full list does not lead to a read past
    // its last place. Otherwise the first negative number ends it.
    for (std::size_t listed = 0; listed < NEAR_LIST_CAPACITY && streets_near_cursor[listed].value >= 0; ++listed) {
        const StreetNumber number = streets_near_cursor[listed];
        std::string name = fetch_hit(number);
        (void)address_position(MarkerDrawing::draw, number, query.house_number);
        if (!point_in_view(map_cursor)) {
            (void)center_view_at_cursor();
            redraw_map();
            // Fetched again after the redraw, so that the name and the street drawn below do not
            // depend on whichever records the redraw left current.
            name = fetch_hit(number);
        }
        // The first address_position call was needed to set map_cursor for the view test, but it
        // drew its cross as well. The screen is put back before the final drawing, since an
        // inverting cross drawn twice on the same spot cancels itself.
        restore_screen();
        // The street comes before the cross and the frame, because clearing its box would wipe out
        // whatever already stood there.
        if (current_street) draw_found_street(*current_street);
        (void)address_position(MarkerDrawing::draw, number, query.house_number);
        const ScreenPoint at = map_to_screen(map_cursor);
        // The frame reaches 15 screen units each way from the house: one at x = 100 is framed from
        // 85 to 115.
        draw_clipped_frame(at.x - HOUSE_FRAME_HALF_SIZE, at.y - HOUSE_FRAME_HALF_SIZE, at.x + HOUSE_FRAME_HALF_SIZE,
                           at.y + HOUSE_FRAME_HALF_SIZE, color_yellow);
        const KeyCode key = command_prompt(BarChoice::items_only, hit_bar(query, name));
        // Selecting returns at once, leaving map_cursor at this house for the caller. Any key
        // other than S and ESC moves on to the next listed street.
        if (key == 'S') return AddressSearchEnd::selected;
        // Only a request to quit ends the bar with ESC: the search ends with it.
        if (key == KEY_ESC) return AddressSearchEnd::cancelled;
    }
    return AddressSearchEnd::searched;
}

bool address_position(MarkerDrawing drawing, StreetNumber street, std::int32_t house_number) {
    // Both fetches must succeed before current_street and current_address are used below; a
    // failure returns before map_cursor is touched.
    if (!fetch_street(street) || !fetch_address(street)) return false;
    const std::optional<HouseNumberPlace> place =
        place_house_number(current_street->end_a(), current_street->end_b(), current_address, house_number);
    if (!place) return false;
    const Box& view = map_view.window;
    // The cursor takes the point the marker routine returns, not place->point. The drawing mode is
    // handed on, so a caller can have the cursor placed without a cross.
    map_cursor = draw_address_marker(drawing, current_street->end_a(), current_street->end_b(), place->point,
                                     street_side_text(place->side), "", view.y2 - view.y1);
    return true;
}
