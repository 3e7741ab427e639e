/*
 * Parses fonts drawn as text, where a header line names a character and the lines after it draw
 * its rows with # and dots. Lines that fit neither form are passed over. The two built-in fonts
 * are parsed at their first use and kept, and glyphs are handed out as views into them.
 */
#include "platform/pc/text_font.h"

#include <optional>
#include <vector>

#include "platform/pc/text_fonts.h"

namespace {

constexpr std::string_view HEADER_START = "= ";
constexpr std::string_view SPACE_NAME = "space";

// The art line by line, a CR before each line end taken away.
std::vector<std::string_view> art_lines(std::string_view art) {
    std::vector<std::string_view> lines;
    while (!art.empty()) {
        const std::size_t end = art.find('\n');
        // Without a line end, find gives npos and substr takes all that is left. Art that ends in
        // a line end yields no extra empty line.
        std::string_view line = art.substr(0, end);
        art = end == std::string_view::npos ? std::string_view{} : art.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::optional<int> header_character(std::string_view line) {
    if (!line.starts_with(HEADER_START)) return std::nullopt;
    const std::string_view name = line.substr(HEADER_START.size());
    // The space has a name of its own because the one-character form below accepts only '!' to
    // '~'.
    if (name == SPACE_NAME) return ' ';
    if (name.size() != 1 || name[0] <= ' ' || name[0] > '~') return std::nullopt;
    return name[0];
}

std::optional<std::uint8_t> glyph_row(std::string_view line) {
    if (line.size() != TEXT_FONT_WIDTH) return std::nullopt;
    std::uint8_t row = 0;
    for (const char pixel : line) {
        if (pixel != '#' && pixel != '.') return std::nullopt;
        // The leftmost pixel ends up in the highest place: "..##...." gives 30h.
        row = static_cast<std::uint8_t>(row << 1 | (pixel == '#' ? 1 : 0));
    }
    return row;
}

// The rows of the glyph whose header is at lines[header]; nothing when one of them breaks the form.
std::optional<std::array<std::uint8_t, TEXT_FONT_MAX_HEIGHT>> glyph_rows(const std::vector<std::string_view>& lines,
                                                                          std::size_t header, int height) {
    // Rows beyond the height stay 0.
    std::array<std::uint8_t, TEXT_FONT_MAX_HEIGHT> rows{};
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        const std::size_t line = header + 1 + row;
        const std::optional<std::uint8_t> bits = line < lines.size() ? glyph_row(lines[line]) : std::nullopt;
        if (!bits) return std::nullopt;
        rows[row] = *bits;
    }
    return rows;
}

}  // namespace

TextFont parse_text_font(std::string_view art, int height) {
    TextFont font;
    if (height < 1 || height > TEXT_FONT_MAX_HEIGHT) return font;
    font.height = height;
    const std::vector<std::string_view> lines = art_lines(art);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::optional<int> character = header_character(lines[line]);
        if (!character) continue;
        const std::optional<std::array<std::uint8_t, TEXT_FONT_MAX_HEIGHT>> rows = glyph_rows(lines, line, height);
        if (!rows) continue;  // the broken glyph's lines are looked at again: one of them may be a header
        const auto index = static_cast<std::size_t>(*character - TEXT_FONT_FIRST_CHARACTER);
        // The first good drawing of a character wins; a later one is skipped along with its rows.
        if (!font.drawn[index]) {
            font.rows[index] = *rows;
            font.drawn[index] = true;
        }
        // Steps to the glyph's last row, and the loop's own increment passes it: a header at 10
        // with height 8 continues at 19.
        line += static_cast<std::size_t>(height);
    }
    return font;
}

// Empty for a character out of range or not drawn. Otherwise the span points into the font, which
// must outlive it.
std::span<const std::uint8_t> text_glyph(const TextFont& font, std::uint8_t character) {
    if (character < TEXT_FONT_FIRST_CHARACTER || character > TEXT_FONT_LAST_CHARACTER) return {};
    const auto index = static_cast<std::size_t>(character - TEXT_FONT_FIRST_CHARACTER);
    if (!font.drawn[index]) return {};
    return std::span<const std::uint8_t>(font.rows[index].data(), static_cast<std::size_t>(font.height));
}

const TextFont& text_font_8x8() {
    static const TextFont font = parse_text_font(TEXT_FONT_8X8, 8);
    return font;
}

const TextFont& text_font_8x14() {
    static const TextFont font = parse_text_font(TEXT_FONT_8X14, 14);
    return font;
}

const TextFont& text_font_for(VideoMode mode) { return mode == VideoMode::cga ? text_font_8x8() : text_font_8x14(); }
