/*
 * Decides which loaded street a leg between two points follows. find_street_between spans a box
 * over the points and find_streets_in_box walks the shown areas, marking each street that fits and
 * reporting none, one or several. Only the last case goes on to vote_among_marked, which looks for
 * the nearest street among those same marks. The walk borrows the view's computed bands and puts
 * them back before it returns.
 */
#include "routing/leg_street.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "routing/route_points.h"
#include "search/nearest.h"
#include "view/shown_streets.h"

namespace {

constexpr int MARGIN_SHIFT = 6;
constexpr int SMALLEST_MARGIN = 5;
constexpr double SAMPLE_STEP = 0.2;
constexpr int VOTING_SAMPLES = 5;
constexpr int FIRST_ROUTE_TYPE = 1;
constexpr int LAST_ROUTE_TYPE = 7;
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

// The accepted line slopes for a segment slope: open bounds, either side of the two (or, for a steep segment,
// outside the two).
struct SlopeSector {
    double low;
    double high;
    bool outside = false;  // the line's slope is above high or below low
};

// The bounds 0, 0.5, 1 and 2 and their negatives cut the slopes into eight sectors, and each
// result covers the segment's own sector and one neighbour on either side. Steep ones wrap through
// the vertical: a segment of slope 3 accepts lines above 1 or below -2, so -5 matches. The later
// tests rely on the earlier ones having taken every slope from 0 up.
SlopeSector sector_of(double s) {
    if (s >= 0 && s <= 0.5) return {-0.5, 1};
    if (s > 0.5 && s <= 1) return {0, 2};
    if (s > 1 && s <= 2) return {0.5, UNBOUNDED};
    if (s > 2) return {-2, 1, true};
    if (s >= -0.5) return {-1, 0.5};
    if (s >= -1) return {-2, 0};
    if (s >= -2) return {-UNBOUNDED, -0.5};
    return {-1, 2, true};
}

std::int16_t short_of(int value) { return static_cast<std::int16_t>(value); }

// The box of the two points, widened where it is narrow.
Box box_between(Point p, Point q) {
    // A view 6400 units high gives a margin of 100; one of 128 gives 2, which is raised to 5.
    const int margin = std::max(std::abs(map_view.window.y2 - map_view.window.y1) >> MARGIN_SHIFT, SMALLEST_MARGIN);
    Box box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    // The comma joins both assignments under the one condition. With margin 100 a box 40 wide
    // becomes 240 wide, while a box already 100 wide is left alone. The height is tested
    // separately, so a level leg still gets a box with some height.
    if (box.x2 - box.x1 < margin) box.x1 = short_of(box.x1 - margin), box.x2 = short_of(box.x2 + margin);
    if (box.y2 - box.y1 < margin) box.y1 = short_of(box.y1 - margin), box.y2 = short_of(box.y2 + margin);
    return box;
}

// The point of the line P-Q whose main coordinate is t.
Point point_on_line(Point p, Point q, bool main_is_x, int t) {
    const int main_p = main_is_x ? p.x : p.y, other_p = main_is_x ? p.y : p.x;
    const int main_difference = main_is_x ? q.x - p.x : q.y - p.y;
    const int other_difference = main_is_x ? q.y - p.y : q.x - p.x;
    // The main axis is the one with the larger difference and P and Q differ, so the divisor is
    // not zero. From (0, 0) to (10, 5), t = 4 gives 4 x 0.5 = 2 on the other axis.
    const double slope = static_cast<double>(other_difference) / main_difference;
    const auto other = static_cast<int>((t - main_p) * slope + other_p);
    return main_is_x ? Point{short_of(t), short_of(other)} : Point{short_of(other), short_of(t)};
}

StreetNumber vote_among_marked(Point p, Point q, const StreetMarks& marks) {
    const bool main_is_x = std::abs(q.x - p.x) >= std::abs(q.y - p.y);
    const int lo = main_is_x ? std::min(p.x, q.x) : std::min(p.y, q.y);
    const int hi = main_is_x ? std::max(p.x, q.x) : std::max(p.y, q.y);
    // At least 1, or the loop would stand still on a short leg. From 100 to 203 the step is 20 and
    // the samples lie at 100, 120, 140, 160 and 180; the cap of five keeps 200 out. From 100 to
    // 103 there are four samples.
    const int step = std::max(static_cast<int>((hi - lo) * SAMPLE_STEP), 1);
    const StreetWalkView view = street_walk_view();

    std::array<std::pair<StreetNumber, int>, VOTING_SAMPLES> votes{};
    int voted = 0;
    for (int t = lo; t <= hi && voted < VOTING_SAMPLES; t += step) {
        const std::optional<NearestStreet> nearest =
            find_nearest_street(point_on_line(p, q, main_is_x, t), view, StreetFilter::MarkedOnly, marks.bytes);
        const StreetNumber sampled = nearest ? nearest->number : OFF_ROAD;
        const auto begin = votes.begin(), end = votes.begin() + voted;
        const auto counted = std::find_if(begin, end, [&](const auto& vote) { return vote.first == sampled; });
        if (counted != end)
            ++counted->second;
        else
            votes[static_cast<std::size_t>(voted)] = {sampled, 1};
        // Counts samples, not streets, so a repeated street leaves an empty slot behind. Such a
        // slot cannot win, because the first slot has at least one vote and max_element takes the
        // first of equals. Samples A, B, B, A, A give A three votes to two.
        ++voted;
    }
    // The first street sampled among those with the most votes: the votes stand in the order of first sampling.
    const auto winner = std::max_element(votes.begin(), votes.begin() + voted,
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return winner == votes.begin() + voted ? OFF_ROAD : winner->first;
}

}  // namespace

double line_slope(Point a, Point b) {
    const int dx = b.x - a.x;
    // Avoids a division by zero. Swapping a and b gives the same slope in either case, since both
    // differences change sign.
    if (dx == 0) return VERTICAL_SLOPE;
    return static_cast<double>(b.y - a.y) / dx;
}

bool directions_match(Point segment_a, Point segment_b, Point line_a, Point line_b) {
    // The sector comes from the street segment, and the line between the points is tested against
    // it. The bounds are open: a level segment accepts a line of slope -0.4 but not -0.5.
    const SlopeSector sector = sector_of(line_slope(segment_a, segment_b));
    const double l = line_slope(line_a, line_b);
    if (sector.outside) return l > sector.high || l < sector.low;
    return l > sector.low && l < sector.high;
}

StreetsInBox find_streets_in_box(Box box, Point p, Point q, StreetMarks& marks) {
    normalize_box(box);
    std::ranges::fill(marks.bytes, 0);
    const StreetWalkView view = street_walk_view();
    const ComputedBands kept = computed_bands();
    // The walk below reads the bands set here. There is no return between this call and the
    // restoring one, and a new exit would have to restore them as well.
    compute_bands_for_y(view.window, box.y1, box.y2);
    StreetsInBox result;
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used() || !area_is_shown(area)) continue;
        for (std::int32_t index = next_street_in_computed_band(WALK_START, area, view.shown_types); index >= 0;
             index = next_street_in_computed_band(index, area, view.shown_types)) {
            const int type = current_street->street_type();
            if (type < FIRST_ROUTE_TYPE || type > LAST_ROUTE_TYPE) continue;
            auto [a, b] = current_street->ends();
            if (!segment_crosses_box(box, a, b) || !directions_match(a, b, p, q)) continue;
            const StreetNumber number = street_number(area, index);
            mark_street(marks, number);
            if (result.found == BoxCandidates::none)
                result = {BoxCandidates::one, number};
            else
                result.found = BoxCandidates::several;
        }
    }
    restore_computed_bands(kept);
    return result;
}

StreetNumber find_street_between(Point p, Point q) {
    // Equal points have no direction: the slope would count as vertical, and point_on_line would
    // divide by zero.
    if (p == q) return OFF_ROAD;
    StreetMarks marks = unmarked_streets_of_loaded_areas();
    const StreetsInBox candidates = find_streets_in_box(box_between(p, q), p, q, marks);
    if (candidates.found == BoxCandidates::none) return OFF_ROAD;
    if (candidates.found == BoxCandidates::one) return candidates.only;
    return vote_among_marked(p, q, marks);
}
