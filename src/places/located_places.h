// The located places shown for /Z= of the command line: the view set around the places that have a position
// (x or y not 0), or screen image 1 of area A with the places and their names over it, and the bar that ends
// the run.
#pragma once

#include <string_view>

inline constexpr std::string_view NO_LOCATED_PLACES = "Place(s) not found.";

// The cursor goes to the one located place, or to the middle of the box around them all. A width above 0 (or
// 0 with one place) gives a view of that width centred at the cursor; 0 with several places a view around
// their box; below 0 screen image 1 of area A, or the Main Map when that has none. Then the bar
// "Place: ... |1. Exit |2. Print " (or "Place List: ...") waits for a key.
void show_located_places(int view_width);
