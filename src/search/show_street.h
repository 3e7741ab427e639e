// Showing one street name on the map: its segments in the view are highlighted inside a frame with the name
// beside the cursor, which goes onto one of them; on request (Zoom, or a yes when none lies in the view and
// the name index leads to its streets) the view is fitted around the whole street and the map redrawn.
#pragma once

#include <cstdint>

#include "common/base/geometry.h"
#include "mapdata/street_numbers.h"

enum class ShowStreetEnd {
    shown,    // the user looked and went on: a list it was chosen from comes back
    stopped,  // ESC during a walk, or the street was not within reach
};

[[nodiscard]] ShowStreetEnd show_street(std::int32_t name_number, AreaNumber area);

// The view fitted around a street's box (ordered): it reaches d, the box's diagonal truncated, to the left and
// the right of the box's centre and trunc(0.75 d) above it, and is then computed as every view is, its height
// following from its width; a box of one point gives the narrowest view there. The caller redraws.
void fit_view_around_street_box(const Box& box);
