// One bit per street of the three memory areas, for the commands that mark streets and then work on the
// marked ones only: the selection of a whole street, the streets a route may use, the nearest marked street.
// A street's bit is street_bit_index of its global number (A's streets, then B's, then C's); bit n lies in
// byte n / 8 at position n % 8, counted from the least significant bit; 1 is marked.
//
// A street whose bit lies beyond the bytes counts as unmarked, and marking it does nothing: the marks stay
// safe to read when streets were added after they were made.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapdata/street_numbers.h"

struct StreetMarks {
    std::vector<std::uint8_t> bytes;
};

// The number of bytes that hold a bit for every street of the loaded areas:
// (streets of A + streets of B + streets of C) / 8 + 1.
[[nodiscard]] std::size_t street_mark_bytes_for_loaded_areas();
// No street marked, one bit for each street of the loaded areas.
[[nodiscard]] StreetMarks unmarked_streets_of_loaded_areas();

void mark_street(StreetMarks& marks, StreetNumber number);
[[nodiscard]] bool street_marked(std::span<const std::uint8_t> marks, StreetNumber number);
