// The Cursor Position box of the + key: the cursor's map coordinates, and, when the map shown is tied to the
// earth, its latitude and longitude in decimal degrees and in degrees, minutes and seconds.
#pragma once

void show_cursor_position();
