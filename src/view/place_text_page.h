// The text of one place on the text page: its name as the title, then the text lines of its block in the place
// file, a long line in pieces of 79, with pictures named by "@PICTURE file" lines shown full screen between
// them. Other lines beginning with "@" are commands for other work and are not shown. Each picture shows in its
// own colours; once it is gone, the colours that were in force before it are back.
#pragma once

inline constexpr int TEXT_PAGE_PIECE_LENGTH = 79;

// Shows the place's text; a negative index shows nothing. The screen is left as the text page.
void show_place_text(int place_index);

// show_place_text, then the map's colours again: the palette in force before, register 0 the settings'
// background colour, and the colour roles.
void show_place_text_and_restore(int place_index);
