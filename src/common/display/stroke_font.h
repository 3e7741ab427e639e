// Drawing one character of the stroke font (common/display/stroke_font_table.h) at the size and turn of the
// map text state (common/display/map_text.h): each stroke a line in half pixels, centred on the character's
// 8 x 8 cell.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "common/display/drawing_types.h"

// The glyph record of the character (lower-case letters take the capitals' glyphs), from its code byte to its
// end mark or the end of the table; none when the character has no glyph.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> find_stroke_glyph(unsigned char character);

// The glyph with its cell's top left at x, y, strokes clipped as map_text_clip says. A blank or a control
// character 09h..0Dh draws nothing, and so does a character without a glyph. In band mode a character whose x
// lies more than 20 pixels left or right of the band's columns is skipped.
void draw_stroke_char(unsigned char character, ScreenCoord x, ScreenCoord y, int color);
