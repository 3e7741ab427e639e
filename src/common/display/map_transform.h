// Map coordinates to screen pixels. The view window's top left corner is drawn at pixel (0, 0); the two scales
// are pixels per map unit in 16.16 fixed point, y on every adapter and x (y's times 1.25) on EGA and Hercules,
// while CGA's 640 x 200 screen takes twice the x scale.
//
// The conversion is done in 64 bits and never wraps: a point far from the view, at a strong zoom, lands far off
// the screen, where the primitives clip it. Every result that fits 16 bits is the one that 32-bit products of
// 16-bit differences shifted arithmetically right (by 15 bits for CGA's x, else 16) give.
#pragma once

#include <cstdint>

#include "common/base/geometry.h"
#include "common/display/adapter.h"
#include "common/display/drawing_types.h"

struct MapView {
    Box window{5000, 5000, 10000, 10000};  // map units, x1 <= x2 and y1 <= y2
    std::int32_t screen_scale_x = 0;       // pixels per map unit x 65536
    std::int32_t screen_scale_y = 0;
};

// The view window is set by the view commands; the view computation orders and limits it and sets the scales.
extern MapView map_view;

// Inline, since the redraw converts both ends of every street.
[[nodiscard]] inline ScreenPoint map_to_screen(Point map) {
    const int x_shift = adapter_is_cga() ? 15 : 16;  // CGA's x shifts by one bit less, doubling its scale
    const std::int64_t dx = std::int64_t{map.x} - map_view.window.x1;
    const std::int64_t dy = std::int64_t{map.y} - map_view.window.y1;
    return {(dx * map_view.screen_scale_x) >> x_shift, (dy * map_view.screen_scale_y) >> 16};
}
// The map point as doubles: the products are truncated toward zero before the shifts.
[[nodiscard]] ScreenPoint map_to_screen_real(double x, double y);

// True when x > 0, y > 0 (0 marks an unset position) and the point lies in the view window, edges included.
[[nodiscard]] bool point_in_view(Point map);
