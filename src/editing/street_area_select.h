// The question which loaded street file set a command works on, for the commands that change or drop one set.
#pragma once

#include <optional>

#include "mapdata/areas.h"

// With no set loaded the notice "No street files are in memory." and none; with one, that area without a
// question; otherwise a pop-up of the loaded sets in the order A, B, C, lettered A, B, C by their line. ESC
// restores the map screen and gives none.
[[nodiscard]] std::optional<AreaNumber> select_street_area();
