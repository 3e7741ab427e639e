// Text written in the text cells at the text cursor of the video BIOS: in an attribute, in a colour, or
// highlighted. The text pages, the message line, the command bars and the pop-ups write through these.
#pragma once

#include <string_view>

// An attribute outside 0..15 (-1 is the one used) asks for a highlighted text.
inline constexpr int ATTRIBUTE_HIGHLIGHT = -1;

// Character by character at the text cursor with the video BIOS, attribute as given (bit 7 draws by inverting).
// A line feed goes to column 0 of the next row; a printable character (blank to tilde) is written and moves the
// cursor one column on, from column 79 to column 0 of the next row; any other character is skipped. On Hercules
// an attribute outside 0..15 writes the text plain and then inverts the 14 pixel rows of the cells it covers.
void write_text_attr(std::string_view text, int attribute);

// In a colour (0..15), or highlighted (ATTRIBUTE_HIGHLIGHT):
// - CGA: colours are written in the lit colour; a highlight is a lit bar eight rows high under dark map text,
//   and the text cursor then stands behind the text;
// - EGA: attribute 1 is shown yellow; a highlight is light cyan XOR orange on an orange bar;
// - Hercules: a highlight is the text inverted.
void draw_text_attr(std::string_view text, int attribute);

// ega_reset_write_mode, then the text at the text cursor in the colour.
void draw_text_color(std::string_view text, int color);
