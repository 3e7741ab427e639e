/*
 * Repeats the elevation bar until a command reports ElevationGoesOn::no. A level belongs to one
 * end of a street: the one-point command writes one end of one record, the group command writes
 * ends lying on a shared node, and the line command leaves the writing to apply_edit_to_matching.
 * The first two fetch into the shared current_street, copy the record and write an edited copy.
 * The display command walks the shown streets and writes nothing.
 */
#include "editing/street_elevation.h"

#include <string>
#include <string_view>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/screen_save.h"
#include "editing/street_choosers.h"
#include "editing/street_edit_apply.h"
#include "mapdata/record_windows.h"
#include "search/nearest.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

constexpr std::string_view ELEVATION_BAR = "Edit elevation:  |One Point |Line |Group node |Display |F1-Help |ESC";
constexpr std::string_view LEVEL_BAR = "Enter elevation level (0-3): |0 |1 |2 |3 |ESC ";
constexpr std::string_view NO_STREETS_AT_LEVEL = "No streets were found at that elevation";

enum class ElevationGoesOn : bool { no, yes };

std::optional<int> ask_level() {
    const KeyCode key = command_prompt(BarChoice::items_only, LEVEL_BAR);
    // The digit characters are consecutive, so '2' - '0' gives 2; any other key, ESC included,
    // gives no level.
    if (key >= '0' && key <= '3') return key - '0';
    return std::nullopt;
}

void draw_street_thick(const StreetRecord& street) { draw_thick_segment(street.end_a(), street.end_b()); }

// The middle lies between the two ends, so it fits the 16-bit fields. The cast drops the fraction
// toward zero: 3 and 6 give 4, -3 and -6 give -4.
Point middle_of(Point a, Point b) {
    return {static_cast<std::int16_t>(a.x + 0.5 * (b.x - a.x)), static_cast<std::int16_t>(a.y + 0.5 * (b.y - a.y))};
}

ElevationGoesOn set_one_point() {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return ElevationGoesOn::yes;
    bool end_a_offered = true;
    for (;;) {
        // Fetched and copied anew in each round, because current_street is shared and the edited
        // record has to start from the street's present fields.
        if (!fetch_street(*chosen)) return ElevationGoesOn::no;
        const StreetRecord street = *current_street;
        restore_screen();
        draw_map_cursor(end_a_offered ? street.end_a() : street.end_b());
        draw_street_thick(street);
        const int level = end_a_offered ? street.level_a() : street.level_b();
        const KeyCode key = command_prompt(BarChoice::any_key, "Edit elevation: (level = " + std::to_string(level) +
                                                                   ")  |Select |Continue |ESC");
        if (key == KEY_ESC) return ElevationGoesOn::no;
        // Any key other than S and ESC turns to the other end, so repeated presses go back and
        // forth between A and B.
        if (key != 'S') {
            end_a_offered = !end_a_offered;
            continue;
        }
        const std::optional<int> new_level = ask_level();
        // Cancelling the level offers the same end again, as end_a_offered has not changed.
        if (!new_level) continue;
        const StreetRecord edited =
            end_a_offered ? street_with_level_a(street, *new_level) : street_with_level_b(street, *new_level);
        (void)write_street(*chosen, edited);
        return ElevationGoesOn::no;
    }
}

ElevationGoesOn set_line() {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return ElevationGoesOn::yes;
    const std::optional<int> level = ask_level();
    if (!level) return ElevationGoesOn::yes;
    (void)apply_edit_to_matching(*chosen, {StreetEditKind::elevation, *level, {}});
    return ElevationGoesOn::no;
}

