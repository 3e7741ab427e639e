// The two bitmap fonts of the video BIOS text services: 8x8 for CGA, 8x14 for EGA and Hercules (which shows
// the 8x14 font in a 9-pixel cell, its ninth column dark). Both hold the printable characters 20h to 7Eh only.
//
// Each font is plain text that a person can read and edit. It is a series of lines, every one ended by "\n",
// with no blank lines: for each character from 20h to 7Eh in order, a heading line "= " followed by the
// character itself ("= space" for 20h), then one line per pixel row from the top (8 or 14), each of exactly
// 8 characters, '#' for a lit pixel and '.' for a dark one, the leftmost character being the leftmost pixel
// (the most significant bit of the row's byte). The rightmost column is dark in almost every glyph, so that
// characters stand apart; the underscore fills it, so that a run of them joins.
//
// The letters stand on one baseline: in 8x8 capitals fill rows 0-6 and g, j, p, q, y reach into row 7
// (their bodies sit a row higher); in 8x14 capitals fill rows 2-10, small letters rows 4-10 and the
// descenders rows 11-13.
#pragma once

#include <string_view>

extern const std::string_view TEXT_FONT_8X8;
extern const std::string_view TEXT_FONT_8X14;
