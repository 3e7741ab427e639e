// The places in memory: named points on the map with a short type word, in the order of the place file and
// then those inserted in this run. The place file fills and writes the table; the map draws its tokens and
// names from it.
//
// Invariants: places 0 .. place_count - 1 are in use, and place_count never exceeds PLACE_CAPACITY; a place's
// type and name never exceed their fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/base/geometry.h"

inline constexpr int PLACE_CAPACITY = 1000;
inline constexpr std::size_t PLACE_TYPE_LENGTH = 5;
inline constexpr std::size_t PLACE_NAME_LENGTH = 29;
// The text offset of a place that has no block in the current place file.
inline constexpr std::int32_t NO_PLACE_TEXT = -1;

struct PlaceRecord {
    std::int16_t x = 0;  // map units; a place with x or y below 1 has no position on the map yet
    std::int16_t y = 0;
    std::string type;
    bool not_drawn = true;  // its token is not on the current map picture
    std::int32_t text_offset = NO_PLACE_TEXT;  // of the marker line that starts its block in the place file
    std::string name;

    [[nodiscard]] Point point() const { return {x, y}; }
};

// A place at the point with no text block, its type and name cut to their fields.
[[nodiscard]] PlaceRecord place_record(Point point, std::string_view type, std::string_view name);

extern std::array<PlaceRecord, PLACE_CAPACITY> place_table;
extern int place_count;
// The table was changed since it was read or written: the place file is then written at exit.
extern bool places_changed;
// The place file the table was read from; empty when none was.
extern std::string place_file_name;
// Where the blocks begin that the place file held beyond the table's capacity: they are copied back unchanged
// at every write. NO_PLACE_TEXT when the file held no more places than the table.
extern std::int32_t place_file_unloaded_offset;

[[nodiscard]] std::span<PlaceRecord> places_in_use();
// Appends the place after the last one in use; false, nothing changed, when the table is full.
[[nodiscard]] bool append_place(const PlaceRecord& place);
// Empties the table (and forgets the blocks beyond it); places_changed is left as it is.
void clear_places();
// Drops the places and what was not yet written of them, and the place file's name; the file itself is
// neither written nor touched.
void forget_place_file();
