/*
 * Draws circles and discs by walking one eighth of the outline in integers and mirroring each step
 * into the other seven. The walk runs in half pixels, and only the x extents are stretched, at the
 * moment a step is drawn. Outline points end in plot_half_pixel, which chooses between the screen
 * and the print band.
 */
#include "common/display/circles.h"

#include "common/display/adapter.h"
#include "common/display/lines.h"
#include "common/display/print_band.h"

namespace {

// Rows at b above and below the centre take the wide extent, rows at a the narrow one. As b climbs
// and a falls, the two pairs of rows together cover the disc.
void draw_disc_rows(ScreenPoint centre, ScreenCoord a, ScreenCoord b, int color) {
    const ScreenCoord wide = circle_x_radius(a);
    const ScreenCoord narrow = circle_x_radius(b);
    draw_line_half(centre.x - wide, centre.y + b, centre.x + wide, centre.y + b, color, Clip::to_map);
    draw_line_half(centre.x - wide, centre.y - b, centre.x + wide, centre.y - b, color, Clip::to_map);
    draw_line_half(centre.x - narrow, centre.y + a, centre.x + narrow, centre.y + a, color, Clip::to_map);
    draw_line_half(centre.x - narrow, centre.y - a, centre.x + narrow, centre.y - a, color, Clip::to_map);
}

void plot_octant_points(ScreenPoint centre, ScreenCoord a, ScreenCoord b, int color) {
    const ScreenCoord wide = circle_x_radius(a);
    const ScreenCoord narrow = circle_x_radius(b);
    plot_half_pixel(centre.x + wide, centre.y + b, color);
    plot_half_pixel(centre.x - wide, centre.y + b, color);
    plot_half_pixel(centre.x + wide, centre.y - b, color);
    plot_half_pixel(centre.x - wide, centre.y - b, color);
    plot_half_pixel(centre.x + narrow, centre.y + a, color);
    plot_half_pixel(centre.x - narrow, centre.y + a, color);
    plot_half_pixel(centre.x + narrow, centre.y - a, color);
    plot_half_pixel(centre.x - narrow, centre.y - a, color);
}

}  // namespace

// A length of 8 half pixels becomes 20 on CGA and 10 on the other adapters; fractions are dropped.
ScreenCoord circle_x_radius(ScreenCoord v) { return adapter_is_cga() ? (v * 5) >> 1 : (v * 5) >> 2; }

void plot_half_pixel(ScreenCoord x, ScreenCoord y, int color) {
    if (!print_band_mode) {
        // The shift rounds down, so -1 gives -1 and a point just left of the screen does not land
        // in column 0.
        plot_pixel(x >> 1, y >> 1, color);
        return;
    }
    const ScreenPoint dot = band_dot_of_pixel({x, y});
    thick_points = true;
    band_plot(dot.x >> 1, dot.y >> 1, color);
    thick_points = false;
}

// The midpoint walk over the first octant in half pixels: a from R down, b from 0 up, while a >= b, with a2 and
// b2 their squares.
void draw_circle(ScreenCoord x, ScreenCoord y, ScreenCoord radius, int color, CircleFill fill) {
    if (radius <= 0 || radius > MAX_CIRCLE_RADIUS) return;
    const ScreenPoint centre{2 * x, 2 * y};
    const ScreenCoord r = 2 * radius;
    // r * r + r stands for (r + 1/2) squared, which decides without fractions when a must step
    // inward.
    const ScreenCoord limit = r + r * r;
    ScreenCoord a = r, b = 0, a2 = r * r, b2 = 0;
    while (a2 >= b2) {
        if (fill == CircleFill::filled) {
            draw_disc_rows(centre, a, b, color);
        } else {
            plot_octant_points(centre, a, b, color);
        }
        // The squares are kept up by differences, (b + 1)² = b² + 2b + 1, so each must change
        // before its own counter does. For radius 2, r is 4 and the limit 20: the walk draws
        // (4,0), (4,1), (4,2), then 16 + 9 = 25 exceeds 20 and a drops to 3, giving (3,3) as the
        // last step.
        b2 += 2 * b + 1;
        ++b;
        if (a2 + b2 > limit) {
            a2 -= 2 * a - 1;
            --a;
        }
    }
}