ElevationGoesOn set_group_node() {
    // Clears earlier drawing first, since find_group_node draws its streets thick and they stay
    // visible while the level is asked.
    restore_screen();
    const std::optional<Point> node = find_group_node();
    const std::optional<int> level = ask_level();
    if (!level) return ElevationGoesOn::yes;
    if (!node) return ElevationGoesOn::no;
    for (const StreetNumber number : streets_near_cursor) {
        if (number.value < 0) break;
        // A record that cannot be fetched is passed over, whereas a failed write below ends the
        // loop; ends written before that keep their new level.
        if (!fetch_street(number)) continue;
        const StreetRecord street = *current_street;
        std::optional<StreetRecord> edited;
        // Ends are matched by exact coordinates. A street that does not touch the node leaves
        // edited empty and is not written.
        if (street.end_a() == *node) edited = street_with_level_a(street, *level);
        else if (street.end_b() == *node) edited = street_with_level_b(street, *level);
        if (edited && !write_street(number, *edited)) break;
    }
    return ElevationGoesOn::no;
}

// The halves of the shown streets in the view whose ends lie at the level; false when there is none.
bool draw_ends_at_level(int level) {
    // Each street is split at its middle so that its two ends can be shown apart: with level 1 at
    // A and 0 at B, asking for level 1 draws the half from A to the middle. The callback returns
    // true in all cases, so the walk is not cut short.
    const StreetWalkView view = street_walk_view();
    bool drawn = false;
    (void)walk_shown_streets(view, [&](AreaNumber, std::int32_t) {
        const StreetRecord street = *current_street;
        const auto [a, b] = street.ends();
        // A street outside the window does not count as drawn, so the caller's message is about
        // the view and not the whole map.
        if (!segment_crosses_box_args(view.window, a, b)) return true;
        const Point middle = middle_of(a, b);
        if (street.level_a() == level) {
            draw_thick_segment(a, middle);
            drawn = true;
        }
        if (street.level_b() == level) {
            draw_thick_segment(middle, b);
            drawn = true;
        }
        return true;
    });
    return drawn;
}

void display_levels() {
    for (;;) {
        const std::optional<int> level = ask_level();
        if (!level) {
            restore_screen();
            return;
        }
        // Removes the halves drawn for the previous level, so that two levels are not mixed on the
        // map.
        restore_screen();
        if (!draw_ends_at_level(*level)) show_message_wait(NO_STREETS_AT_LEVEL);
    }
}

ElevationGoesOn run_elevation_key(KeyCode key) {
    switch (key) {
    case 'O': return set_one_point();
    case 'L': return set_line();
    case 'G': return set_group_node();
    case 'D': display_levels(); return ElevationGoesOn::yes;
    case KEY_F1: show_help_topic(HelpTopic::elevation_editor); return ElevationGoesOn::yes;
    case KEY_ESC: return ElevationGoesOn::no;
    default: return ElevationGoesOn::yes;
    }
}

}  // namespace

void edit_elevation() {
    if (streets_near_cursor[0].value < 0) return;
    for (;;) {
        // Takes off what the last command drew or the help text before the bar comes up again.
        restore_screen();
        if (run_elevation_key(command_prompt(BarChoice::any_key, ELEVATION_BAR)) == ElevationGoesOn::no) return;
    }
}

std::optional<Point> find_group_node() {
    if (streets_near_cursor[0].value < 0 || streets_near_cursor[1].value < 0) return std::nullopt;
    if (!fetch_street(streets_near_cursor[0])) return std::nullopt;
    // Kept as a copy because the fetches in the loop replace current_street.
    const StreetRecord first = *current_street;
    draw_street_thick(first);
    const Point node = point_distance(map_cursor, first.end_a()) < point_distance(map_cursor, first.end_b())
                           ? first.end_a()
                           : first.end_b();
    bool found = false;
    // The size bounds the loop as well as the negative number, so a completely filled list needs
    // no end mark.
    for (std::size_t entry = 1; entry < streets_near_cursor.size(); ++entry) {
        const StreetNumber number = streets_near_cursor[entry];
        if (number.value < 0) break;
        if (!fetch_street(number)) continue;
        const StreetRecord street = *current_street;
        if (street.end_a() != node && street.end_b() != node) continue;
        draw_street_thick(street);
        found = true;
    }
    if (!found) return std::nullopt;
    return node;
}
