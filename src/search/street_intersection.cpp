/*
 * Looks for a point that is an end of both a segment of one name and a segment of another, by
 * coordinates alone. intersect_street_names walks the first name and fills a batch; each full
 * batch, and what remains at the end, goes to meeting_in_batch, which walks the second name from
 * its start. The first meeting found ends the search and goes to show_meeting. Both walks use the
 * shared current_street, so the ends are copied out of it and each walk goes on from the street
 * index it holds.
 */
#include "search/street_intersection.h"

#include <array>
#include <optional>
#include <string>

#include "common/base/geometry.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/lines.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/name_search.h"
#include "mapdata/record_windows.h"
#include "search/street_name_search.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

constexpr ScreenCoord MARK_HALF_SIZE = 10;

// A segment of the first name.
struct IntersectionCandidate {
    std::int32_t street = 0;  // index in its area
    AreaNumber area = AreaNumber::A;
    Point a;
    Point b;
};

// The first name's segments being gathered: at most INTERSECTION_BATCH_SIZE, and the box around their ends.
struct IntersectionBatch {
    std::array<IntersectionCandidate, INTERSECTION_BATCH_SIZE> candidates{};
    std::size_t count = 0;
    // The first candidate of a batch sets it to its own two ends; each later one grows it with ordered corners.
    // An empty batch keeps the box of the one before.
    Box box{};

    // There is no bounds check here: the caller has to test full() after each add and set count
    // back to 0 before the next one. That reset also makes the next candidate start a new box, as
    // the box is set afresh only at count 0.
    void add(const IntersectionCandidate& candidate) {
        if (count == 0) {
            box = {candidate.a.x, candidate.a.y, candidate.b.x, candidate.b.y};
        } else {
            extend_box(candidate.a, box);
            extend_box(candidate.b, box);
        }
        candidates[count++] = candidate;
    }
    [[nodiscard]] bool full() const { return count == candidates.size(); }
};

struct Meeting {
    Point point;
    IntersectionCandidate candidate;
    std::int32_t second_street = 0;
};

// The first street of the second name, in its walk over the batch's box grown by one unit, that shares an end
// with a candidate, and the first candidate that it meets.
std::optional<Meeting> meeting_in_batch(const IntersectionBatch& batch, StreetNameInArea second,
                                        const StreetTypeSwitches& shown_types) {
    const Box& box = batch.box;
    // The extra unit gives even a flat box some width: a vertical segment from (100, 200) to (100,
    // 300) is searched as (99, 199) to (101, 301), so its ends lie inside the window and not on
    // its edge.
    const StreetWalkView window{{static_cast<std::int16_t>(box.x1 - 1), static_cast<std::int16_t>(box.y1 - 1),
                                 static_cast<std::int16_t>(box.x2 + 1), static_cast<std::int16_t>(box.y2 + 1)},
                                shown_types};
    NameSearchState state = NameSearchState::First;
    // Index -1 together with state First starts the walk; each later call continues from the
    // street before it, and a negative index ends it.
    for (std::int32_t street = next_street_with_name_in_view(second.number, -1, second.area, state, window);
         street >= 0; street = next_street_with_name_in_view(second.number, street, second.area, state, window)) {
        if (!fetch_street_in_area(street, second.area) || current_street->deleted()) continue;
        const auto [c, d] = current_street->ends();
        // The segment's own ends are tested against the window, which spares the comparison with
        // up to 98 candidates for one that does not cross it.
        if (!segment_crosses_box_args(window.window, c, d)) continue;
        for (std::size_t index = 0; index < batch.count; ++index) {
            const IntersectionCandidate& candidate = batch.candidates[index];
            if (const std::optional<Point> shared = shared_end_point(candidate.a, candidate.b, c, d))
                return Meeting{*shared, candidate, street};
        }
    }
    return std::nullopt;
}

// Leaves current_street on the street read. A street or name that cannot be read gives an empty
// text, so the notice shows [] for it.
std::string name_of_street(std::int32_t street, AreaNumber area) {
    read_street_direct(street, area);
    if (!current_street || !fetch_name(current_street->name_number, area)) return {};
    return current_name;
}

