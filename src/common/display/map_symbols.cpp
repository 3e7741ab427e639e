/*
 * Builds railroads, one-way arrows and address markers out of lines, turning each shape by the
 * slope of its street or rail. A railroad is cut first and its ties are then set along what
 * remains. An arrow passes from map units to screen pixels, then to a point beside the line, then
 * to a turned polyline. The rails and arrows draw with the pen in the graphics library's current
 * colour, so that colour has to be set before the first stroke.
 */
#include "common/display/map_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/pen.h"
#include "common/display/print_band.h"
#include "common/display/screen_clip.h"
#include "platform/pc/graphics_library.h"

namespace {

constexpr int TIE_SPACING = 8;
constexpr double TIE_HALF_LENGTH = 3.0;
constexpr double VERTICAL_TIE_SLOPE = 1e9;
constexpr double CGA_TIE_SLOPE_FACTOR = 2.0;

constexpr double VERTICAL_ARROW_SLOPE = 16000.0;
constexpr double ARROW_POINT_FRACTION = 0.3;
constexpr double ARROW_OFFSET = 6.0;
constexpr double MIN_ARROW_SEGMENT = 40.0;

constexpr double MARKER_DISTANCE_FACTOR = 0.02;
constexpr double VERTICAL_SEGMENT_TANGENT = 160000.0;
constexpr double CURSOR_DISTANCE = 2.0;
constexpr int MARKER_ARM = 2;
constexpr int LABEL_OFFSET = 8;

struct ArrowPoint {
    int x = 0;
    int y = 0;
};
// The polyline of an arrow, along and across it before it is turned: the shaft, then the head.
constexpr std::array<ArrowPoint, 5> arrow_forward = {{{0, 0}, {20, 0}, {14, 2}, {14, -2}, {20, 0}}};
// The forward shape mirrored within 0 to 20, so both directions cover the same stretch beside the
// street.
constexpr std::array<ArrowPoint, 5> arrow_backward = {{{20, 0}, {0, 0}, {6, 2}, {6, -2}, {0, 0}}};

double as_double(ScreenCoord value) { return static_cast<double>(value); }

// The tie runs along (sin, -cos), at right angles to a rail of direction (cos, sin), 3 pixels to
// each side: slope 0 gives a stroke from (x, y + 3) to (x, y - 3). The rounding is added before
// the coordinates are truncated.
void draw_tie(double x, double y, double slope, double rounding) {
    const double angle = std::atan(slope);
    const double across_x = TIE_HALF_LENGTH * std::sin(angle);
    const double across_y = TIE_HALF_LENGTH * std::cos(angle);
    pen_move_to(truncate_to_screen(x - across_x + rounding), truncate_to_screen(y + across_y + rounding));
    pen_line_to(truncate_to_screen(x + across_x + rounding), truncate_to_screen(y - across_y + rounding));
}

// The ties of the cut rail from a to b, the cross coordinate following the rail in 8-bit fixed point.
void draw_ties(ScreenPoint a, ScreenPoint b) {
    const ScreenCoord dx = b.x - a.x, dy = b.y - a.y;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const double cga_factor = adapter_is_cga() ? CGA_TIE_SLOPE_FACTOR : 1.0;
    double screen_slope = 0;
    if (x_major) {
        // The ends must differ, which draw_railroad_line ensures; the longer axis then has a
        // nonzero difference and neither slope divides by zero. The CGA factor turns the ties only
        // and leaves their places along the rail alone.
        screen_slope = as_double(dy) / as_double(dx) * cga_factor;
    } else {
        screen_slope = (dx == 0 ? VERTICAL_TIE_SLOPE : 1.0 / (as_double(dx) / as_double(dy))) * cga_factor;
    }
    const ScreenCoord major_start = x_major ? a.x : a.y, major_end = x_major ? b.x : b.y;
    const ScreenCoord minor_start = x_major ? a.y : a.x, minor_end = x_major ? b.y : b.x;
    const double slope = as_double(minor_end - minor_start) / as_double(major_end - major_start);
    const auto k = static_cast<ScreenCoord>(std::trunc(slope * 256.0));
    for (ScreenCoord major = std::min(major_start, major_end); major <= std::max(major_start, major_end); ++major) {
        // Testing the screen coordinate itself, not the distance from the end, keeps the ties in
        // the same places however the rail was cut.
        if (major % TIE_SPACING != 0) continue;
        // Measured from end a even when a has the larger coordinate: from (40, 10) to (0, 30) k is
        // -128, and at 16 the product 3072 shifts down to 12, giving 22.
        const ScreenCoord minor = minor_start + (((major - major_start) * k) >> 8);
        if (x_major) {
            draw_tie(as_double(major), as_double(minor), screen_slope, 0.0);
        } else {
            // On a vertical rail the cosine is tiny but not zero, so at row 16 one tie end lies
            // just under 16 and would truncate to 15; the added half keeps both ends on one row.
            draw_tie(as_double(minor), as_double(major), screen_slope, 0.5);
        }
    }
}

}  // namespace

void draw_railroad_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip) {
    graphics_set_color(color);
    ScreenPoint a{x1, y1}, b{x2, y2};
    if (!cut_segment_for_drawing(a, b, clip)) return;
    if (a == b) {
        // In the band a point is a printer dot.
        const ScreenPoint point = print_band_mode ? band_dot_of_pixel(a) : a;
        plot_pixel(point.x, point.y, color);
        return;
    }
    pen_move_to(a.x, a.y);
    pen_line_to(b.x, b.y);
    draw_ties(a, b);
}

