// Where a place's text says the place lies, read without a screen: the street address on the first text line
// of its block with the zip code of the second, or the latitude and longitude of an "@LL" line. Automatic
// placing reads each lost place's block through these. The lines are whole lines, however long.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "search/address_walk.h"
#include "search/map_projection.h"

inline constexpr std::string_view LATLONG_COMMAND = "@LL";

// The zip code of the line: commas taken as blanks and the line cut at its first "-", its last word cut to five
// characters when that begins with a whole number ("%ld" reads one); empty otherwise.
[[nodiscard]] std::string place_zip_code(std::string_view line);

// The first text line as a street address (the parser's house number, direction prefix and street-name
// pattern) with the zip code of the second line, none without one. Nothing when there is no first line, it does
// not begin with a number, or its number does not fit 32 bits.
[[nodiscard]] std::optional<AddressQuery> place_address_of_text(std::span<const std::string> text_lines);

// The first line beginning with "@LL" whose rest from its fifth character reads as two real numbers
// ("%lf %lf"): the latitude, then the longitude, in degrees. Nothing when no line does.
[[nodiscard]] std::optional<LatLong> place_latlong_of_text(std::span<const std::string> text_lines);
