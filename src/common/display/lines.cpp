#include "common/display/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "common/display/adapter.h"
#include "common/display/hspan.h"
#include "common/display/map_frame.h"
#include "common/display/print_band.h"
#include "common/display/screen_clip.h"
#include "platform/pc/graphics_library.h"

namespace {

// The accumulator of the fixed-point walk moves the minor coordinate by one at each multiple of this.
constexpr int walk_unit = 2000;

bool on_screen(ScreenCoord x, ScreenCoord y) {
    return x >= 0 && x < adapter_screen_width() && y >= 0 && y < adapter_screen_height();
}

int inverted_color_of(int color) { return color ^ (adapter_is_ega() ? 15 : 1); }

// A segment's axes named by role: the major one is x when |dx| >= |dy|.
struct AxisView {
    bool x_major = true;
    ScreenCoord major_start = 0, minor_start = 0, major_end = 0, minor_end = 0;
};

AxisView by_major_axis(ScreenPoint a, ScreenPoint b) {
    const bool x_major = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
    if (x_major) return {true, a.x, a.y, b.x, b.y};
    return {false, a.y, a.x, b.y, b.x};
}

ScreenPoint from_axes(const AxisView& axes, ScreenCoord major, ScreenCoord minor) {
    return axes.x_major ? ScreenPoint{major, minor} : ScreenPoint{minor, major};
}

// The fixed-point walk from a to b, plotting each point. After k steps the accumulator has moved the minor
// coordinate by trunc(k x step / 2000), whatever the sign of the step, so the walk can start anywhere along the
// line: only the major coordinates from low_major to high_major are plotted, and those exactly as the whole
// walk plots them.
void walk_line(ScreenPoint a, ScreenPoint b, int color, ScreenCoord low_major, ScreenCoord high_major) {
    AxisView axes = by_major_axis(a, b);
    if (axes.major_start > axes.major_end) axes = by_major_axis(b, a);
    const auto major_difference = static_cast<double>(axes.major_end - axes.major_start);
    const auto minor_difference = static_cast<double>(axes.minor_end - axes.minor_start);
    const auto step = static_cast<ScreenCoord>(std::trunc(minor_difference / major_difference * walk_unit));
    const ScreenCoord first = std::max(axes.major_start, low_major);
    const ScreenCoord last = std::min(axes.major_end, high_major);
    for (ScreenCoord major = first; major <= last; ++major) {
        const ScreenCoord minor = axes.minor_start + (major - axes.major_start) * step / walk_unit;
        const ScreenPoint point = from_axes(axes, major, minor);
        plot_pixel(point.x, point.y, color);
    }
}

void walk_inverting_line(ScreenPoint a, ScreenPoint b, int color) {
    walk_line(a, b, color, std::numeric_limits<ScreenCoord>::min(), std::numeric_limits<ScreenCoord>::max());
}

// How far left of or above the band a point may lie and still set dots in it: a thick point is a block that
// reaches right and down.
ScreenCoord band_reach() { return truncate_to_screen(std::max(print_scale_x, print_scale_y) + 1.0) + 1; }

// The major coordinates of a line that can reach into the band.
struct MajorRange {
    ScreenCoord low = 0, high = 0;
};

MajorRange band_major_range(bool x_major) {
    if (x_major) return {band_x0 - band_reach(), band_x1};
    return {band_y0 - band_reach(), band_y1};
}

// A line in band dots: one point, or the walk over the part that can reach into the band.
void draw_band_dots(ScreenPoint a, ScreenPoint b, int color) {
    if (a == b) {
        plot_pixel(a.x, a.y, color);
        return;
    }
    const MajorRange range = band_major_range(by_major_axis(a, b).x_major);
    walk_line(a, b, color, range.low, range.high);
}

// The screen pixels around the band that a clipped line keeps in band mode: 20 pixels either side of the
// band's columns, the rows of the map clip window.
ScreenBox band_clip_box() {
    return {truncate_to_screen(static_cast<double>(band_x0) / print_scale_x - 20), map_clip_y1,
            truncate_to_screen(static_cast<double>(band_x1) / print_scale_x + 20), map_clip_y2};
}

void draw_band_line(ScreenPoint a, ScreenPoint b, int color, Clip clip) {
    if (clip == Clip::to_map && !clip_screen_segment(band_clip_box(), a, b)) return;
    if (!cut_segment_for_drawing(a, b, clip)) return;
    draw_band_dots(band_dot_of_pixel(a), band_dot_of_pixel(b), color);
}

// Half-pixel strokes in band mode: scaled, halved, then kept to the band grown by 5 dots, whatever the clip.
void draw_band_half_line(ScreenPoint a, ScreenPoint b, int color) {
    constexpr ScreenCoord margin = 5;
    a = band_dot_of_pixel(a), b = band_dot_of_pixel(b);
    a = {a.x >> 1, a.y >> 1}, b = {b.x >> 1, b.y >> 1};
    const ScreenBox window{band_x0 - margin, band_y0 - margin, band_x1 + margin, band_y1 + margin};
    if (!clip_screen_segment(window, a, b)) return;
    draw_band_dots(a, b, color);
}

// The screen part of every line, once it is cut: a real colour through the library, an inverting line as a
// span when it is horizontal (a single point too), else walked.
void draw_cut_line(ScreenPoint a, ScreenPoint b, int color) {
    if (color != XOR_COLOR) {
        graphics_set_color(color);
        graphics_move_to(static_cast<int>(a.x), static_cast<int>(a.y));
        graphics_line_to(static_cast<int>(b.x), static_cast<int>(b.y));
        return;
    }
    if (a.y == b.y) {
        draw_hspan(a.x, b.x, a.y, color);
        return;
    }
    walk_inverting_line(a, b, color);
}

// The strokes of a wide line: offset 0 first, then the others from the most negative up.
void draw_wide_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, Clip clip, int lowest_offset,
                    std::initializer_list<int> colors, int color_at_0) {
    draw_line(x1, y1, x2, y2, color_at_0, clip);
    const bool offset_in_y = std::llabs(x2 - x1) > std::llabs(y2 - y1);
    int offset = lowest_offset;
    for (const int color : colors) {
        if (offset == 0) ++offset;
        const ScreenCoord dx = offset_in_y ? 0 : offset;
        const ScreenCoord dy = offset_in_y ? offset : 0;
        draw_line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, color, clip);
        ++offset;
    }
}

}  // namespace

