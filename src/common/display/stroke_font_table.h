// The glyph table of the stroke font in which map text, labels, the map title and the north arrow are drawn:
// straight strokes that scale to any size, turn with the text and clip like any line.
//
// One block of STROKE_GLYPH_COUNT records back to back: the digits 0-9, the letters A-Z, the punctuation
// . , : ; ! $ ( ) / - + = * & # ? | ^ % " _ ' ` @ \ > < [ ] { } ~ and last the north arrow. A record is
//   byte 0          the character code (STROKE_NORTH_ARROW for the arrow)
//   bytes 1 and 2   the left and right extent, kept but not used for drawing
//   bytes 3 and 4   the start point x, y
//   then            (x, y) pairs: a stroke runs from the previous point to each; the pair (STROKE_MARK, 00h)
//                   lifts the pen and the next pair is a new start point; (STROKE_MARK, STROKE_MARK) ends the
//                   record, and the next record's code follows at once.
// Coordinates are signed bytes in glyph units, x to the right, y downward, the origin at the centre of the
// character cell. Digits and letters lie within -5..5 (capitals from -5 down to the baseline at 4),
// punctuation within -6..7, the north arrow within -20..20. STROKE_MARK is never a coordinate, so the pair
// (STROKE_MARK, STROKE_MARK) marks the ends of records and nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t STROKE_FONT_TABLE_SIZE = 1563;
inline constexpr std::size_t STROKE_GLYPH_COUNT = 69;

inline constexpr std::uint8_t STROKE_MARK = 0xC0;
inline constexpr std::uint8_t STROKE_NORTH_ARROW = 0xC8;

// Offsets within a record.
inline constexpr std::size_t STROKE_GLYPH_CODE = 0;
inline constexpr std::size_t STROKE_GLYPH_LEFT_EXTENT = 1;
inline constexpr std::size_t STROKE_GLYPH_RIGHT_EXTENT = 2;
inline constexpr std::size_t STROKE_GLYPH_START_POINT = 3;

extern const std::array<std::uint8_t, STROKE_FONT_TABLE_SIZE> stroke_font_table;
