// The choices the street editors ask for: one street among those under the cursor, offered one at a time,
// a street type and a road grade from their pop-ups. Street insertion chooses its type the same way.
#pragma once

#include <optional>

#include "mapdata/street_numbers.h"

// The map screen restored; none with no street in streets_near_cursor, the only one without a question,
// else each offered in turn (fetched with its name and drawn thick) until S selects it or ESC gives none.
[[nodiscard]] std::optional<StreetNumber> choose_street_under_cursor();

// " --- Street Type Select ---": types 1 to 9, A to F (10 to 15), then 0, each with its name from the
// settings; none on ESC.
[[nodiscard]] std::optional<int> select_street_type();

// "--- Select Road Grade ---": A to P give the grade codes 0 to 15 (5 % steps); none on ESC.
[[nodiscard]] std::optional<int> select_road_grade();