void plot_pixel(ScreenCoord x, ScreenCoord y, int color) {
    if (print_band_mode) {
        band_plot(x, y, color);
        return;
    }
    plot_screen_pixel(x, y, color);
}

void plot_screen_pixel(ScreenCoord x, ScreenCoord y, int color) {
    if (!on_screen(x, y)) return;
    const auto sx = static_cast<int>(x);
    const auto sy = static_cast<int>(y);
    if (color == XOR_COLOR) {
        const int old = graphics_get_pixel(sx, sy);
        if (old == OUTSIDE_CLIP_REGION) return;
        graphics_set_color(inverted_color_of(old));
    } else {
        graphics_set_color(color);
    }
    graphics_set_pixel(sx, sy);
}

void plot_pixel_plain(ScreenCoord x, ScreenCoord y, int color) {
    if (!on_screen(x, y)) return;
    graphics_set_color(color);
    graphics_set_pixel(static_cast<int>(x), static_cast<int>(y));
}

void draw_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip) {
    // Most lines need no cutting: they go straight on, without the ends taking a way through memory.
    if (!print_band_mode && clip == Clip::none && fits_16_bits(x1) && fits_16_bits(y1) && fits_16_bits(x2) &&
        fits_16_bits(y2)) {
        draw_cut_line({x1, y1}, {x2, y2}, color);
        return;
    }
    ScreenPoint a{x1, y1}, b{x2, y2};
    if (print_band_mode) {
        draw_band_line(a, b, color, clip);
        return;
    }
    if (!cut_segment_for_drawing(a, b, clip)) return;
    draw_cut_line(a, b, color);
}

void draw_line_half(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip) {
    if (print_band_mode) {
        draw_band_half_line({x1, y1}, {x2, y2}, color);
        return;
    }
    ScreenPoint a{x1 >> 1, y1 >> 1}, b{x2 >> 1, y2 >> 1};
    if (a == b) return;
    if (!cut_segment_for_drawing(a, b, clip)) return;
    draw_cut_line(a, b, color);
}

void draw_dotted_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, int step, Clip clip) {
    ScreenPoint a{x1, y1}, b{x2, y2};
    if (!cut_segment_for_drawing(a, b, clip)) return;
    if (print_band_mode) a = band_dot_of_pixel(a), b = band_dot_of_pixel(b);
    if (a == b) {
        plot_pixel(a.x, a.y, color);
        return;
    }
    const AxisView axes = by_major_axis(a, b);
    const double slope = static_cast<double>(axes.minor_end - axes.minor_start) /
                         static_cast<double>(axes.major_end - axes.major_start);
    const auto k = static_cast<ScreenCoord>(std::trunc(slope * 256.0));
    const ScreenCoord every = std::max(step, 1);
    ScreenCoord low = std::min(axes.major_start, axes.major_end);
    ScreenCoord high = std::max(axes.major_start, axes.major_end);
    if (print_band_mode) {
        // Only the dots that can reach into the band, on the same steps from the low end.
        const MajorRange range = band_major_range(axes.x_major);
        if (range.low > low) low += (range.low - low + every - 1) / every * every;
        high = std::min(high, range.high);
    }
    for (ScreenCoord major = low; major <= high; major += every) {
        const ScreenCoord minor = axes.minor_start + (((major - axes.major_start) * k) >> 8);
        const ScreenPoint point = from_axes(axes, major, minor);
        plot_pixel(point.x, point.y, color);
    }
}

void draw_line2(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip) {
    draw_line2_colors(x1, y1, x2, y2, color, color, clip);
}

void draw_line2_colors(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_1,
                       int color_at_0, Clip clip) {
    draw_wide_line(x1, y1, x2, y2, clip, -1, {color_at_minus_1}, color_at_0);
}

void draw_line3(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_1, int color_at_0,
                int color_at_plus_1, Clip clip) {
    draw_wide_line(x1, y1, x2, y2, clip, -1, {color_at_minus_1, color_at_plus_1}, color_at_0);
}

void draw_line4(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_2,
                int color_at_minus_1, int color_at_0, int color_at_plus_1, Clip clip) {
    draw_wide_line(x1, y1, x2, y2, clip, -2, {color_at_minus_2, color_at_minus_1, color_at_plus_1}, color_at_0);
}
