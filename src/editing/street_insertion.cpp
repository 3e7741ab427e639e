/*
 * Collects a line of points on the map and appends it to one area as a chain of street records.
 * insert_street asks for the area, name, type and starting point, draw_inserted_street keeps the
 * points in memory, and save_inserted_street does the writing. Points are taken from the shared
 * map_cursor, which the cursor loop and the finding commands move. The saved screen serves as the
 * clean map: segments are drawn over it again after a change, so it has to be saved before drawing
 * starts.
 */
#include "editing/street_insertion.h"

#include <string>

#include "common/base/file_helpers.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/street_area_select.h"
#include "editing/street_choosers.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "search/identify.h"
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

void draw_inserted_segments(std::span<const Point> points, int type) {
    // Starts at 1 because a segment needs the point before it; with no point or one, nothing is
    // drawn. The name number 0 does no harm, as these records are for drawing and are not written.
    for (std::size_t k = 1; k < points.size(); ++k)
        (void)draw_street_segment(inserted_street_record(points[k - 1], points[k], 0, type), map_view.window,
                                  Clip::to_map);
}

void show_insert_bar(KeyCode highlighted) {
    menu_bar_parse(INSERT_STREET_BAR);
    menu_bar_highlight_key(highlighted);
    menu_bar_draw();
}

// The map as saved before the drawing began, with the segments so far over it.
void show_map_with_segments(std::span<const Point> points, int type) {
    restore_screen();
    draw_inserted_segments(points, type);
}

void add_point_at_cursor(std::vector<Point>& points, int type) {
    // With the limit of 99 points a street has at most 98 segments, one record each.
    if (points.size() >= INSERTED_STREET_MOST_POINTS) {
        (void)show_message_wait(MEMORY_FULL);
        return;
    }
    // A second point on the same spot would make a record of no length. Just the last point is
    // compared, so a line may return to an earlier point and close a loop.
    if (!points.empty() && points.back() == map_cursor) return;
    points.push_back(map_cursor);
    show_map_with_segments(points, type);
}

// With no point left there is nothing to take back.
void remove_last_point(std::vector<Point>& points, int type) {
    if (points.empty()) return;
    // The dropped segment is already on the screen, so the map is restored and the remaining
    // segments are drawn afresh.
    points.pop_back();
    show_map_with_segments(points, type);
}

// The commands that help to find the next point; each leaves the map as it found it, with the segments drawn
// again over it. False for a key that is none of them.
bool run_finding_command(KeyCode command, std::span<const Point> points, int type) {
    switch (command) {
    case 'I':
        identify_under_cursor();
        erase_last_text();
        break;
    // Returns at once, unlike the other commands, which go on to draw the segments again below.
    case 'J': snap_cursor_to_street_end(); return true;
    case 'M': (void)move_cursor(); break;
    case 'P':
        if (place_count == 0)
            say_no_places_in_memory();
        else if (pick_side_commands.find_place_by_name)
            pick_side_commands.find_place_by_name();
        restore_screen();
        break;
    case 'S':
        street_search_menu();
        restore_screen();
        break;
    case 'V': view_menu(); break;
    case 'Z': zoom_command(); break;
    case KEY_F1:
        show_help_topic(HelpTopic::street_insertion);
        restore_screen();
        break;
    default: return false;
    }
    draw_inserted_segments(points, type);
    return true;
}

}  // namespace

StreetRecord inserted_street_record(Point a, Point b, std::int32_t name_number, int type) {
    StreetRecord record;
    record.xa = a.x;
    record.ya = a.y;
    record.xb = b.x;
    record.yb = b.y;
    record.name_number = name_number;
    record.flags = pack_street_flags(type, 0, static_cast<int>(Traffic::TwoWay), 0, 0);
    return record;
}

