// Times the name placement of a full redraw on the densest view of a street set at a zoom where names are
// placed: of the views of a few widths laid over the Main Map at every half width, the one with the most
// streets drawn, at most 999. The map is drawn once without names; each round puts that picture back, empties
// the labels and writes the street and place names, the best of a few rounds on the EGA screen.
//
// Usage: name-placement-bench SET (the base name of a sorted, indexed set). The settings are those of
// kartova.set in the current folder, or the defaults without one.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/display/adapter.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/name_placement.h"
#include "view/place_tokens.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

#include "headless_ega.h"

namespace {

// View widths in map units, from a few blocks to a district.
constexpr int VIEW_WIDTHS[] = {250, 500, 1000, 2000, 4000};

// The streets a redraw of the view would draw.
std::int32_t streets_drawn_in(const Box& window) {
    map_view.window = window;
    compute_view();
    std::int32_t count = 0;
    const StreetWalkView view = street_walk_view();
    (void)walk_shown_streets(view, [&](AreaNumber, std::int32_t) {
        count += segment_crosses_box_args(view.window, {current_street->xa, current_street->ya},
                                          {current_street->xb, current_street->yb});
        return true;
    });
    return count;
}

struct DensestView {
    Box window;
    std::int32_t streets = 0;
};

DensestView find_densest_named_view() {
    fit_main_map();
    compute_view();
    const Box main_map = map_view.window;
    DensestView densest;
    for (const int width : VIEW_WIDTHS) {
        const int height = width * (main_map.y2 - main_map.y1) / std::max(1, main_map.x2 - main_map.x1);
        for (int y = main_map.y1; y + height / 2 <= main_map.y2; y += std::max(1, height / 2))
            for (int x = main_map.x1; x + width / 2 <= main_map.x2; x += width / 2) {
                const Box window{clamp_map_coord(x), clamp_map_coord(y), clamp_map_coord(x + width),
                                 clamp_map_coord(y + height)};
                const std::int32_t streets = streets_drawn_in(window);
                if (streets <= STREETS_NAMED_AT_MOST && streets > densest.streets) densest = {map_view.window, streets};
            }
    }
    return densest;
}

void place_names(int places) {
    print_street_names();
    if (places >= 1)
        (void)print_place_names(places >= PLACES_NAMED_BY_ROOM ? PlaceNaming::where_room : PlaceNaming::beside_token);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: name-placement-bench SET\n");
        return 2;
    }
    if (!open_set_on_headless_ega(argv[1])) {
        std::fprintf(stderr, "name-placement-bench: cannot open %s on the EGA screen\n", argv[1]);
        return 1;
    }
    const DensestView densest = find_densest_named_view();
    map_view.window = densest.window;

    const SettingsRecord kept = settings;
    settings.street_names_mode = 0;
    settings.place_names_shown = 0;
    redraw_map();  // saves the picture without names
    settings = kept;
    const int places = places_shown_in_use(settings) ? draw_places() : 0;

    const double best = best_seconds(
        [] {
            restore_screen();
            clear_labels();
        },
        [places] { place_names(places); });
    std::printf("name placement on the densest named view (%d streets drawn, %d map units wide at %d,%d, %d places):"
                " %d names, %.2f ms (print_street_names + print_place_names)\n",
                densest.streets, densest.window.x2 - densest.window.x1, densest.window.x1, densest.window.y1, places,
                label_count, best * 1000);
    return 0;
}
