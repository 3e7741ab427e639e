/*
 * Reads a captured screen's text by comparing the pixels of its cells with the glyphs of the
 * mode's font, and pipes a capture as a PPM picture to pnmtopng. For text, a table from pixel
 * pattern to character is built for a visible cell height; a cell is then reduced to its two
 * colours and looked up with one and then the other as ink. The two public functions share no
 * state.
 */
#include "support/screen_reading.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/pc/text_font.h"

namespace {

// The rows of the cell's first eight columns; rows below the cell's visible ones are 0.
using CellPattern = std::array<std::uint8_t, TEXT_FONT_MAX_HEIGHT>;

// Two characters can show the same pattern, above all when lower rows are cut off; emplace keeps
// the first, so the lowest code wins. visible_rows must not exceed the glyph's length, as the copy
// does not check it.
std::map<CellPattern, char> glyph_patterns(const TextFont& font, int visible_rows) {
    std::map<CellPattern, char> patterns;
    for (int character = TEXT_FONT_FIRST_CHARACTER; character <= TEXT_FONT_LAST_CHARACTER; ++character) {
        const std::span<const std::uint8_t> glyph = text_glyph(font, static_cast<std::uint8_t>(character));
        if (glyph.empty()) continue;
        CellPattern pattern{};
        std::copy(glyph.begin(), glyph.begin() + visible_rows, pattern.begin());
        patterns.emplace(pattern, static_cast<char>(character));
    }
    return patterns;
}

struct Cell {
    const ScreenImage& screen;
    int left, top, width, height;
    [[nodiscard]] int color(int column, int row) const { return screen.color_at(left + column, top + row); }
};

// The pattern of the pixels in the ink colour; nothing when a pixel of the ninth column (Hercules) is ink.
std::optional<CellPattern> pattern_with_ink(const Cell& cell, int ink) {
    CellPattern pattern{};
    for (int row = 0; row < cell.height; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            const bool lit = cell.color(column, row) == ink;
            if (column >= TEXT_FONT_WIDTH) {
                if (lit) return std::nullopt;
                continue;
            }
            // Column 0 is the highest bit: a row with columns 0 and 7 lit becomes 0x81.
            if (lit) pattern[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> column);
        }
    }
    return pattern;
}

char read_cell(const Cell& cell, const std::map<CellPattern, char>& patterns) {
    const int first = cell.color(0, 0);
    std::optional<int> second;
    for (int row = 0; row < cell.height; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            const int color = cell.color(column, row);
            // An empty second equals no colour, so the second colour is stored when it is first
            // met and a third one makes the cell unreadable.
            if (color == first || color == second) continue;
            if (second) return UNREADABLE_CELL;
            second = color;
        }
    }
    if (!second) return ' ';
    // The colour of the top left pixel is tried as ink first and wins when both readings match a
    // glyph.
    for (const int ink : {first, *second}) {
        const std::optional<CellPattern> pattern = pattern_with_ink(cell, ink);
        if (!pattern) continue;
        if (const auto found = patterns.find(*pattern); found != patterns.end()) return found->second;
    }
    return UNREADABLE_CELL;
}

double pixel_aspect(VideoMode mode) { return mode == VideoMode::cga ? 2.5 : 1.25; }

}  // namespace

std::vector<std::string> read_screen_text(const ScreenImage& screen, VideoMode mode) {
    std::vector<std::string> rows(TEXT_ROWS, std::string(TEXT_COLUMNS, ' '));
    const ScreenGeometry geometry = screen_geometry_of(mode);
    // A capture of another size than the mode's reads as blanks, not as an error.
    if (screen.width != geometry.width || screen.height != geometry.height || screen.width == 0) return rows;
    const TextFont& font = text_font_for(mode);
    std::map<int, std::map<CellPattern, char>> patterns_by_height;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        const int top = row * geometry.cell_height;
        // The screen's edge may cut the last row: cells of 14 lines on a screen of 348 would leave
        // 348 - 336 = 12 lines for row 24.
        const int height = std::min(geometry.cell_height, geometry.height - top);
        if (height <= 0) break;
        auto [place, added] = patterns_by_height.try_emplace(height);
        if (added) place->second = glyph_patterns(font, height);
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const Cell cell{screen, column * geometry.cell_width, top, geometry.cell_width, height};
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = read_cell(cell, place->second);
        }
    }
    return rows;
}

bool save_screen_png(const ScreenImage& screen, VideoMode mode, const std::filesystem::path& path) {
    if (screen.width == 0) return false;
    const std::string command = "pnmtopng > '" + path.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "w");
    if (!pipe) return false;
    // Adding 0.5 rounds to the nearest row: 350 rows at 1.25 give 437.5 and become 438.
    const auto shown_height = static_cast<int>(screen.height * pixel_aspect(mode) + 0.5);
    std::fprintf(pipe, "P6\n%d %d\n255\n", screen.width, shown_height);
    for (int shown_row = 0; shown_row < shown_height; ++shown_row) {
        const int y = std::min(screen.height - 1, static_cast<int>(shown_row / pixel_aspect(mode)));
        for (int x = 0; x < screen.width; ++x) {
            const Rgb rgb = screen.rgb_at(x, y);
            const unsigned char bytes[3] = {rgb.red, rgb.green, rgb.blue};
            std::fwrite(bytes, 1, 3, pipe);
        }
    }
    // popen succeeds even when the shell finds no pnmtopng; the exit status tells.
    return ::pclose(pipe) == 0;
}
