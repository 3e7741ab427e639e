// The projection of the map shown, from the headers of the street file sets loaded at the moment of asking:
// the cursor position box, Move Cursor and the placing of places by latitude and longitude ask each time.
#pragma once

#include <optional>

#include "search/map_projection.h"

// Set up from the first loaded area, A before B before C, whose header gives both parallels above 0.1
// degrees; so a map south of the equator has none. Nothing when no area does, or when that area's values are
// refused (no further area is tried then).
[[nodiscard]] std::optional<ProjectionConstants> projection_available();
