// Times a full redraw of a street set, all of it in view, on the EGA screen, beside Cairo drawing the same
// lines without antialiasing, one pixel wide, into a 640x350 image, as a program drawing a map would: the
// lines of each street type in its colour, 100 to a path and a stroke. Both are timed in the same run, the
// best of a few rounds each; Cairo is given the lines already on the screen's pixels and grouped by type, so
// it does less than the redraw, which also reads the records, clips them and draws the frame, grid and marks.
//
// Given --window, the redraw is KARTOVA's in its real window on the display of DISPLAY, and presented there,
// as it is after every redraw; it is then timed in processor time of every thread of the process, so that
// whatever threads present the window count too, beside Cairo's processor time.
//
// Usage: redraw-bench [--window] SET (the base name of a sorted, indexed set). The settings are those of
// kartova.set in the current folder, or the defaults without one.
#include <cairo.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
#include "platform/pc/waiting.h"
#include "platform/sdl/window_host.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

#include "headless_ega.h"

namespace {

constexpr int IMAGE_WIDTH = 640;
constexpr int IMAGE_HEIGHT = 350;
constexpr double PIXEL_CENTRE = 0.5;
constexpr int LINES_PER_STROKE = 100;

struct ScreenSegment {
    ScreenPoint a;
    ScreenPoint b;
    int street_type = 0;
};

[[nodiscard]] bool start_on_ega(const std::string& set_name, bool in_window) {
    if (in_window) install_window_host();
    if (!(in_window ? open_set_on_ega(set_name) : open_set_on_headless_ega(set_name))) return false;
    fit_main_map();
    compute_view();
    return true;
}

// The segments the redraw draws, on the screen's pixels, by street type and then in the redraw's order.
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
    std::ranges::stable_sort(segments, {}, &ScreenSegment::street_type);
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
    int lines_in_path = 0;
    for (const ScreenSegment& segment : segments) {
        if (segment.street_type != type || lines_in_path == LINES_PER_STROKE) {
            if (type >= 0) cairo_stroke(cairo);
            lines_in_path = 0;
            if (segment.street_type != type) set_type_source(cairo, segment.street_type);
            type = segment.street_type;
        }
        ++lines_in_path;
        cairo_move_to(cairo, pixel_centre(segment.a.x), pixel_centre(segment.a.y));
        cairo_line_to(cairo, pixel_centre(segment.b.x), pixel_centre(segment.b.y));
    }
    if (type >= 0) cairo_stroke(cairo);
    cairo_surface_flush(cairo_get_target(cairo));
}

// The processor time of the whole process, every thread counted.
double process_seconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The best of BENCH_ROUNDS of work, in processor time.
template <typename Work> double best_process_seconds(Work work) {
    double best = 0;
    for (int round = 0; round < BENCH_ROUNDS; ++round) {
        const double start = process_seconds();
        work();
        const double seconds = process_seconds() - start;
        if (round == 0 || seconds < best) best = seconds;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const bool in_window = argc == 3 && std::strcmp(argv[1], "--window") == 0;
    if (argc != 2 && !in_window) {
        std::fprintf(stderr, "usage: redraw-bench [--window] SET\n");
        return 2;
    }
    const char* set_name = argv[argc - 1];
    if (!start_on_ega(set_name, in_window)) {
        std::fprintf(stderr, "redraw-bench: cannot open %s on the EGA screen%s\n", set_name,
                     in_window ? " in the window" : "");
        return 1;
    }
    const std::vector<ScreenSegment> segments = streets_in_view();
    const auto redraw_and_present = [] {
        redraw_map();
        present_changed_screen();
    };
    const double ours = in_window ? best_process_seconds(redraw_and_present) : best_seconds([] {}, [] { redraw_map(); });

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, IMAGE_WIDTH, IMAGE_HEIGHT);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cairo, 1.0);
    const auto draw = [&] { cairo_draw(cairo, segments); };
    const double theirs = in_window ? best_process_seconds(draw) : best_seconds([] {}, draw);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    if (in_window)
        std::printf("full redraw of %zu streets in view on EGA, presented in the window, processor time of every "
                    "thread: %.3f s\n", segments.size(), ours);
    else
        std::printf("full redraw of %zu streets in view on EGA (redraw_map): %.3f s\n", segments.size(), ours);
    std::printf("Cairo, no antialiasing, 1-pixel lines, 640x350, 100 to a stroke: %.3f s\n", theirs);
    std::printf("ratio ours / Cairo: %.2f (at most 0.25 asked)\n", ours / theirs);
    return 0;
}
