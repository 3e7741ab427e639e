// Identify: what lies under the cursor. The places near it are listed one by one with their position, type and
// name; only when there is none, the streets near it, each with the house number that the cursor's place
// along the street stands for on each side that has numbers, and with the street's data sheet on request.
// Every bar is followed by the map screen put back, so the map stays as it was, but for the cursor that an
// address marker moves just off the street.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/geometry.h"

inline constexpr std::string_view NOTHING_UNDER_CURSOR = "Nothing is under the cursor!  ";

// "One moment please...", the places near the cursor, or else the streets near it; with neither, the notice
// NOTHING_UNDER_CURSOR. At the end the I item of the bar in force is highlighted.
void identify_under_cursor();

// The drawn places near the cursor, each with its name drawn at the cursor and the bar "X,Y: ... |Text |ESC ";
// ESC ends the listing, T waits for a key before the next place, any other key goes on. True when at least
// one place was listed. The map text colour is given back.
[[nodiscard]] bool identify_places_at_cursor();

// The place's name at the cursor, upright, over a cleared background, in the colour; the map text colour is
// given back.
void draw_place_name_at_cursor(int place, int color);

// The streets near the cursor, each drawn thick with its one-way arrow, and for each side that has house numbers
// (left first) the number at the foot of the cursor on the segment, marked beside the street, with the bar of
// the address; a street without numbers shows its name. At a bar ESC ends the listing, D shows the street's data
// sheet and ends it, any other key goes on. False when no street is near the cursor.
[[nodiscard]] bool identify_streets_at_cursor();

// The house number at the foot point of a side numbered from number_a at end A to number_b at end B:
// trunc((b - a) / (|AB| + 1e-10) x |AF| + a), then one more when its parity is not a's. A segment of length 0
// gives a.
[[nodiscard]] std::int64_t house_number_at_foot(std::int32_t number_a, std::int32_t number_b, Point end_a,
                                                Point end_b, Point foot);
