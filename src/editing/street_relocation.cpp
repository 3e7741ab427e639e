/*
 * Moves one end of one or several streets to the cursor. relocate_streets_under_cursor decides
 * which end of each street stays, relocate_streets runs the cursor loop with a line from each kept
 * end, and ^S writes the moving ends at map_cursor. The front part of an area's records is kept in
 * order of their smallest y, and a moved street may break that order. After the writes, the sorted
 * part is therefore cut back to end before the first moved record that no longer fits.
 */
#include "editing/street_relocation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/street_choosers.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "search/move_cursor.h"
#include "search/nearest.h"
#include "search/street_search_menu.h"
#include "view/cursor_loop.h"
#include "view/cursor_loop_commands.h"
#include "view/cursor_pick_loop.h"
#include "view/map_rendering.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

constexpr std::string_view RELOCATE_CHOICE_BAR = "Relocate: |One street |Group of streets |ESC";
constexpr std::string_view RELOCATE_BAR =
    "Relocate: |^Save |View |Join |Zoom |Street |Place |Move |F1-Help |ESC  ";
constexpr double END_BOX_PART = 0.01;

void show_relocate_bar(KeyCode highlighted) {
    menu_bar_parse(RELOCATE_BAR);
    menu_bar_highlight_key(highlighted);
    menu_bar_draw();
}

void show_fresh_relocate_bar() {
    menu_bar_parse(RELOCATE_BAR);
    command_bar.item = 1;
    menu_bar_draw();
}

// The box around the cursor inside which an end is the one that follows the cursor.
Box end_box_around_cursor() {
    const Box& view = map_view.window;
    // One hundredth of the view on each side of the cursor: a view 5000 units wide gives 50. Under
    // 100 units the product is cut to 0, and the lower limit of 1 keeps the box from shrinking to
    // a point.
    const int half_width = std::max(1, static_cast<int>(END_BOX_PART * (view.x2 - view.x1)));
    const int half_height = std::max(1, static_cast<int>(END_BOX_PART * (view.y2 - view.y1) * map_aspect));
    return {static_cast<std::int16_t>(map_cursor.x - half_width), static_cast<std::int16_t>(map_cursor.y - half_height),
            static_cast<std::int16_t>(map_cursor.x + half_width), static_cast<std::int16_t>(map_cursor.y + half_height)};
}

bool inside(const Box& box, Point point) {
    // The borders belong to the box, so an end exactly half_width away still counts as inside.
    return point.x >= box.x1 && point.x <= box.x2 && point.y >= box.y1 && point.y <= box.y2;
}

// The street with the end that does not stay at the point.
StreetRecord street_moved_to(StreetRecord street, Point kept_end, Point to) {
    // The kept end is recognised by its coordinates: if it is end A, end B moves, otherwise end A
    // does. Fields other than the coordinates stay as they are.
    if (street.end_a() == kept_end) {
        street.xb = to.x;
        street.yb = to.y;
    } else {
        street.xa = to.x;
        street.ya = to.y;
    }
    return street;
}

// Tells whether a record may stay in the sorted part: its y span must be under the limit and its
// smallest y must lie between those of its neighbours, equal values allowed. Between neighbours at
// 100 and 140, a street at 120 fits and one at 150 does not. A record that cannot be read counts
// as not fitting.
bool street_fits_sorted_part(AreaNumber area, std::int32_t index, std::int32_t sorted) {
    read_street_direct(index, area);
    if (!current_street) return false;
    if (current_street->y_span() >= SORTED_SPAN_LIMIT) return false;
    const int key = current_street->min_y();
    if (index > 0) {
        const std::optional<std::int16_t> before = street_min_y(index - 1, area);
        if (!before || *before > key) return false;
    }
    // The last sorted record has no upper neighbour to respect, since the record after it is
    // outside the sorted part.
    if (index + 1 < sorted) {
        const std::optional<std::int16_t> after = street_min_y(index + 1, area);
        if (!after || key > *after) return false;
    }
    return true;
}

// Lowers each area's sorted part in memory and in its header where a moved street no longer fits it.
void keep_sort_order_true(const std::vector<StreetNumber>& moved) {
    // Each area has its own header and sorted part, so the moved streets are sorted out by area
    // and areas without any are passed over.
    for (const AreaNumber area : ALL_AREAS) {
        std::vector<std::int32_t> indices;
        for (const StreetNumber number : moved) {
            const StreetLocation location = split_street_number(number);
            if (location.area == area) indices.push_back(location.index);
        }
        if (indices.empty()) continue;
        const std::int32_t sorted = sorted_part_after_moves(area, indices);
        AreaDescriptor& descriptor = area_descriptor(area);
        // The sorted part can shrink here but not grow; when it stays the same, the header is not
        // written.
        if (sorted >= descriptor.header.sort_max) continue;
        descriptor.header.sort_max = sorted;
        (void)write_street_header(area);
    }
    // Done even when no sorted part has changed.
    invalidate_street_cache();
}

enum class RelocationGoesOn : bool { no, yes };

