// The address editor of a street: its house numbers at both ends of both sides, direction prefixes and zip
// codes, each written back to the address file as soon as it is asked, and a display of which end and side is
// which on the map.
#pragma once

#include <array>
#include <cstdint>

#include "mapdata/format/street_files.h"
#include "mapdata/street_numbers.h"

// " --- Edit Address ---", shown again with the record read afresh until ESC; the editor ends early when the
// address record cannot be written.
void edit_address(StreetNumber number);

// "Old Address: %ld, Enter new address numbers: ": the absolute value of the number typed (at most 10
// characters). True when stored; "Not a valid number." for an entry that is no number or whose absolute value
// does not fit 32 bits.
[[nodiscard]] bool prompt_address_number(std::int32_t& number);
// "Enter N,S,E,W,NE,NW,SE,SW (or ESC to exit): ": blanks removed, upper case; blanks alone store ".".
[[nodiscard]] bool prompt_direction(std::array<char, DIRECTION_WIDTH>& direction);
// "Old Zip (none)  Enter new zip code: " or "Old Zip: %-s  Enter new zip code: ": blanks removed; blanks alone
// store ".".
[[nodiscard]] bool prompt_zip(std::array<char, ZIP_WIDTH>& zip);
