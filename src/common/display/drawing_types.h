// The values that every drawing primitive takes: screen coordinates, the clip choice and the inverting colour.
//
// Screen coordinates are pixels, x to the right and y downward from the top left corner. They are wide: the
// map-to-screen transform keeps a point far off the screen at its true place, and each primitive clips its
// figure before it narrows to the screen, so a zoomed-in street never wraps around into view.
#pragma once

#include <cstdint>

using ScreenCoord = std::int64_t;

struct ScreenPoint {
    ScreenCoord x = 0;
    ScreenCoord y = 0;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};

// Where a primitive may draw: anywhere on the screen, or only inside the map clip window (map_frame.h).
enum class Clip : bool { none, to_map };

// Given as a colour, it draws by inverting the pixels, so drawing the same figure twice removes it.
inline constexpr int XOR_COLOR = 127;
