/*
 * Turns mouse motion into movement of map_cursor. Each call reads the motion, scales each axis by
 * mouse_span and mouse_factor, and carries over what is too small to use. The auto-scroll setting
 * then picks between a cursor that takes the view along and one held inside it.
 */
#include "view/mouse_tracking.h"

#include <cmath>
#include <cstdlib>

#include "common/console/mouse_input.h"
#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

bool mouse_moved = false;
std::int16_t mouse_span = 0;
// Carried motion is kept in mickeys, not map units, so it is scaled afresh when used.
std::int16_t mouse_carry_x = 0;
std::int16_t mouse_carry_y = 0;
double mouse_factor = MOUSE_FACTOR_AT_START;
bool mouse_calibrated = false;

namespace {

// Below this many map units a motion waits for more.
constexpr double SMALLEST_MOUSE_STEP = 2.0;
constexpr int AUTO_SCROLL_CURSOR_MAX = 31999;

// The mickeys to use now: with what was carried once they make a step, else none (they are carried).
int mickeys_to_use(int mickeys, std::int16_t& carry) {
    // With span 1000 and factor 0.001 a mickey is one unit: the first is carried, a second makes
    // 2.0 and both are used. Motion the other way cancels the carry.
    const double units = (mickeys + carry) * static_cast<double>(mouse_span) * mouse_factor;
    if (std::abs(units) < SMALLEST_MOUSE_STEP) {
        carry = static_cast<std::int16_t>(carry + mickeys);
        return 0;
    }
    const int used = mickeys + carry;
    carry = 0;
    return used;
}

std::int16_t limit_for_auto_scroll(int value) {
    if (value <= 0) return 1;
    return static_cast<std::int16_t>(value >= AUTO_SCROLL_CURSOR_MAX ? AUTO_SCROLL_CURSOR_MAX : value);
}

void move_cursor_scrolling(int mx, int my) {
    map_cursor = {limit_for_auto_scroll(map_cursor.x + mx), limit_for_auto_scroll(map_cursor.y + my)};
    const Box& view = map_view.window;
    const bool inside = map_cursor.x >= view.x1 && map_cursor.x <= view.x2 && map_cursor.y >= view.y1 &&
                        map_cursor.y <= view.y2;
    if (inside) return;
    // The result is not needed, as the map is redrawn either way.
    [[maybe_unused]] const bool centred = center_view_at_cursor();
    redraw_map();
    map_redrawn_by_scroll = true;
}

void move_cursor_inside_view(int mx, int my) {
    const auto moved = [](std::int16_t value, int by) { return static_cast<std::int16_t>(value + by); };
    // The axes are tested separately, so a blocked x still lets y move.
    if (point_in_view({moved(map_cursor.x, mx), map_cursor.y})) map_cursor.x = moved(map_cursor.x, mx);
    if (point_in_view({map_cursor.x, moved(map_cursor.y, my)})) map_cursor.y = moved(map_cursor.y, my);
}

}  // namespace

void track_mouse_cursor() {
    if (!mouse_present) return;
    mouse_moved = false;
    const MouseMotion motion = mouse_read_motion();
    mouse_moved = motion.dx != 0 || motion.dy != 0;
    if (!mouse_calibrated) mouse_span = static_cast<std::int16_t>(map_view.window.x2 - map_view.window.x1);
    const int dx = mickeys_to_use(motion.dx, mouse_carry_x);
    const int dy = mickeys_to_use(motion.dy, mouse_carry_y);
    const double factor = mouse_span * mouse_factor;
    // An axis at rest gives trunc(-0.5), which is 0, and stays put.
    const auto units = [factor](int mickeys) { return static_cast<int>(std::trunc(mickeys * factor - 0.5)); };
    if (auto_scroll_in_use(settings))
        move_cursor_scrolling(units(dx), units(dy));
    else
        move_cursor_inside_view(units(dx), units(dy));
}
