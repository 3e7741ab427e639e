/*
 * Draws the legs first, each from the point before it with a token at a marked stop, and lays the
 * tokens of the two ends on top at the end.
 */
#include "routing/route_drawing.h"

#include "common/display/colors.h"
#include "common/display/print_band.h"

PlaceToken route_stop_token() {
    constexpr int STOP_TOKEN_SIZE = 2;
    return {TokenSymbol::box, true, color_light_green, STOP_TOKEN_SIZE};
}

void draw_route(const RouteTable& table) {
    const PlaceToken token = route_stop_token();
    const MapLineKind line = print_band_mode ? MapLineKind::four_strokes : MapLineKind::two_pixels;
    thick_points = true;
    for (int index = 1; index < table.count; ++index) {
        draw_map_line(table.at(index - 1).point, table.at(index).point, line);
        if (table.at(index).stop) draw_place_token(table.at(index).point, token);
    }
    thick_points = false;
    // An empty table has no last point: last() would index one slot before the first.
    if (table.count < 1) return;
    draw_place_token(table.at(0).point, token);
    draw_place_token(table.last().point, token);
}
