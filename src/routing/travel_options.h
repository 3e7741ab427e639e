// The travel options that the report and the automatic route use: the cost per distance unit, the fuel usage
// and the travel speed of each street type, changed in the settings at once and kept in the settings file.
#pragma once

#include <string_view>

inline constexpr int TRAVEL_OPTION_ENTRY_LENGTH = 6;
inline constexpr double LOWEST_SPEED = 1.0;
inline constexpr double HIGHEST_SPEED = 30000.0;

// The options bar until ESC: C the cost, F the fuel usage, S the speeds (then the route is drawn again).
void travel_options();
// The speed menu until ESC; a speed typed is limited to 1 .. 30000 and truncated. Type 6 is not used.
void set_speeds();
