// Moving street ends: one end of each street of a list follows the cursor, drawn as a rubber line from the
// end that stays, until ^S puts the moved ends at the cursor. A moved street keeps its record number; when
// it no longer fits the sorted part of its file, the sorted part is made to end before it, so that the band
// search still finds every street.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/geometry.h"
#include "mapdata/street_numbers.h"

// A street being moved and the end of it that stays where it is.
struct StreetBeingMoved {
    StreetNumber number;
    Point kept_end;
};

// The Relocate key of the Edit Street bar over streets_near_cursor: one street or the group when there are
// several, the kept ends chosen, then relocate_streets; the map screen restored afterwards.
void relocate_streets_under_cursor();

// The rubber-line loop; ^S writes the moved ends and redraws the map, ESC leaves every street as it was.
void relocate_streets(const std::vector<StreetBeingMoved>& streets);

// The end of a sorted part that still holds the order and the span rule of the sorted part when the moved
// streets (record indices of the area) are as the file now holds them: the lowest index of one that does
// not fit, or the sorted part as it was.
[[nodiscard]] std::int32_t sorted_part_after_moves(AreaNumber area, const std::vector<std::int32_t>& moved);
