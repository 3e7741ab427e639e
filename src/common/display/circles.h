// Circles and discs on the map (the round place token, distance circles and other round marks), walked in half
// pixels and stretched in x by 5/4 (5/2 on CGA) so that they look round on the screen's tall pixels.
#pragma once

#include "common/display/drawing_types.h"

enum class CircleFill { outline, filled };

// Nothing for a radius of 0 or less. A disc is drawn as rows of half-pixel lines clipped to the map; an outline
// as single pixels. A circle too large for any map (a radius of more than MAX_CIRCLE_RADIUS pixels) is not
// drawn: its walk would take seconds.
void draw_circle(ScreenCoord x, ScreenCoord y, ScreenCoord radius, int color, CircleFill fill);
inline constexpr ScreenCoord MAX_CIRCLE_RADIUS = ScreenCoord{1} << 22;

// The half-pixel x extent for a half-pixel length: v x 5 >> 1 on CGA, v x 5 >> 2 on the others.
[[nodiscard]] ScreenCoord circle_x_radius(ScreenCoord v);

// plot_pixel at (x >> 1, y >> 1). In band mode the half-pixel point is scaled to dots, then halved, and set
// as a thick point; thick_points is off afterwards.
void plot_half_pixel(ScreenCoord x, ScreenCoord y, int color);
