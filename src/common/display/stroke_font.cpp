#include "common/display/stroke_font.h"

#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "common/display/print_band.h"
#include "common/display/stroke_font_table.h"

namespace {

constexpr std::uint8_t PEN_UP_SECOND_BYTE = 0x00;
constexpr std::size_t FIRST_PAIR = 5;

std::span<const std::uint8_t> whole_table() { return stroke_font_table; }

bool is_end_mark(std::span<const std::uint8_t> record, std::size_t at) {
    return record[at] == STROKE_MARK && record[at + 1] == STROKE_MARK;
}

// The length of the record that starts at the span's first byte: up to and including its end mark, or to the
// end of the span when the mark is missing.
std::size_t record_length(std::span<const std::uint8_t> from_code) {
    std::size_t at = FIRST_PAIR;
    while (at + 1 < from_code.size()) {
        if (is_end_mark(from_code, at)) return at + 2;
        at += from_code[at] == STROKE_MARK ? 4 : 2;
    }
    return from_code.size();
}

unsigned char upper_case(unsigned char character) {
    return character >= 'a' && character <= 'z' ? static_cast<unsigned char>(character - 'a' + 'A') : character;
}

bool is_blank(unsigned char character) { return character == ' ' || (character >= 0x09 && character <= 0x0D); }

// Glyph units to half pixels for each size.
ScreenCoord scale_x(int v) {
    switch (map_text_size) {
    case TextSize::small: return v >> 1;
    case TextSize::large: return 3 * v;
    case TextSize::normal: break;
    }
    return (3 * v) >> 1;
}

ScreenCoord scale_y(int v) {
    switch (map_text_size) {
    case TextSize::small: return v >> 1;
    case TextSize::large: return (5 * v) >> 1;
    case TextSize::normal: break;
    }
    return (5 * v) >> 2;
}

struct GlyphPoint {
    int x = 0;
    int y = 0;
};

GlyphPoint glyph_point(std::span<const std::uint8_t> record, std::size_t at) {
    return {static_cast<std::int8_t>(record[at]), static_cast<std::int8_t>(record[at + 1])};
}

// The half-pixel place of a glyph point, the origin being the centre of the cell.
ScreenPoint half_pixel_place(ScreenPoint origin, GlyphPoint point) {
    if (map_text_rotated) return {origin.x + scale_x(point.y), origin.y - scale_y(point.x)};
    return {origin.x + scale_x(point.x), origin.y + scale_y(point.y)};
}

void draw_glyph(std::span<const std::uint8_t> record, ScreenCoord x, ScreenCoord y, int color) {
    if (record.size() < FIRST_PAIR) return;
    const ScreenPoint origin{2 * (x + 4), 2 * (y + 4)};
    ScreenPoint pen = half_pixel_place(origin, glyph_point(record, STROKE_GLYPH_START_POINT));
    std::size_t at = FIRST_PAIR;
    while (at + 1 < record.size() && !is_end_mark(record, at)) {
        if (record[at] == STROKE_MARK) {
            // The pen lifts: the next pair is a new start point.
            if (record[at + 1] != PEN_UP_SECOND_BYTE || at + 3 >= record.size()) return;
            pen = half_pixel_place(origin, glyph_point(record, at + 2));
            at += 4;
            continue;
        }
        const ScreenPoint next = half_pixel_place(origin, glyph_point(record, at));
        draw_line_half(pen.x, pen.y, next.x, next.y, color, map_text_clip);
        pen = next;
        at += 2;
    }
}

// A character more than 20 pixels beside the band's columns leaves no dot in it.
bool outside_band_columns(ScreenCoord x) {
    const auto at = static_cast<double>(x);
    return at < static_cast<double>(band_x0) / print_scale_x - 20 || at > static_cast<double>(band_x1) / print_scale_x + 20;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> find_stroke_glyph(unsigned char character) {
    const std::span<const std::uint8_t> table = whole_table();
    character = upper_case(character);
    std::optional<std::size_t> start;
    if (table[0] == character) {
        start = 0;
    } else {
        // A code byte must follow the end mark inside the table.
        for (std::size_t at = 1; at + 2 < table.size() && !start; ++at)
            if (is_end_mark(table, at) && table[at + 2] == character) start = at + 2;
    }
    if (!start) return std::nullopt;
    const std::span<const std::uint8_t> from_code = table.subspan(*start);
    return from_code.first(record_length(from_code));
}

void draw_stroke_char(unsigned char character, ScreenCoord x, ScreenCoord y, int color) {
    if (is_blank(character)) return;
    if (print_band_mode && outside_band_columns(x)) return;
    const std::optional<std::span<const std::uint8_t>> record = find_stroke_glyph(character);
    if (record) draw_glyph(*record, x, y, color);
}
