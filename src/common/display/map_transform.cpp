#include "common/display/map_transform.h"

#include "common/display/adapter.h"
#include "common/display/screen_clip.h"

namespace {

// CGA's x shifts by one bit less, which doubles the x scale for its 640 x 200 screen.
int x_shift() { return adapter_is_cga() ? 15 : 16; }
constexpr int y_shift = 16;

}  // namespace

MapView map_view;

ScreenPoint map_to_screen_real(double x, double y) {
    const ScreenCoord px = truncate_to_screen((x - map_view.window.x1) * map_view.screen_scale_x);
    const ScreenCoord py = truncate_to_screen((y - map_view.window.y1) * map_view.screen_scale_y);
    return {px >> x_shift(), py >> y_shift};
}

bool point_in_view(Point map) {
    if (map.x <= 0 || map.y <= 0) return false;
    return point_outside_box(map_view.window, map) == BoxSide::inside;
}
