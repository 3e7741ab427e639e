#include "view/name_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/geometry.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/labels.h"
#include "view/place_tokens.h"
#include "view/shown_streets.h"

namespace {

constexpr std::string_view STREET_NAMES_PROMPT = " Printing Street Names - One moment please        [ESC - stop]";
constexpr std::string_view PLACE_NAMES_PROMPT = " Printing Place Names - One moment please        [ESC - stop]";

constexpr int COVER_LIMIT = 25;
// Up to this slope the text runs beside the street, above or below it; steeper, it stands to its right or left.
constexpr double FLAT_SLOPE_LIMIT = 8.0;
// Steeper than this, a street's name starts at its upper end; otherwise at its left end.
constexpr double STEEP_STREET_SLOPE = 45.0;
// A street is too crowded to name when every candidate cell around its first end holds this many lit pixels.
constexpr int CROWDED_CELL_PIXELS = 4;
// A candidate may reach below the map area by this much.
constexpr int CANDIDATE_BOTTOM_MARGIN = 8;
constexpr ScreenPoint BESIDE_TOKEN{12, -4};
constexpr ScreenCoord TEXT_CELL_SIZE = 8;

constexpr int HIGHWAY = 1;
constexpr int MAJOR_STREET = 2;

using Candidates = std::array<ScreenPoint, 2>;

ScreenPoint offset(ScreenPoint at, ScreenCoord dx, ScreenCoord dy) { return {at.x + dx, at.y + dy}; }

Candidates flat_candidates(ScreenPoint at) { return {offset(at, 8, 2), offset(at, 8, -9)}; }
Candidates steep_candidates(ScreenPoint at) { return {offset(at, 4, 8), offset(at, -10, 8)}; }

bool candidate_counts(ScreenPoint point) {
    constexpr ScreenCoord lowest = std::numeric_limits<std::int16_t>::min();
    constexpr ScreenCoord highest = std::numeric_limits<std::int16_t>::max();
    if (point.x < lowest || point.x > highest || point.y < lowest || point.y > highest) return false;
    const Box area{static_cast<std::int16_t>(map_clip_x1), static_cast<std::int16_t>(map_clip_y1),
                   static_cast<std::int16_t>(map_clip_x2),
                   static_cast<std::int16_t>(map_clip_y2 + CANDIDATE_BOTTOM_MARGIN)};
    const Point candidate{static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)};
    return point_outside_box(area, candidate) == BoxSide::inside;
}

bool cells_overlap(ScreenPoint a, ScreenPoint b) {
    return std::abs(a.x - b.x) < TEXT_CELL_SIZE && std::abs(a.y - b.y) < TEXT_CELL_SIZE;
}

// Whether a character cell of the text would share a pixel with one of a live label.
bool overlaps_a_label(ScreenPoint at, std::string_view text, double slope) {
    const std::vector<ScreenPoint> cells = map_text_cells(at, text, slope, map_text_size);
    for (int i = 0; i < label_count; ++i) {
        const LabelEntry& label = label_table[static_cast<std::size_t>(i)];
        if (!label.live()) continue;
        const auto size = static_cast<TextSize>(std::clamp<int>(label.size, 0, 2));
        for (const ScreenPoint label_cell : map_text_cells({label.x, label.y}, label.text_view(), label.slope, size))
            for (const ScreenPoint cell : cells)
                if (cells_overlap(cell, label_cell)) return true;
    }
    return false;
}

int text_cover(ScreenPoint at, std::string_view text, double slope) {
    return draw_map_text(at.x, at.y, text, slope, TextDrawing::count, Clip::to_map);
}

// The candidate with the least cover, a tie going to the first; none when neither counts or the least cover
// is above the limit.
std::optional<ScreenPoint> least_covered_candidate(ScreenPoint at, std::string_view text, double slope) {
    const Candidates candidates = std::fabs(slope) < FLAT_SLOPE_LIMIT ? flat_candidates(at) : steep_candidates(at);
    std::optional<ScreenPoint> best;
    int best_cover = 0;
    for (const ScreenPoint candidate : candidates) {
        if (!candidate_counts(candidate) || overlaps_a_label(candidate, text, slope)) continue;
        const int cover = text_cover(candidate, text, slope);
        if (!best || cover < best_cover) best = candidate, best_cover = cover;
    }
    if (!best || best_cover > COVER_LIMIT) return std::nullopt;
    return best;
}

