// Move Cursor: the user puts the map cursor at typed map coordinates, or at a latitude and longitude typed in
// decimal degrees or as degrees, minutes and seconds, which the projection of the map shown turns into map
// units. A cursor put outside the view brings the view there.
#pragma once

// True when the cursor was moved; the view is then centred at it when it lay outside, and the map redrawn.
[[nodiscard]] bool move_cursor();
