// A new street drawn over the map as a line of points and appended to one loaded street file set: a record for
// each pair of points, all under one new name, chained in point order, with the name index and the header's
// street count brought up to date. No existing record changes, and nothing is written before the user saves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"
#include "mapdata/street_numbers.h"

inline constexpr std::string_view INSERT_STREET_BAR =
    "Insert:|INS |DEL |^Save |View |Zoom |Street |Place |Move |Id |Join |F1-Help |ESC";
inline constexpr std::size_t INSERTED_STREET_MOST_POINTS = 99;
inline constexpr int INSERTED_NAME_LENGTH = 29;
// A set must have more room than this for a street to be inserted.
inline constexpr std::int64_t INSERTION_DISK_ROOM = 2000;
inline constexpr std::string_view MEMORY_FULL = "--- Memory Full--- ";
inline constexpr std::string_view NOTHING_TO_SAVE = "You must INSERT a street before it can be saved.";
inline constexpr std::string_view NO_ROOM_FOR_STREETS = "Not enough disk space for additional streets.";

// The record from point a (end A) to point b (end B): the type, two way, grade 0, both ends on level 0.
[[nodiscard]] StreetRecord inserted_street_record(Point a, Point b, std::int32_t name_number, int type);

// The drawing loop from the point at the cursor: the segments so far in the type's style and a rubber line from
// the last point to the cursor. The points when the user saves with at least two of them; nothing on ESC.
[[nodiscard]] std::optional<std::vector<Point>> draw_inserted_street(int type);

// Appends the name, then a record for each pair of points after the last street, each chained to the one
// before, and writes the header's street count. A write that is refused or fails stops the insertion: the header
// then counts only the records that were linked into the chain and end it. The number of records counted.
[[nodiscard]] std::int32_t save_inserted_street(AreaNumber area, std::string_view name, int type,
                                                std::span<const Point> points);

// The whole command of the Editor menu: the set, its room and protection, the name, the type, the starting
// point, the drawing and the save.
void insert_street();
