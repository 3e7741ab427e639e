// The elevation levels of street ends (0 to 3), which tell which of the streets crossing at one point meet
// there: one end of a street, both ends of a street (with its matching streets), every end at the node that
// the streets under the cursor share, and a display of the ends at a level.
#pragma once

#include <optional>

#include "common/base/geometry.h"

// The Elev command over streets_near_cursor; nothing with no street under the cursor.
void edit_elevation();

// The node of the streets under the cursor: of the first street's two ends the one nearer the cursor (end B
// when both are as near), when at least one further street of the list has an end exactly there. The first
// street and those found are drawn thick. None with fewer than two streets.
[[nodiscard]] std::optional<Point> find_group_node();