// The cursor at the point, in a view centred there when it lay outside the view; the point marked, and the
// two names told.
void show_meeting(const Meeting& meeting, AreaNumber second_area) {
    map_cursor = meeting.point;
    if (!point_in_view(map_cursor)) {
        [[maybe_unused]] const bool within_map = center_view_at_cursor();
        redraw_map();
    }
    // Taken only after a possible recentring, because the same map point then has another place on
    // the screen.
    const ScreenPoint at = map_to_screen(map_cursor);
    // The mark reaches 10 to each side: a meeting at screen point (300, 200) is crossed and framed
    // from (290, 190) to (310, 210).
    const ScreenCoord x1 = at.x - MARK_HALF_SIZE, y1 = at.y - MARK_HALF_SIZE;
    const ScreenCoord x2 = at.x + MARK_HALF_SIZE, y2 = at.y + MARK_HALF_SIZE;
    erase_rect_margin(x1, y1, x2, y2, 0);
    draw_line(x1, y1, x2, y2, color_pink, Clip::to_map);
    draw_line(x1, y2, x2, y1, color_pink, Clip::to_map);
    draw_clipped_frame(x1, y1, x2, y2, color_yellow);
    // Each call returns its own string, so the second lookup, which overwrites current_name,
    // leaves the first name intact.
    const std::string first_name = name_of_street(meeting.candidate.street, meeting.candidate.area);
    const std::string second_name = name_of_street(meeting.second_street, second_area);
    (void)show_message_wait("Intersect: [" + first_name + "] [" + second_name + "]  ");
    restore_screen();
}

}  // namespace

IntersectionEnd intersect_street_names(StreetNameInArea first, StreetNameInArea second) {
    // Number and area are both compared, so equal numbers in two different areas count as two
    // names and are searched.
    if (first == second) {
        (void)show_message_wait(NAMES_MUST_DIFFER);
        return IntersectionEnd::same_name;
    }
    show_prompt_line("Street Intersection - One moment please...  <ESC to exit> ");
    // Taken once, so that the walks over both names go by the same street types.
    const StreetTypeSwitches shown_types = street_walk_view().shown_types;
    IntersectionBatch batch;
    const auto test_batch = [&] {
        const std::optional<Meeting> meeting = meeting_in_batch(batch, second, shown_types);
        if (meeting) show_meeting(*meeting, second.area);
        return meeting.has_value();
    };
    NameSearchState state = NameSearchState::First;
    for (std::int32_t street = next_street_with_name_all(first.number, -1, first.area, state, shown_types);
         street >= 0; street = next_street_with_name_all(first.number, street, first.area, state, shown_types)) {
        if (!fetch_street_in_area(street, first.area) || current_street->deleted()) continue;
        const auto [a, b] = current_street->ends();
        // ESC is looked for once per usable segment of the first name; the walk over the second
        // name inside a batch does not look for it.
        if (check_key() == KEY_ESC) return IntersectionEnd::stopped;
        batch.add({street, first.area, a, b});
        // With 200 usable segments and no meeting, batches of 98 and 98 are tested here and the
        // last 4 after the loop.
        if (!batch.full()) continue;
        if (test_batch()) return IntersectionEnd::shown;
        batch.count = 0;
    }
    // A last batch of one segment still has its box in the order of that segment's ends, and the
    // window needs ordered corners. If the last batch is empty, the old box is walked once more,
    // but with no candidates nothing can meet.
    normalize_box(batch.box);
    if (test_batch()) return IntersectionEnd::shown;
    (void)show_message_wait(INTERSECTION_NOT_FOUND);
    return IntersectionEnd::not_found;
}

void intersection_search() {
    const StreetNameSearchResult first = street_name_search(StreetNameSearchMode::choose_only);
    if (first.end != StreetNameSearchEnd::chosen) return;
    const StreetNameSearchResult second = street_name_search(StreetNameSearchMode::choose_only);
    if (second.end != StreetNameSearchEnd::chosen) return;
    (void)intersect_street_names({first.name_number, first.area}, {second.name_number, second.area});
}
