// Zip code search: every shown street in the view whose left or right zip code begins with a typed zip code
// or prefix ("606**" for the codes that begin with 606) is drawn highlighted, the streets found are framed,
// and the user is offered a print of the screen. A printed map draws the same streets again into each of its
// bands through draw_zip_streets, with the zip text kept from the last search.
#pragma once

#include <string>
#include <string_view>

inline constexpr int ZIP_ENTRY_LENGTH = 5;
inline constexpr std::string_view ZIP_PROMPT = "Zip Code Search - (example: 71342 or 606** )  Enter zip code: ";

// The text typed in the last zip code search, "*" included: at most ZIP_ENTRY_LENGTH characters.
extern std::string last_zip_pattern;

// The whole command: asks for the zip text and highlights, frames and offers to print what it finds. ESC
// stops the walk with the streets found so far. The highlighting stays until the next screen restore.
void zip_code_search();

// The streets of last_zip_pattern in the view, drawn with thick points and framed as the search draws them,
// then the map frame; nothing is asked and the keyboard is not read.
void draw_zip_streets();
