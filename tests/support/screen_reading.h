// Reading a screen back as a person sees it: the text of its text cells, and a picture of it in a PNG file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pc/screen_image.h"
#include "platform/pc/video.h"

// What a cell reads as when it shows no character of the font.
inline constexpr char UNREADABLE_CELL = '\x7F';

// The 25 rows of 80 cells of the mode's text cells. A cell of one colour reads as a blank; a cell of two colours
// as the character whose glyph its pixels show, either colour being the ink (so plain and inverted text both
// read); any other cell as UNREADABLE_CELL.
[[nodiscard]] std::vector<std::string> read_screen_text(const ScreenImage& screen, VideoMode mode);

// Writes the screen as a PNG, each pixel row repeated so that the picture has the shape the window gives it
// (a pixel 1.25 times as high as wide, 2.5 times on CGA). Uses Netpbm's pnmtopng. False when it could not.
[[nodiscard]] bool save_screen_png(const ScreenImage& screen, VideoMode mode, const std::filesystem::path& path);