// ^S: every street of the list gets its moving end at the cursor.
void save_moved_ends(const std::vector<StreetBeingMoved>& streets) {
    std::vector<StreetNumber> moved;
    bool failed = false;
    for (const StreetBeingMoved& entry : streets) {
        // A street that cannot be fetched is left where it is and the rest still move, while a
        // failed write stops the whole list.
        if (!fetch_street(entry.number)) continue;
        if (!write_street(entry.number, street_moved_to(*current_street, entry.kept_end, map_cursor))) {
            failed = true;
            break;
        }
        moved.push_back(entry.number);
    }
    // Runs after a failure too, because the streets written before it have already moved and may
    // break the order.
    keep_sort_order_true(moved);
    if (!failed) redraw_map();
}

RelocationGoesOn run_relocation_key(KeyCode key, const std::vector<StreetBeingMoved>& streets) {
    switch (key) {
    case KEY_CTRL_S: save_moved_ends(streets); return RelocationGoesOn::no;
    case KEY_ESC: clear_status_line(); return RelocationGoesOn::no;
    case 'J': snap_cursor_to_street_end(); break;
    case 'M':
        // When move_cursor reports true, the present screen becomes the saved one, so later
        // restores come back to it.
        if (move_cursor()) save_screen();
        break;
    case 'P':
        if (place_count == 0) say_no_places_in_memory();
        else if (pick_side_commands.find_place_by_name) pick_side_commands.find_place_by_name();
        break;
    case 'S':
        street_search_menu();
        restore_screen();
        break;
    case 'V':
        view_menu();
        show_relocate_bar(key);
        // The view may have changed in the menu, so the screen is saved anew; restoring the older
        // one would bring back the former view.
        save_screen();
        return RelocationGoesOn::yes;
    case 'Z': zoom_command(); break;
    case KEY_F1:
        show_help_topic(HelpTopic::street_editor);
        restore_screen();
        break;
    default: return RelocationGoesOn::yes;
    }
    show_relocate_bar(key);
    return RelocationGoesOn::yes;
}

}  // namespace

// Has to be called after the moved records are written, because it reads them and their neighbours
// back. It starts from the header's sort_max and takes the lowest moved index that no longer fits.
// With 1000 sorted records and 300, 700 and 1200 moved, if 300 fits and 700 does not, the result
// is 700; 1200 lies outside the sorted part and is not checked.
std::int32_t sorted_part_after_moves(AreaNumber area, const std::vector<std::int32_t>& moved) {
    const std::int32_t sorted = sorted_street_count(area);
    std::int32_t fitting = area_descriptor(area).header.sort_max;
    for (const std::int32_t index : moved)
        if (index >= 0 && index < sorted && !street_fits_sorted_part(area, index, sorted))
            fitting = std::min(fitting, index);
    return fitting;
}

void relocate_streets_under_cursor() {
    std::vector<StreetNumber> listed;
    for (const StreetNumber number : streets_near_cursor) {
        if (number.value < 0) break;
        listed.push_back(number);
    }
    if (listed.empty()) return;
    // With a single street there is nothing to choose, so the question is left out.
    if (listed.size() > 1) {
        const KeyCode choice = command_prompt(BarChoice::items_only, RELOCATE_CHOICE_BAR);
        if (choice == KEY_ESC) return;
        // Choosing the group needs no branch of its own, as the list already holds all the
        // streets.
        if (choice == 'O') {
            const std::optional<StreetNumber> chosen = choose_street_under_cursor();
            if (!chosen) return;
            listed = {*chosen};
        }
    }
    const Box box = end_box_around_cursor();
    restore_screen();
    std::vector<StreetBeingMoved> streets;
    for (const StreetNumber number : listed) {
        if (!fetch_street(number)) continue;
        const auto [a, b] = current_street->ends();
        // In a group, the end inside the box around the cursor moves and the other is kept. If end
        // A is not in the box, A is kept and B moves.
        Point kept = inside(box, a) ? b : a;
        // A street on its own needs no box: the end nearer the cursor moves. At distance 30 from A
        // and 80 from B, B is kept and A moves; at equal distances B is kept as well.
        if (listed.size() == 1) kept = point_distance(map_cursor, a) > point_distance(map_cursor, b) ? a : b;
        streets.push_back({number, kept});
    }
    relocate_streets(streets);
    restore_screen();
}

void relocate_streets(const std::vector<StreetBeingMoved>& streets) {
    show_fresh_relocate_bar();
    const CursorLoop loop{
        .figure = [&](Point at) {
            draw_map_cursor(at);
            // One line for each street shows where its moved end would lie if the user saved now.
            for (const StreetBeingMoved& street : streets)
                draw_map_line(street.kept_end, at, MapLineKind::dotted_inverting);
        },
        .show_bar_after_scroll = [] { menu_bar_draw(); },
    };
    for (;;) {
        // Letters are made upper case, so the key switch needs just one case for each.
        const KeyCode key = upper_case_key(cursor_loop_round(loop));
        if (run_relocation_key(key, streets) == RelocationGoesOn::no) return;
    }
}
