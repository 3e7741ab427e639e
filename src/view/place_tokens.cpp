/*
 * Picks a token for a place by matching its type against the setups in the settings, then draws it
 * at the place's map point converted to screen pixels. Circles and plus signs are drawn directly;
 * boxes and triangles go through a shared outline routine that also does their filling.
 * draw_places runs this for the whole place table and clears the not_drawn mark of the places in
 * view. It sets no marks itself, so mark_all_places_offscreen has to run before it.
 */
#include "view/place_tokens.h"

#include "common/base/strings.h"
#include "common/display/circles.h"
#include "common/display/frames.h"
#include "common/display/lines.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_default_values.h"

namespace {

constexpr double TOKEN_WIDTH_FACTOR = 1.25;

// The fraction is cut off: size 4 gives 5, and size 5 gives 6 from 6.25.
ScreenCoord half_width_of(int size) { return static_cast<ScreenCoord>(size * TOKEN_WIDTH_FACTOR); }

// The outline of a box or triangle token with the half height and half width around the centre.
void draw_token_outline(TokenSymbol symbol, ScreenPoint centre, ScreenCoord half_height, ScreenCoord half_width,
                        int color) {
    const ScreenCoord x = centre.x, y = centre.y;
    switch (symbol) {
    case TokenSymbol::triangle:
        // Screen y grows downwards, so the base lies at y + half_height and the tip above the
        // centre.
        draw_line(x - half_width, y + half_height, x + half_width, y + half_height, color, Clip::to_map);
        draw_line(x - half_width, y + half_height, x, y - half_height, color, Clip::to_map);
        draw_line(x + half_width, y + half_height, x, y - half_height, color, Clip::to_map);
        return;
    case TokenSymbol::inverted_triangle:
        draw_line(x - half_width, y - half_height, x + half_width, y - half_height, color, Clip::to_map);
        draw_line(x - half_width, y - half_height, x, y + half_height, color, Clip::to_map);
        draw_line(x + half_width, y - half_height, x, y + half_height, color, Clip::to_map);
        return;
    default:
        draw_clipped_outline(x - half_width, y - half_height, x + half_width, y + half_height, color);
        return;
    }
}

void draw_token_shape(ScreenPoint centre, const PlaceToken& token) {
    const ScreenCoord size = token.size;
    const ScreenCoord half_width = half_width_of(token.size);
    switch (token.symbol) {
    case TokenSymbol::circle:
        draw_circle(centre.x, centre.y, size, token.color, token.filled ? CircleFill::filled : CircleFill::outline);
        return;
    case TokenSymbol::plus_sign:
        draw_line(centre.x, centre.y - size, centre.x, centre.y + size, token.color, Clip::to_map);
        draw_line(centre.x - half_width, centre.y, centre.x + half_width, centre.y, token.color, Clip::to_map);
        return;
    default: break;
    }
    draw_token_outline(token.symbol, centre, size, half_width, token.color);
    if (!token.filled) return;
    // Fills by nesting outlines, each one pixel smaller in both half measures: size 4 with half
    // width 5 draws (4, 5), (3, 4), (2, 3) and (1, 2). The loop ends at half height 1, and the
    // centre gets a pixel of its own below.
    for (ScreenCoord half_height = size; half_height >= 1; --half_height)
        draw_token_outline(token.symbol, centre, half_height, half_width - (size - half_height), token.color);
    const ScreenPoint middle = print_band_mode ? band_dot_of_pixel(centre) : centre;
    plot_pixel(middle.x, middle.y, token.color);
}

}  // namespace

// The first match wins, so the order of the setups matters: a setup with the catch-all pattern
// hides those after it.
std::optional<int> place_token_setup(std::string_view place_type) {
    for (int index = 0; index < PLACE_TOKEN_SETUP_COUNT; ++index) {
        const std::string& pattern = settings.place_token_setups[static_cast<size_t>(index)].search_type;
        if (pattern.empty()) continue;
        if (pattern == EVERY_PLACE_TYPE || name_matches(place_type, pattern)) return index;
    }
    return std::nullopt;
}

PlaceToken place_token_of_setup(int setup_index) {
    const PlaceTokenSetup& setup = settings.place_token_setups[static_cast<size_t>(setup_index)];
    return {token_symbol_in_use(setup), token_fill_in_use(setup), token_color_in_use(setup), token_size_in_use(setup)};
}

bool draw_place_token(Point place, const PlaceToken& token) {
    if (!point_in_view(place)) return false;
    // An invisible token still counts as being in the view, so draw_places clears the mark of its
    // place.
    if (token.color == 0 || token.size <= 0) return true;
    // Shared drawing state, switched on for this one shape and left false whatever it was before.
    thick_points = true;
    draw_token_shape(map_to_screen(place), token);
    thick_points = false;
    return true;
}

void mark_all_places_offscreen() {
    for (PlaceRecord& place : places_in_use()) place.not_drawn = true;
}

void mark_place_drawn(int place_index) { place_table[static_cast<size_t>(place_index)].not_drawn = false; }

int draw_places() {
    int in_view = 0;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<size_t>(index)];
        const std::optional<int> setup = place_token_setup(place.type);
        if (!setup) continue;
        // This is the same test that decides the result of draw_place_token, so the count equals
        // the number of marks cleared here. Places without a setup are neither counted nor
        // cleared.
        if (point_in_view(place.point())) ++in_view;
        if (draw_place_token(place.point(), place_token_of_setup(*setup))) mark_place_drawn(index);
    }
    return in_view;
}
