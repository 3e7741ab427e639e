// The defaults of the settings that are the same on every adapter: those that settings_defaults gives and
// that a value in use falls back to.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "mapdata/format/settings_record.h"

// The two stored values that switch_in_use takes as they are; with any other byte the field's
// default decides.
inline constexpr std::uint8_t SWITCH_OFF = 0, SWITCH_ON = 1;

// The fallbacks in settings_in_use.cpp return these defaults without checking them, so each must
// itself lie in its field's range.
inline constexpr std::uint8_t DEFAULT_GRID_ON = SWITCH_OFF;
inline constexpr std::uint8_t DEFAULT_AUTO_SCROLL = SWITCH_OFF;
inline constexpr std::uint8_t DEFAULT_STREET_NAMES_MODE = 2;  // all streets
inline constexpr std::int16_t DEFAULT_NAME_SIZE = 0;         // normal
inline constexpr std::uint8_t DEFAULT_STREET_TYPE_SWITCH = SWITCH_ON;
inline constexpr std::uint8_t DEFAULT_PLACES_SHOWN = SWITCH_ON;
inline constexpr std::uint8_t DEFAULT_PLACE_NAMES_SHOWN = SWITCH_ON;
inline constexpr std::uint8_t DEFAULT_COMPASS_ON = SWITCH_ON;
inline constexpr std::uint8_t DEFAULT_SCALE_BAR_ON = SWITCH_ON;
// A 16-bit field, unlike the byte switches above, though it too takes just 0 and 1.
inline constexpr std::int16_t DEFAULT_METRIC_UNITS = 0;  // miles

inline constexpr std::int16_t DEFAULT_TOKEN_SYMBOL = 0;  // box
inline constexpr std::int16_t DEFAULT_TOKEN_FILL = 0;
inline constexpr std::int16_t DEFAULT_TOKEN_SIZE = 5;
// A setup starts filled and at size 1, where the default token is unfilled and at size 5.
inline constexpr std::int16_t DEFAULT_SETUP_SYMBOL = 0;
inline constexpr std::int16_t DEFAULT_SETUP_FILL = 1;
inline constexpr std::int16_t DEFAULT_SETUP_SIZE = 1;
inline constexpr std::string_view EVERY_PLACE_TYPE = "*.*";  // the search type of the last setup

inline constexpr std::int16_t DEFAULT_COMPASS_X = 30, DEFAULT_COMPASS_Y = 30;
inline constexpr std::int16_t DEFAULT_SCALE_BAR_X = 10;
inline constexpr std::int16_t DEFAULT_SCALE_BAR_Y_CGA = 170, DEFAULT_SCALE_BAR_Y = 350;

inline constexpr double DEFAULT_FUEL_USAGE = 20.0;
inline constexpr double DEFAULT_TRAVEL_COST = 0.25;
// A larger TRAVEL_SPEED_COUNT would still compile and leave the added speeds at 0, so extend the
// list with it.
inline constexpr std::array<std::int16_t, TRAVEL_SPEED_COUNT> DEFAULT_TRAVEL_SPEEDS = {55, 45, 30, 20, 20, 1, 1, 10};
// Lies inside the range that print_adjust_in_use accepts.
inline constexpr double DEFAULT_PRINT_ADJUST = 1.0;

// The position is the street type number, so reordering the names means reordering
// default_street_type_colors too.
inline constexpr std::array<std::string_view, STREET_TYPE_COUNT> DEFAULT_STREET_TYPE_NAMES = {
    "duplicate",  "highway", "major street", "side street", "minor street",  "trail",
    "interchange", "walkway", "railroad",     "pipeline,etc.", "dotted line", "topography",
    "boundary",   "misc. line", "water",      "bold line"};
