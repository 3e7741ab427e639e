// The video BIOS services that the program calls (interrupt 10h): set the mode, the text cursor, the page shown,
// scrolling a window of text cells, and writing a character with an attribute, together with text written
// through the standard output at the text cursor. In the graphics modes the text cells are 8 x 8 pixels on CGA,
// 8 x 14 on EGA and 9 x 14 on Hercules (an 8 x 14 glyph and a dark ninth column), 80 columns by 25 rows; a cell
// or part of one that lies below the screen (Hercules' row 24 has only 12 pixel rows) is not drawn. In the
// start-up mode the terminal is the screen: characters go to the standard output.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pc/video.h"

struct TextPosition {
    int row = 0;
    int column = 0;
    friend bool operator==(TextPosition, TextPosition) = default;
};

inline constexpr std::uint8_t BIOS_MODE_CGA_640X200 = 0x06;
inline constexpr std::uint8_t BIOS_MODE_EGA_640X350 = 0x10;
inline constexpr std::uint8_t BIOS_MODE_COLOR_TEXT = 0x03;
inline constexpr std::uint8_t BIOS_MODE_MONOCHROME_TEXT = 0x07;

// Bit 7 of an attribute draws a character by inverting: its lit pixels XOR the colour onto the cell.
inline constexpr std::uint8_t ATTRIBUTE_XOR = 0x80;
inline constexpr std::uint8_t ATTRIBUTE_COLOR_BITS = 0x0F;

// Function 00h: 06h CGA, 10h EGA, 03h or 07h the start-up mode. False for another mode, or when the host
// cannot show it. The text cursor goes to row 0, column 0.
[[nodiscard]] bool video_bios_set_mode(std::uint8_t bios_mode);
// The same by the mode itself; Hercules has no BIOS mode of its own, so the graphics library sets it here.
[[nodiscard]] bool video_bios_switch_mode(VideoMode mode);

// Functions 02h and 03h on page 0. The cursor may be set anywhere; characters written where no cell is are lost.
void video_bios_set_cursor(TextPosition position);
[[nodiscard]] TextPosition video_bios_cursor();

// Function 05h: the page shown (0, or 1 on EGA).
void video_bios_select_page(int page);

// Functions 06h and 07h: moves the cells of the window (rows top..bottom, columns left..right, limited to the
// screen) up or down by that many lines and fills the lines left free in the colour of the blank attribute;
// 0 lines, or more than the window holds, blanks the whole window.
void video_bios_scroll_up(int lines, std::uint8_t blank_attribute, int top, int left, int bottom, int right);
void video_bios_scroll_down(int lines, std::uint8_t blank_attribute, int top, int left, int bottom, int right);

// Function 09h: count copies of the character in the cells from the text cursor to the right (within its row);
// the cursor does not move. The low four bits of the attribute are the colour (taken as the largest colour of
// the mode when above it): the cell is set to the glyph in that colour on colour 0, or with ATTRIBUTE_XOR the
// colour is XORed onto the glyph's lit pixels and the rest of the cell stays. A character without a glyph draws
// a blank cell, or nothing with ATTRIBUTE_XOR.
void video_bios_write_char(std::uint8_t character, std::uint8_t attribute, int count);

// The standard output in a graphics mode: each character drawn at the text cursor in the largest colour on
// colour 0, the cursor moving on; a line feed goes to column 0 of the next row, a carriage return to column 0,
// and a row that is full goes on in the next one. Characters below row 24 are dropped.
void write_standard_output(std::string_view text);
