// The two text fonts of the video BIOS, 8 x 8 (CGA) and 8 x 14 (EGA and Hercules), for the printable characters
// 32 to 126. They are drawn as text art in platform/pc/text_fonts.cpp, where a person can read and edit them:
// for each character a line "= X" (X the character, "= space" for the blank), then one line per pixel row of
// exactly 8 characters, "#" a lit pixel and "." a dark one. Lines between glyphs are ignored. A glyph that breaks
// this form is left out, and its character (like every character outside 32..126) then has no glyph.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/video.h"

inline constexpr int TEXT_FONT_FIRST_CHARACTER = 32;
inline constexpr int TEXT_FONT_LAST_CHARACTER = 126;
inline constexpr int TEXT_FONT_CHARACTER_COUNT = TEXT_FONT_LAST_CHARACTER - TEXT_FONT_FIRST_CHARACTER + 1;
inline constexpr int TEXT_FONT_MAX_HEIGHT = 14;
inline constexpr int TEXT_FONT_WIDTH = 8;

struct TextFont {
    int height = 0;
    // Row by row from the top, the leftmost pixel in bit 7.
    std::array<std::array<std::uint8_t, TEXT_FONT_MAX_HEIGHT>, TEXT_FONT_CHARACTER_COUNT> rows{};
    std::array<bool, TEXT_FONT_CHARACTER_COUNT> drawn{};
};

// Reads text art of glyphs of the height (1..TEXT_FONT_MAX_HEIGHT); the first glyph of a character counts.
[[nodiscard]] TextFont parse_text_font(std::string_view art, int height);

// The glyph's rows; empty when the character has no glyph.
[[nodiscard]] std::span<const std::uint8_t> text_glyph(const TextFont& font, std::uint8_t character);

[[nodiscard]] const TextFont& text_font_8x8();
[[nodiscard]] const TextFont& text_font_8x14();
// The font of the mode's text cells: 8 x 8 on CGA, 8 x 14 otherwise.
[[nodiscard]] const TextFont& text_font_for(VideoMode mode);
