// The route on the map: its legs as highlighted lines, a token at every stop and at both ends. The manual
// route, the automatic route and the printed map draw it the same way.
#pragma once

#include "routing/route_points.h"
#include "view/map_rendering.h"
#include "view/place_tokens.h"

// The token of a stop and of the route's ends: a filled box of size 2 in light green.
[[nodiscard]] PlaceToken route_stop_token();

// Every leg two pixels wide on the screen, four strokes in the print band, with thick points from the start of
// the drawing on (a stop token drawn in view switches them off, as every token does); a stop token at each
// stop from point 1 on, then the token at point 0 and at the last point. Nothing before the route was set up.
void draw_route(const RouteTable& table);
