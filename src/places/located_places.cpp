/*
 * Gathers the places that have a position, moves the cursor to them, draws one of three pictures
 * and then holds it under a bar until a key is pressed. The cursor must be set before the picture
 * is drawn, because both view helpers build their window around map_cursor and take only a size
 * from their argument. The place table itself is only read.
 */
#include "places/located_places.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/console/command_bar.h"
#include "common/console/message_line.h"
#include "common/base/file_helpers.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/map_rendering.h"
#include "view/name_placement.h"
#include "view/place_tokens.h"
#include "view/screen_images.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

constexpr double BOX_VIEW_MARGIN_FACTOR = 0.6;
constexpr double BOX_VIEW_MARGIN = 50.0;

struct LocatedPlaces {
    int count = 0;
    int last = -1;  // the index of the last one
    Box box;
};

// A place counts as located when either coordinate differs from 0. With none located, count is 0
// and last stays -1, so the caller must test count before it uses last as an index.
LocatedPlaces located_places() {
    LocatedPlaces located;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<std::size_t>(index)];
        if (place.x == 0 && place.y == 0) continue;
        ++located.count;
        located.last = index;
        extend_box(place.point(), located.box);
    }
    normalize_box(located.box);
    return located;
}

// Image 1 of area A with the places' names written over it when they are shown; the Main Map without one.
void show_first_image() {
    const AreaDescriptor& area_a = area_descriptor(AreaNumber::A);
    if (area_a.used()) {
        const ScreenImageFiles image = screen_image_files(area_a.base_name, 1);
        if (file_exists(image.image) && restore_screen_image(image.image, image.data)) {
            if (!place_names_shown_in_use(settings)) return;
            // The restore drew the tokens when places are shown: drawn again, inverting ones would vanish.
            if (!places_shown_in_use(settings)) (void)draw_places();
            (void)print_place_names(PlaceNaming::beside_token);
            return;
        }
    }
    show_main_map();
}

// Half the width goes to each side of the cursor, in x and y alike: width 400 at 1000, 1000 asks
// for 800 to 1200 both ways. Width 0, possible with a single place, asks for a window of no size
// and leaves the rest to the view limits.
void show_view_of_width(int width) {
    const double half = width * 0.5;
    (void)set_view_limited(static_cast<std::int64_t>(map_cursor.x - half), static_cast<std::int64_t>(map_cursor.y - half),
                           static_cast<std::int64_t>(map_cursor.x + half), static_cast<std::int64_t>(map_cursor.y + half));
    compute_view();
    (void)center_view_at_cursor();
    redraw_map();
}

// The longer side sets the height of the view, and the width is twice that. A box 1000 wide and
// 400 high gives h = 1000 * 0.6 + 50 = 650, so the view asked for is 2600 by 1300. As 0.6 is more
// than half, the box fits around its middle with room to spare; places on one same point still get
// h = 50.
void show_view_around_box(const Box& box) {
    const auto h = static_cast<std::int64_t>(std::max(box.x2 - box.x1, box.y2 - box.y1) * BOX_VIEW_MARGIN_FACTOR +
                                             BOX_VIEW_MARGIN);
    const Point c = map_cursor;
    (void)set_view_limited(c.x - 2 * h, c.y - h, c.x + 2 * h, c.y + h);
    compute_view();
    redraw_map();
}

}  // namespace

void show_located_places(int view_width) {
    const LocatedPlaces located = located_places();
    if (located.count == 0) {
        (void)show_message_wait(NO_LOCATED_PLACES);
        return;
    }
    const Box& box = located.box;
    // A single place gives its exact point. For several, the middle is cut to a whole unit: x from
    // 1000 to 2001 gives 1500.
    if (located.count == 1)
        set_cursor_limited(place_table[static_cast<std::size_t>(located.last)].x,
                           place_table[static_cast<std::size_t>(located.last)].y);
    else
        set_cursor_limited(static_cast<std::int64_t>(box.x1 + (box.x2 - box.x1) * 0.5),
                           static_cast<std::int64_t>(box.y1 + (box.y2 - box.y1) * 0.5));

    // The negative width is tested first, so that a single place with a negative width also gets
    // the image and not a view.
    if (view_width < 0)
        show_first_image();
    else if (view_width > 0 || located.count == 1)
        show_view_of_width(view_width);
    else
        show_view_around_box(box);

    clear_status_line();
    const std::string bar = located.count == 1
                                ? "Place: " + place_table[static_cast<std::size_t>(located.last)].name +
                                      "        |1. Exit |2. Print "
                                : std::string("Place List:      |1. Exit |2. Print ");
    (void)command_prompt(BarChoice::any_key, bar);
}
