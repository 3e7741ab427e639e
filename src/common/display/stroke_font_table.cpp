#include "common/display/stroke_font_table.h"

#include <iterator>
#include <optional>
#include <string_view>

namespace {

// A glyph as it is drawn: its points "x,y" in order, a blank between two points of one stroke and " / " where
// the pen lifts. The record's end mark is added to each.
struct GlyphDrawing {
    std::uint8_t code;
    int left_extent;
    int right_extent;
    std::string_view points;
};

constexpr GlyphDrawing glyph_drawings[] = {
    // The digits, all of one width.
    {'0', -5, 5, "-1,-5 1,-5 2,-4 3,-2 3,1 2,3 1,4 -1,4 -2,3 -3,1 -3,-2 -2,-4 -1,-5 / 2,-3 -2,2"},  // zero, slashed
    {'1', -5, 5, "-2,-3 0,-5 0,4"},  // one
    {'2', -5, 5, "-3,-3 -2,-4 -1,-5 1,-5 2,-4 3,-3 3,-2 2,-1 -3,4 3,4"},  // two
    {'3', -5, 5, "-3,-4 -2,-5 2,-5 3,-4 3,-2 2,-1 -1,-1 / 2,-1 3,0 3,3 2,4 -2,4 -3,3"},  // three
    {'4', -5, 5, "1,-5 1,4 / 1,-5 -3,1 3,1"},  // four
    {'5', -5, 5, "3,-5 -2,-5 -3,-1 -1,-2 1,-2 3,-1 3,3 2,4 -2,4 -3,3"},  // five
    {'6', -5, 5, "2,-5 0,-5 -2,-4 -3,-2 -3,3 -2,4 2,4 3,3 3,0 2,-1 -2,-1 -3,0"},  // six
    {'7', -5, 5, "-3,-4 -3,-5 3,-5 3,-4 -1,4"},  // seven
    {'8', -5, 5, "2,-1 -2,-1 -3,-2 -3,-4 -2,-5 2,-5 3,-4 3,-2 2,-1 3,0 3,3 2,4 -2,4 -3,3 -3,0 -2,-1"},  // eight
    {'9', -5, 5, "-2,4 0,4 2,3 3,1 3,-4 2,-5 -2,-5 -3,-4 -3,-1 -2,0 2,0 3,-1"},  // nine

    // The letters: capitals from -5 down to the baseline at 4.
    {'A', -5, 5, "0,-5 -4,4 / 0,-5 4,4 / -2,1 2,1"},  // letter A
    {'B', -5, 5, "-3,-5 -3,4 / -3,-5 1,-5 2,-4 2,-2 1,-1 -3,-1 / 1,-1 2,-1 3,0 3,3 2,4 -3,4"},  // letter B
    {'C', -5, 5, "4,-3 3,-4 1,-5 -1,-5 -3,-4 -4,-2 -4,1 -3,3 -1,4 1,4 3,3 4,2"},  // letter C
    {'D', -5, 5, "-3,-5 -3,4 / -3,-5 0,-5 2,-4 3,-2 3,1 2,3 0,4 -3,4"},  // letter D
    {'E', -5, 5, "-3,-5 -3,4 / -3,-5 3,-5 / -3,-1 1,-1 / -3,4 3,4"},  // letter E
    {'F', -5, 5, "-3,-5 -3,4 / -3,-5 3,-5 / -3,-1 1,-1"},  // letter F
    {'G', -5, 5, "4,-3 3,-4 1,-5 -1,-5 -3,-4 -4,-2 -4,1 -3,3 -1,4 1,4 3,3 4,1 4,0 1,0"},  // letter G
    {'H', -5, 5, "-3,-5 -3,4 / 3,-5 3,4 / -3,-1 3,-1"},  // letter H
    {'I', -2, 2, "0,-5 0,4"},  // letter I
    {'J', -5, 5, "1,-5 3,-5 3,2 2,3 1,4 -1,4 -2,3 -3,1"},  // letter J
    {'K', -5, 5, "-3,-5 -3,4 / 3,-5 -3,1 / -1,-1 3,4"},  // letter K
    {'L', -5, 5, "-3,-5 -3,4 / -3,4 3,4"},  // letter L
    {'M', -5, 5, "-4,-5 -4,4 / -4,-5 0,1 4,-5 / 4,-5 4,4"},  // letter M
    {'N', -5, 5, "-3,-5 -3,4 / -3,-5 3,4 / 3,-5 3,4"},  // letter N
    {'O', -5, 5, "-1,-5 1,-5 3,-4 4,-2 4,1 3,3 1,4 -1,4 -3,3 -4,1 -4,-2 -3,-4 -1,-5"},  // letter O
    {'P', -5, 5, "-3,-5 -3,4 / -3,-5 2,-5 3,-4 3,-1 2,0 -3,0"},  // letter P
    {'Q', -5, 5, "-1,-5 1,-5 3,-4 4,-2 4,1 3,3 1,4 -1,4 -3,3 -4,1 -4,-2 -3,-4 -1,-5 / 1,1 4,5"},  // letter Q
    {'R', -5, 5, "-3,-5 -3,4 / -3,-5 2,-5 3,-4 3,-2 2,-1 -3,-1 / 0,-1 3,4"},  // letter R
    {'S', -5, 5, "3,-4 2,-5 -2,-5 -3,-4 -3,-2 -2,-1 2,-1 3,0 3,3 2,4 -2,4 -3,3"},  // letter S
    {'T', -5, 5, "-4,-5 4,-5 / 0,-5 0,4"},  // letter T
    {'U', -5, 5, "-3,-5 -3,2 -2,3 -1,4 1,4 2,3 3,2 3,-5"},  // letter U
    {'V', -5, 5, "-4,-5 0,4 / 4,-5 0,4"},  // letter V
    {'W', -5, 5, "-5,-5 -3,4 / 0,-2 -3,4 / 0,-2 3,4 / 5,-5 3,4"},  // letter W
    {'X', -5, 5, "-4,-5 4,4 / 4,-5 -4,4"},  // letter X
    {'Y', -5, 5, "-4,-5 0,0 / 4,-5 0,0 0,4"},  // letter Y
    {'Z', -5, 5, "-3,-5 3,-5 -3,4 3,4"},  // letter Z

    // Punctuation, which may reach from -6 to 7.
    {'.', -2, 3, "0,3 0,4 1,4 1,3 0,3"},  // full stop
    {',', -2, 3, "1,4 0,4 0,3 1,3 1,4 1,5 0,6"},  // comma
    {':', -2, 3, "0,-2 0,-1 1,-1 1,-2 0,-2 / 0,3 0,4 1,4 1,3 0,3"},  // colon
    {';', -2, 3, "0,-2 0,-1 1,-1 1,-2 0,-2 / 1,4 0,4 0,3 1,3 1,4 1,5 0,6"},  // semicolon
    {'!', -2, 3, "0,-5 1,-5 1,-1 0,-1 0,-5 / 0,3 0,4 1,4 1,3 0,3"},  // exclamation mark
    {'$', -5, 5, "3,-4 2,-5 -2,-5 -3,-4 -3,-2 -2,-1 2,-1 3,0 3,3 2,4 -2,4 -3,3 / 0,-6 0,5"},  // dollar sign
    {'(', -4, 3, "1,-6 0,-5 -1,-3 -2,-1 -2,2 -1,4 0,5 1,6"},  // left parenthesis
    {')', -3, 4, "-1,-6 0,-5 1,-3 2,-1 2,2 1,4 0,5 -1,6"},  // right parenthesis
    {'/', -5, 5, "3,-6 -3,6"},  // slash
    {'-', -5, 5, "-3,0 3,0"},  // hyphen
    {'+', -5, 5, "-3,0 3,0 / 0,-3 0,3"},  // plus sign
    {'=', -5, 5, "-3,-2 3,-2 / -3,2 3,2"},  // equals sign
    {'*', -6, 6, "-3,-3 3,3 / 3,-3 -3,3 / 0,-4 0,4 / -4,0 4,0"},  // asterisk
    {'&', -5, 6, "4,4 -2,-2 -2,-4 -1,-5 1,-5 2,-4 2,-3 1,-2 -3,1 -3,3 -2,4 0,4 2,3 3,2 4,0"},  // ampersand
    {'#', -6, 6, "-1,-5 -2,4 / 2,-5 1,4 / -4,-2 4,-2 / -4,1 4,1"},  // number sign
    {'?', -5, 5, "-3,-3 -3,-4 -2,-5 2,-5 3,-4 3,-3 1,-2 0,-2 0,-1 / 0,3 0,4 1,4 1,3 0,3"},  // question mark
    {'|', -2, 2, "0,-6 0,6"},  // vertical bar
    {'^', -5, 5, "0,-5 -3,-2 / 0,-5 3,-2"},  // circumflex
    // percent sign
    {'%', -6, 6, "3,-5 -3,4"
                 " / -3,-5 -2,-5 -1,-4 -1,-3 -2,-2 -3,-2 -4,-3 -4,-4 -3,-5"
                 " / 2,1 3,1 4,2 4,3 3,4 2,4 1,3 1,2 2,1"},
    {'"', -4, 4, "-2,-5 -2,-2 / 2,-5 2,-2"},  // quotation mark
    {'_', -6, 6, "-4,6 4,6"},  // underscore
    {'\'', -2, 2, "0,-5 0,-2"},  // apostrophe
    {'`', -3, 3, "-1,-5 1,-3"},  // grave accent
    // at sign
    {'@', -6, 6, "2,-2 2,1 3,2 4,1 4,-2 3,-4 1,-5 -1,-5 -3,-4 -4,-2 -4,1 -3,3 -1,4 2,4"
                 " / 2,-1 1,-2 -1,-2 -2,-1 -2,1 -1,2 1,2 2,1"},
    {'\\', -5, 5, "-3,-6 3,6"},  // backslash
    {'>', -5, 5, "-3,-3 3,0 -3,3"},  // greater-than sign
    {'<', -5, 5, "3,-3 -3,0 3,3"},  // less-than sign
    {'[', -3, 3, "1,-6 -1,-6 -1,6 1,6"},  // left bracket
    {']', -3, 3, "-1,-6 1,-6 1,6 -1,6"},  // right bracket
    {'{', -4, 4, "2,-6 1,-6 0,-5 0,-2 -1,-1 -2,0 -1,1 0,2 0,5 1,6 2,6"},  // left brace
    {'}', -4, 4, "-2,-6 -1,-6 0,-5 0,-2 1,-1 2,0 1,1 0,2 0,5 -1,6 -2,6"},  // right brace
    {'~', -6, 6, "-4,1 -3,0 -2,-1 -1,-1 1,1 2,1 3,0 4,-1"},  // tilde

    // north arrow: a four-pointed star, the diagonals of its centre square and a line across
    {STROKE_NORTH_ARROW, -20, 20, "-20,0 -4,-4 0,-20 4,-4 20,0 4,4 0,20 -4,4 -20,0"
                                  " / -4,-4 4,4"
                                  " / 4,-4 -4,4"
                                  " / -20,0 20,0"},
};

constexpr std::uint8_t PEN_LIFT = 0x00;

constexpr std::uint8_t signed_byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

constexpr bool skip(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

constexpr std::optional<int> read_coordinate(std::string_view text, std::size_t& at) {
    const bool negative = skip(text, at, '-');
    const std::size_t first_digit = at;
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) value = value * 10 + (text[at] - '0');
    if (at == first_digit) return std::nullopt;
    return negative ? -value : value;
}

// Hands the record's bytes to put, in order; false when the drawing does not follow its form.
template <typename PutByte>
[[nodiscard]] constexpr bool put_record_bytes(const GlyphDrawing& glyph, PutByte put) {
    put(glyph.code);
    put(signed_byte(glyph.left_extent));
    put(signed_byte(glyph.right_extent));
    std::size_t at = 0;
    while (true) {
        const std::optional<int> x = read_coordinate(glyph.points, at);
        if (!x || !skip(glyph.points, at, ',')) return false;
        const std::optional<int> y = read_coordinate(glyph.points, at);
        if (!y) return false;
        put(signed_byte(*x));
        put(signed_byte(*y));
        if (at == glyph.points.size()) break;
        if (!skip(glyph.points, at, ' ')) return false;
        if (skip(glyph.points, at, '/')) {
            if (!skip(glyph.points, at, ' ')) return false;
            put(STROKE_MARK);
            put(PEN_LIFT);
        }
    }
    put(STROKE_MARK);
    put(STROKE_MARK);
    return true;
}

// The length of the whole table, or 0 when a drawing does not follow its form.
constexpr std::size_t drawn_table_size() {
    std::size_t size = 0;
    for (const GlyphDrawing& glyph : glyph_drawings) {
        if (!put_record_bytes(glyph, [&size](std::uint8_t) { ++size; })) return 0;
    }
    return size;
}

static_assert(std::size(glyph_drawings) == STROKE_GLYPH_COUNT);
static_assert(drawn_table_size() != 0, "a glyph drawing is not a list of x,y points with \" / \" between strokes");
static_assert(drawn_table_size() == STROKE_FONT_TABLE_SIZE, "the glyph drawings must fill the table exactly");

constexpr std::array<std::uint8_t, STROKE_FONT_TABLE_SIZE> drawn_table() {
    std::array<std::uint8_t, STROKE_FONT_TABLE_SIZE> table{};
    std::size_t size = 0;
    for (const GlyphDrawing& glyph : glyph_drawings) {
        if (!put_record_bytes(glyph, [&](std::uint8_t byte) { table[size++] = byte; })) return {};
    }
    return table;
}

}  // namespace

constinit const std::array<std::uint8_t, STROKE_FONT_TABLE_SIZE> stroke_font_table = drawn_table();
