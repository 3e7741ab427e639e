/*
 * Marks the segments that belong to one street by walking the shown streets and comparing each
 * with the start segment. select_whole_street supplies fresh marks, while mark_street_segments
 * adds to the marks it is given and clears none.
 */
#include "search/street_selection.h"

#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "mapdata/record_windows.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"

StreetSelection select_whole_street(StreetNumber start) {
    show_prompt_line("One moment please...     <ESC to end selection>");
    StreetSelection selection{unmarked_streets_of_loaded_areas()};
    selection.end = mark_street_segments(start, selection.marks);
    return selection;
}

MarkingEnd mark_street_segments(StreetNumber start, StreetMarks& marks) {
    // A start segment that cannot be read ends as marked, with no mark added.
    if (!fetch_street(start)) return MarkingEnd::marked;
    // Type and name number are copied because the walk moves current_street on to other segments.
    const int type = current_street->street_type();
    const std::int32_t name_number = current_street->name_number;
    const StreetWalkView view = street_walk_view();
    const bool ended = walk_shown_streets(view, [&](AreaNumber area, std::int32_t index) {
        const StreetNumber number = street_number(area, index);
        const auto [a, b] = current_street->ends();
        // Returning true passes on to the next street; only false, for ESC, ends the walk early.
        if (!same_street_area(number, start) || !segment_crosses_box_args(view.window, a, b)) return true;
        if (check_key() == KEY_ESC) return false;
        if (current_street->street_type() != type || current_street->name_number != name_number) return true;
        mark_street(marks, number);
        draw_thick_segment(a, b);
        return true;
    });
    return ended ? MarkingEnd::marked : MarkingEnd::stopped;
}
