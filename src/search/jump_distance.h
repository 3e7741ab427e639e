// Jump a given distance: the user points at a street and types a distance in miles, feet or kilometres, and
// the cursor goes to the point that lies that far along the street from the foot point on the segment under
// the cursor, walking first towards the segment's end A and then, on request, towards its end B.
//
// A street here is every shown segment of the visible bands that has the name number and the street type of
// the segment under the cursor, in its memory area. All of them are collected, however long the street, so
// the segment under the cursor is always among them and the walk can go to the street's far ends. Lengths are
// measured in miles whatever the unit setting.
#pragma once

#include <string_view>

inline constexpr std::string_view JUMP_UNIT_BAR = "Choose:   |Miles |Feet |Kilometers |ESC";
inline constexpr std::string_view JUMP_FOUND_BAR = "Distance found.  |Continue |ESC";
inline constexpr std::string_view JUMP_NOT_ON_A_STREET = "The cursor must be on a street before starting";
inline constexpr std::string_view JUMP_TOO_LONG = "Distance longer than matching street.";

// The whole command; a negative distance is refused with "The number is out of range.". It leaves the cursor
// at the point found by the last walk that found one, or at the foot point when the walk towards end B found
// none after the user chose to continue, and the map screen as it was saved.
void jump_distance();