std::optional<std::vector<Point>> draw_inserted_street(int type) {
    // The cursor position is the first point, so one INS at another place is enough for a street
    // that can be saved.
    std::vector<Point> points{map_cursor};
    show_insert_bar(KEY_NONE);
    for (;;) {
        const CursorLoop loop{[&](Point at) {
                                  draw_map_cursor(at);
                                  // DEL can remove even the starting point, and then there is no
                                  // last point to draw the rubber line from.
                                  if (!points.empty()) draw_map_line(points.back(), at, MapLineKind::dotted_inverting);
                              },
                              [&] {
                                  draw_inserted_segments(points, type);
                                  show_insert_bar(KEY_NONE);
                              }};
        const KeyCode key = upper_case_key(cursor_loop_round(loop));
        switch (key) {
        // No key means that there is nothing to act on, so the bar is left as it is. A handled key
        // instead reaches the end of the loop, where the bar is drawn with that key highlighted.
        case KEY_NONE: continue;
        case KEY_INS:
        case '0': add_point_at_cursor(points, type); break;
        case KEY_DEL:
        case '.':
        case KEY_BACKSPACE: remove_last_point(points, type); break;
        case KEY_CTRL_S:
            clear_status_line();
            // Two points make the first segment. With fewer, the message is shown and the drawing
            // goes on with the points kept.
            if (points.size() >= 2) return points;
            (void)show_message_wait(NOTHING_TO_SAVE);
            break;
        case KEY_ESC:
            restore_screen();
            clear_status_line();
            return std::nullopt;
        default:
            if (!run_finding_command(key, points, type)) continue;
            break;
        }
        show_insert_bar(key);
    }
}

std::int32_t save_inserted_street(AreaNumber area, std::string_view name, int type, std::span<const Point> points) {
    restore_screen();
    current_name = std::string(name);
    const std::int32_t name_number = append_name(name, area);
    // The header is read before its street count is used, so the new indices follow the count just
    // read. On failure no street record has been written and 0 is returned.
    if (name_number < 0 || !read_street_header(area)) return 0;
    StreetFileHeader& header = area_descriptor(area).header;
    // The first free index. With a count of 500 and three points, records 500 and 501 are written,
    // 500 links to 501, 501 ends the chain, and the count becomes 502.
    const std::int32_t first = header.street_max;
    std::int32_t counted = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const std::int32_t index = first + counted;
        const StreetRecord record = inserted_street_record(points[k - 1], points[k], name_number, type);
        (void)draw_street_segment(record, map_view.window, Clip::to_map);
        // The record ends its chain before the one before it links to it, so that a stop at any write leaves
        // every counted record's chain ended.
        if (!write_street_in_area(index, area, record) || !write_chain_link(index, area, END_OF_CHAIN)) break;
        // The first record has no predecessor in this street, so no link leads to it.
        if (k > 1 && !write_chain_link(index - 1, area, index)) break;
        // Counted before the name index is written: by now the record is stored and linked, so a
        // failure there stops the loop but still leaves this record in the count.
        ++counted;
        // Written again for each record with a growing range, so after a stop it still covers the
        // records indexed so far.
        if (!write_name_index(name_number, area, {first, index})) break;
    }
    if (counted > 0) {
        header.street_max = first + counted;
        // If the header cannot be written, the count in memory goes back to its old value and the
        // new records stay beyond it.
        if (!write_street_header(area)) header.street_max = first;
    }
    // Takes the map with the new segments as the saved screen, so that a later restore does not
    // wipe them.
    save_screen();
    return counted;
}

void insert_street() {
    std::optional<AreaNumber> area;
    {
        // The block ends the popup level before the screen is restored or the status line is
        // cleared.
        const PopupLevel level;
        area = select_street_area();
    }
    if (!area) {
        restore_screen();
        return;
    }
    clear_status_line();
    const AreaDescriptor& descriptor = area_descriptor(*area);
    if (!try_disk_has_room(descriptor.base_name, INSERTION_DISK_ROOM)) {
        (void)show_message_wait(NO_ROOM_FOR_STREETS);
        return;
    }
    if (descriptor.edit_protected) {
        (void)show_message_wait(EDIT_PROTECTED_NOTICE);
        return;
    }
    show_prompt_line("Enter the new street name: ");
    std::string name;
    (void)input_line(name, INSERTED_NAME_LENGTH);
    if (name.empty()) return;
    // This is the map that the drawing loop restores after each added or removed point.
    save_screen();
    const std::optional<int> type = select_street_type();
    if (!type) return;
    if (!select_point_prompt("Select a starting point:")) return;
    const std::optional<std::vector<Point>> points = draw_inserted_street(*type);
    // Leaving the drawing with ESC gives no points, so neither the name nor a record is written.
    if (points) (void)save_inserted_street(*area, name, *type, *points);
}
