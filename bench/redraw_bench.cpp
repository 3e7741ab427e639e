// Times a full redraw of a street set, all of it in view, on the EGA screen, beside Cairo drawing the same
// lines without antialiasing, one pixel wide, into a 640x350 image. Both are timed in the same run, the best
// of a few rounds each; Cairo is given the lines already on the screen's pixels, so it does less than the
// redraw, which also reads the records, clips them and draws the frame, grid and marks.
//
// Usage: redraw-bench SET (the base name of a sorted, indexed set). The settings are those of kartova.set in
// the current folder, or the defaults without one.
#include <cairo.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "mapdata/street_walk.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

#include "headless_ega.h"

namespace {

constexpr int IMAGE_WIDTH = 640;
constexpr int IMAGE_HEIGHT = 350;
constexpr double PIXEL_CENTRE = 0.5;

struct ScreenSegment {
    ScreenPoint a;
    ScreenPoint b;
    int street_type = 0;
};

[[nodiscard]] bool start_on_ega(const std::string& set_name) {
    if (!open_set_on_headless_ega(set_name)) return false;
    fit_main_map();
    compute_view();
    return true;
}

// The segments the redraw draws, in its order, on the screen's pixels.
std::vector<ScreenSegment> streets_in_view() {
    std::vector<ScreenSegment> segments;
    StreetWalkView view{map_view.window, {}};
    for (int type = 0; type < STREET_TYPE_COUNT; ++type)
        view.shown_types[static_cast<size_t>(type)] = street_type_switch_in_use(settings, type);
    for (std::int32_t index = next_visible_street(WALK_START, AreaNumber::A, view); index >= 0;
         index = next_visible_street(index, AreaNumber::A, view)) {
        const StreetRecord& street = *current_street;
        Point a{street.xa, street.ya}, b{street.xb, street.yb};
        if (!segment_crosses_box(view.window, a, b)) continue;
        segments.push_back({map_to_screen(a), map_to_screen(b), street.street_type()});
    }
    return segments;
}

// A grey for each street type, so that Cairo changes its source as the redraw changes colours.
void set_type_source(cairo_t* cairo, int street_type) {
    const double level = 0.3 + 0.04 * street_type;
    cairo_set_source_rgb(cairo, level, level, level);
}

// Cairo's coordinates run along pixel edges; a one-pixel line through the centres covers whole pixels.
double pixel_centre(ScreenCoord coordinate) { return static_cast<double>(coordinate) + PIXEL_CENTRE; }

void cairo_draw(cairo_t* cairo, const std::vector<ScreenSegment>& segments) {
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_paint(cairo);
    int type = -1;
    for (const ScreenSegment& segment : segments) {
        if (segment.street_type != type) {
            if (type >= 0) cairo_stroke(cairo);
            type = segment.street_type;
            set_type_source(cairo, type);
        }
        cairo_move_to(cairo, pixel_centre(segment.a.x), pixel_centre(segment.a.y));
        cairo_line_to(cairo, pixel_centre(segment.b.x), pixel_centre(segment.b.y));
    }
    if (type >= 0) cairo_stroke(cairo);
    cairo_surface_flush(cairo_get_target(cairo));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: redraw-bench SET\n");
        return 2;
    }
    if (!start_on_ega(argv[1])) {
        std::fprintf(stderr, "redraw-bench: cannot open %s on the EGA screen\n", argv[1]);
        return 1;
    }
    const std::vector<ScreenSegment> segments = streets_in_view();
    const double ours = best_seconds([] {}, [] { redraw_map(); });

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, IMAGE_WIDTH, IMAGE_HEIGHT);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cairo, 1.0);
    const double theirs = best_seconds([] {}, [&] { cairo_draw(cairo, segments); });
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    std::printf("full redraw of %zu streets in view on EGA (redraw_map): %.3f s\n", segments.size(), ours);
    std::printf("Cairo, no antialiasing, 1-pixel lines, 640x350, same lines:  %.3f s\n", theirs);
    std::printf("ratio ours / Cairo: %.2f (at most 0.50 asked)\n", ours / theirs);
    return 0;
}