bool crowded_around(ScreenPoint end) {
    for (const Candidates& candidates : {flat_candidates(end), steep_candidates(end)})
        for (const ScreenPoint cell : candidates)
            if (count_cell_pixels(cell.x, cell.y) < CROWDED_CELL_PIXELS) return false;
    return true;
}

bool named_in_this_mode(int street_type) {
    if (street_names_mode_in_use(settings) != StreetNamesMode::major_streets) return true;
    return street_type == HIGHWAY || street_type == MAJOR_STREET;
}

// The name of the street of that number, current_street, at the first end of its part in the view; false
// when ESC ends the command.
bool name_street(StreetNumber number, StreetRecord street, const Box& window) {
    auto [a, b] = street.ends();
    if (!segment_crosses_box(window, a, b) || !named_in_this_mode(street.street_type())) return true;
    ScreenPoint from = map_to_screen(a), to = map_to_screen(b);
    if (crowded_around(from)) return true;

    const bool fetched = fetch_street_name(number);
    if (check_key() == KEY_ESC) return false;
    if (!fetched || label_exists(current_name)) return true;

    const double slope = street_slope(street.end_a(), street.end_b());
    const bool swap = std::fabs(slope) > STEEP_STREET_SLOPE ? from.y > to.y : from.x > to.x;
    if (swap) std::swap(from, to);
    map_text_color = street_type_color_in_use(settings, street.street_type());
    (void)place_map_label(from, current_name, slope, LabelPlacing::best_of_two);
    return true;
}

// The name of the place when its token is on the picture and in the view; false when ESC ends the command.
bool name_place(const PlaceRecord& place, PlaceNaming naming, int& written) {
    if (check_key() == KEY_ESC) return false;
    if (place.not_drawn || !point_in_view(place.point())) return true;
    const std::optional<int> setup = place_token_setup(place.type);
    if (!setup) return true;

    const bool beside = naming == PlaceNaming::beside_token;
    ScreenPoint at = map_to_screen(place.point());
    if (beside) at = offset(at, BESIDE_TOKEN.x, BESIDE_TOKEN.y);
    map_text_color = -place_token_of_setup(*setup).color;
    map_text_size = place_name_size_in_use(settings);
    if (place_map_label(at, place.name, 0.0, beside ? LabelPlacing::at_point : LabelPlacing::best_of_two)) ++written;
    return true;
}

}  // namespace

bool place_map_label(ScreenPoint at, std::string_view text, double asked_slope, LabelPlacing placing) {
    // The name is measured and drawn along the slope that its label keeps, so that a redraw of the labels puts
    // every character back on the same pixels.
    const double slope = static_cast<float>(asked_slope);
    if (placing == LabelPlacing::best_of_two) {
        const std::optional<ScreenPoint> best = least_covered_candidate(at, text, slope);
        if (!best) return false;
        at = *best;
    }
    draw_map_text(at.x, at.y, text, slope, TextDrawing::draw, Clip::to_map);
    (void)add_label(static_cast<int>(at.x), static_cast<int>(at.y), map_text_color, static_cast<int>(map_text_size),
                    slope, text);
    return true;
}

void print_street_names() {
    show_prompt_line(STREET_NAMES_PROMPT);
    map_text_size = street_name_size_in_use(settings);
    const StreetWalkView view = street_walk_view();
    (void)walk_shown_streets(view, [&](AreaNumber area, std::int32_t index, const StreetRecord& street) {
        return name_street(street_number(area, index), street, view.window);
    });
    map_text_size = TextSize::normal;
}

int print_place_names(PlaceNaming naming) {
    if (check_key() == KEY_ESC) return 0;
    show_prompt_line(PLACE_NAMES_PROMPT);
    int written = 0;
    for (const PlaceRecord& place : places_in_use())
        if (!name_place(place, naming, written)) break;
    map_text_size = TextSize::normal;
    return written;
}
