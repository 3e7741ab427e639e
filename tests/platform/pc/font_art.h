// The glyphs of the text fonts as their art draws them, read here apart from the parser under test: the rows
// of "#" and "." below the line "= X".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/text_fonts.h"

inline std::vector<std::string> art_glyph(std::string_view art, std::string_view name, int height) {
    const std::string header = "= " + std::string(name) + "\n";
    std::size_t at = art.starts_with(header) ? 0 : art.find("\n" + header);
    if (at == std::string_view::npos) return {};
    at = art.find('\n', at + 1) + 1;
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
        const std::size_t end = art.find('\n', at);
        rows.emplace_back(art.substr(at, end - at));
        at = end + 1;
    }
    return rows;
}

// The glyph's pixel at column, row of its cell (columns past 8 are dark).
inline bool art_pixel_lit(const std::vector<std::string>& glyph, int column, int row) {
    return column < 8 && glyph.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) == '#';
}