void draw_oneway_arrow(Point a, Point b, int traffic, ArrowLength length) {
    const ScreenPoint end_a = map_to_screen(a);
    const ScreenPoint end_b = map_to_screen(b);
    const double dx = as_double(end_b.x - end_a.x), dy = as_double(end_b.y - end_a.y);
    // Exactly 40 pixels is still too short: differences of 24 and 32 draw nothing.
    if (length == ArrowLength::longer_than_40_pixels && std::sqrt(dx * dx + dy * dy) <= MIN_ARROW_SEGMENT) return;
    if (traffic != TRAFFIC_A_TO_B && traffic != TRAFFIC_B_TO_A) return;
    const ArrowDirection direction = traffic == TRAFFIC_A_TO_B ? ArrowDirection::forward : ArrowDirection::backward;
    place_oneway_arrow(end_a.x, end_a.y, end_b.x, end_b.y, direction, color_pink);
}

void place_oneway_arrow(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, ArrowDirection direction,
                        int color) {
    // The ends are limited before the slope and the 0.3 point are taken, so both follow the
    // limited segment, not the one passed in.
    x1 = std::max<ScreenCoord>(x1, 0), y1 = std::max<ScreenCoord>(y1, 0);
    x2 = std::max<ScreenCoord>(x2, 0), y2 = std::max<ScreenCoord>(y2, 0);
    graphics_set_color(color);
    double slope = 0;
    if (x1 == x2) {
        // The sign alone tells up from down here, since the swap of direction below applies only
        // when x2 is less than x1.
        slope = y1 > y2 ? -VERTICAL_ARROW_SLOPE : VERTICAL_ARROW_SLOPE;
    } else {
        slope = as_double(y2 - y1) / as_double(x2 - x1);
    }
    // The arrow is drawn from left to right along the slope, so a segment running leftward points it back.
    if (x2 < x1) direction = direction == ArrowDirection::forward ? ArrowDirection::backward : ArrowDirection::forward;
    const ScreenCoord px = truncate_to_screen(as_double(x1) + as_double(x2 - x1) * ARROW_POINT_FRACTION);
    const ScreenCoord py = truncate_to_screen(as_double(y1) + as_double(y2 - y1) * ARROW_POINT_FRACTION);
    draw_arrow_offset(px, py, slope, direction);
}

void draw_arrow_offset(ScreenCoord x, ScreenCoord y, double slope, ArrowDirection direction) {
    const double angle = std::atan(slope);
    const double c = std::cos(angle), s = std::sin(angle);
    // This is the offset (-6, 6) turned by the slope: on a level line the point (100, 50) becomes
    // (94, 56), below the line, whichever way the arrow points.
    const ScreenCoord ox = truncate_to_screen(as_double(x) + (-ARROW_OFFSET * c - ARROW_OFFSET * s));
    const ScreenCoord oy = truncate_to_screen(as_double(y) + (-ARROW_OFFSET * s + ARROW_OFFSET * c));
    draw_arrow_head(ox, oy, slope, direction);
}

void draw_arrow_head(ScreenCoord x, ScreenCoord y, double slope, ArrowDirection direction) {
    // atan stays within a quarter turn of level, so the shaft never runs leftward from its start;
    // pointing left takes the backward shape, whose head is at the start.
    const double angle = std::atan(slope);
    const double c = std::cos(angle), s = std::sin(angle);
    const auto& points = direction == ArrowDirection::forward ? arrow_forward : arrow_backward;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double tx = points[i].x, ty = points[i].y;
        const ScreenCoord px = truncate_to_screen(as_double(x) + tx * c - ty * s);
        const ScreenCoord py = truncate_to_screen(as_double(y) + tx * s + ty * c);
        if (i == 0) {
            pen_move_to(px, py);
        } else {
            pen_line_to(px, py);
        }
    }
}

Point draw_address_marker(MarkerDrawing drawing, Point a, Point b, Point p, std::string_view side_text,
                          std::string_view label_text, double view_height) {
    const bool left = side_text == "LEFT";
    // A view height of 1000 puts the cross 20 map units away, and one of 30 gives 0.6, which is
    // raised to 1.
    double distance = std::max(std::fabs(view_height * MARKER_DISTANCE_FACTOR), 1.0);
    if (left) distance = -distance;
    double angle = 0;
    if (a.x == b.x) {
        // Coinciding ends also come here and count as running toward greater y, so the cursor
        // still gets a side.
        angle = std::atan(a.y <= b.y ? VERTICAL_SEGMENT_TANGENT : -VERTICAL_SEGMENT_TANGENT);
    } else {
        // atan2 keeps the direction from a to b, on which the side depends: toward greater x,
        // right is greater y and left is smaller y. Swapping a and b swaps the sides.
        angle = std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x));
    }
    const double s = std::sin(angle), c = std::cos(angle);

    if (drawing == MarkerDrawing::draw) {
        const ScreenPoint q = map_to_screen_real(p.x - distance * s, p.y + distance * c);
        if (a != b) {
            draw_line(q.x, q.y - MARKER_ARM, q.x, q.y + MARKER_ARM, XOR_COLOR, Clip::to_map);
            draw_line(q.x - MARKER_ARM, q.y, q.x + MARKER_ARM, q.y, XOR_COLOR, Clip::to_map);
        }
        if (!label_text.empty()) draw_label_text(q.x + LABEL_OFFSET, q.y + LABEL_OFFSET, label_text, color_light_green);
    }

    // The returned point uses this fixed distance, so neither the view height nor the drawing mode
    // moves the cursor.
    const double e = left ? -CURSOR_DISTANCE : CURSOR_DISTANCE;
    const auto to_map_coord = [](double value) {
        // Limiting comes before the cast, because converting a double outside the 16-bit range is
        // undefined.
        return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
    };
    return {to_map_coord(p.x - e * s), to_map_coord(p.y + e * c)};
}
