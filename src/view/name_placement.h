// Street and place names written onto a finished map where it is still nearly empty. A name is tried at two
// places beside its street or token; the one under whose character cells fewer pixels are lit wins, and the
// name is dropped when even that one covers more than 25. Every name written is also stored as a label, so
// that a redraw that keeps labels, a screen image and the printer show it again without placing it, and so
// that a street name is written only once on a picture.
//
// Invariant: the character cells of a name placed here share no pixel with those of any live label, so
// placed names never run across each other, however few pixels a thin name would light under another.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/display/drawing_types.h"

// A full redraw names streets only when it drew 1 to this many of them.
inline constexpr std::int32_t STREETS_NAMED_AT_MOST = 999;
// With this many places in view or more, a full redraw writes place names only where they find room.
inline constexpr int PLACES_NAMED_BY_ROOM = 50;

enum class LabelPlacing { best_of_two, at_point };
enum class PlaceNaming { where_room = 0, beside_token = 1 };

// Best of two: the candidates are (x + 8, y + 2) and then (x + 8, y - 9) for a slope under 8 either way, else
// (x + 4, y + 8) and then (x - 10, y + 8); one counts only when it lies within the map clip window grown by 8
// pixels at the bottom and its cells meet no live label's, and wins only with strictly fewer lit pixels under
// the text than the one before. At point: the text goes at (x, y) whatever lies under it.
// The text is drawn clipped in map_text_color and map_text_size and stored as a label (not stored, yet drawn,
// when the label table is full); it is measured and drawn along the slope as the label stores it, a float.
// False when it was dropped.
[[nodiscard]] bool place_map_label(ScreenPoint at, std::string_view text, double slope, LabelPlacing placing);

// The names of the streets in view, in the order of the street walk, each at the first of its streets where it
// fits and only when no label bears it yet; with street_names_mode 1 only highways and major streets. ESC ends
// it, leaving what was written. Leaves map_text_size at normal.
void print_street_names();

// The names of the places in view whose tokens are on the picture, in the order of the place table, in the
// colour of their token setup inverted; beside the token, or placed where they find room. ESC ends it, leaving
// what was written. The number of names written; leaves map_text_size at normal.
[[nodiscard]] int print_place_names(PlaceNaming naming);
