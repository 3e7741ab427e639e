/*
 * Lays a string out as character cells along a slope, then draws the glyphs, counts the pixels
 * already under the cells, or just lists the cells. Drawing, counting and listing all place cells
 * through TextLayout, so a place that was measured is the place that gets drawn. Much of the state
 * is global: callers set the size and colour first, draw_map_text records the clip and the text
 * box, and draw_map_char sets the turn and the thick points around each glyph. erase_last_text
 * works from the recorded box, which counting overwrites too, so it must run before the next text
 * and with the same map_text_size.
 */
#include "common/display/map_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/base/kept_value.h"
#include "common/display/adapter.h"
#include "common/display/ega_registers.h"
#include "common/display/lines.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "common/display/raster_helpers.h"
#include "common/display/screen_clip.h"
#include "common/display/screen_save.h"
#include "common/display/stroke_font.h"

namespace {

// Beyond these slopes a text stands as a column; between -40 and -8 it runs upward.
constexpr double FLAT_SLOPE_LIMIT = 8.0;
constexpr double STEEP_SLOPE_LIMIT = 40.0;
// This is 5/8, the small step over the normal one, so a slope given for 8 pixel steps keeps its
// angle in 5 pixel steps: 8 down per 8 across becomes 5 down per 5 across.
constexpr double SMALL_SLOPE_FACTOR = 0.625;
constexpr double UPWARD_COLUMN_FACTOR = 64.0;
constexpr int UPWARD_STEP = 8;
constexpr int CELL_SIZE = 8;

int character_step(TextSize size) {
    switch (size) {
    case TextSize::small: return 5;
    case TextSize::large: return 16;
    case TextSize::normal: break;
    }
    return 8;
}

// The square of the character step. A slope s falls s pixels in one step across, so going one step
// down shifts the text step x step / s sideways: normal text at slope 16 moves 64 / 16 = 4 pixels
// right for every 8 down.
double column_factor(TextSize size) {
    switch (size) {
    case TextSize::small: return 25.0;
    case TextSize::large: return 256.0;
    case TextSize::normal: break;
    }
    return 64.0;
}

enum class Layout { along_slope, column_down, upward };

Layout layout_for(double slope) {
    if (std::fabs(slope) <= FLAT_SLOPE_LIMIT) return Layout::along_slope;
    // Slopes below -40 also read downward, leaning left: at -50 normal text has k = -1.28. So 20
    // and -50 both give a column down, while -20 falls through to upward.
    if (std::fabs(slope) > STEEP_SLOPE_LIMIT || (slope > FLAT_SLOPE_LIMIT && slope <= STEEP_SLOPE_LIMIT))
        return Layout::column_down;
    return Layout::upward;
}

double as_double(ScreenCoord value) { return static_cast<double>(value); }

// Where the characters of a text go, by its size and slope.
struct TextLayout {
    int step;
    double slope;  // small text takes SMALL_SLOPE_FACTOR of the slope asked for
    Layout kind;
    double k;  // the column's sideways shift from one character to the next

    // Members are initialised in the order of their declaration, and each one here needs those
    // before it: kind reads the reduced slope, and k reads both. Reordering the fields would use
    // values not yet set. At slope 0 the division gives an infinite k, which does no harm because
    // along_slope never reads it.
    TextLayout(TextSize size, double asked_slope)
        : step(character_step(size)),
          slope(size == TextSize::small ? asked_slope * SMALL_SLOPE_FACTOR : asked_slope),
          kind(layout_for(slope)),
          k(kind == Layout::upward ? UPWARD_COLUMN_FACTOR / slope : column_factor(size) / slope) {}

    // The top left of character i's cell.
    [[nodiscard]] ScreenPoint cell(ScreenPoint start, ScreenCoord i) const {
        const double di = as_double(i);
        switch (kind) {
        // Each place is computed from the start, not from the previous cell, so truncation does
        // not add up: from y = 100 at slope 2.5 the cells lie at 100, 102, 105 and 107.
        case Layout::along_slope: return {start.x + i * step, truncate_to_screen(as_double(start.y) + di * slope)};
        case Layout::column_down: return {truncate_to_screen(as_double(start.x) + di * k), start.y + i * step};
        case Layout::upward: break;
        }
        // The slope is negative here and so is k, which makes the subtraction move the text right:
        // at -16, k is -4 and each character goes 4 right and 8 up.
        return {truncate_to_screen(as_double(start.x) - di * k), start.y - UPWARD_STEP * i};
    }
};

// The step serves as the cell's width and height, so large upward text needs 16 pixels of room
// although its characters are 8 apart.
bool cell_within_map(ScreenPoint cell, int step) {
    return map_clip_x1 <= cell.x && cell.x <= map_clip_x2 - step && map_clip_y1 <= cell.y && cell.y <= map_clip_y2 - step;
}

// Far-off cells read as far off: every coordinate beyond this lies outside every screen.
int near_screen(ScreenCoord value) { return static_cast<int>(std::clamp<ScreenCoord>(value, -(1 << 20), 1 << 20)); }

// Multiplies the magnitude by 10 to the power of change, about 1.41 for 0.15. The magnitude must
// be above 0; the callers pass only values above LABEL_FINE_RANGE.
double log10_step(double magnitude, double change) { return std::pow(10.0, std::log10(magnitude) + change); }

constexpr double LABEL_SLOPE_LIMIT = 10000.0;
constexpr double LABEL_VERTICAL = -1000.0;
// Just under the 1000 of LABEL_VERTICAL, so a slope that V has already set counts as steep and
// stays.
constexpr double LABEL_STEEP_ALREADY = 999.0;
constexpr double LABEL_FINE_RANGE = 0.5;
constexpr double LABEL_LOG_STEP = 0.15;

// One key step of the label editor: up turns the text anticlockwise on the screen, down clockwise.
double label_slope_turned(double slope, bool up) {
    // Turning up lowers the slope on both sides of zero, which shrinks a positive magnitude but
    // grows a negative one: 2 goes to about 1.42, and -2 to about -2.83.
    const double toward = up ? -LABEL_LOG_STEP : LABEL_LOG_STEP;
    if (slope > LABEL_FINE_RANGE) return log10_step(slope, toward);
    // Steps by a constant near zero, because multiplying could never reach or cross it. Pressing
    // up from 0.5 gives 0, then -0.5, then -1, and from there the steps are factors again.
    if (slope >= -LABEL_FINE_RANGE) return up ? slope - LABEL_FINE_RANGE : slope + LABEL_FINE_RANGE;
    return -log10_step(std::fabs(slope), -toward);
}

}  // namespace

TextSize map_text_size = TextSize::normal;
int map_text_color = 15;
bool map_text_rotated = false;
Clip map_text_clip = Clip::to_map;

ScreenCoord text_box_x1 = 0;
ScreenCoord text_box_y1 = 0;
ScreenCoord text_box_x2 = 0;
ScreenCoord text_box_y2 = 0;

int draw_map_text(ScreenCoord x, ScreenCoord y, std::string_view text, double slope, TextDrawing mode, Clip clip) {
    map_text_clip = clip;
    const TextLayout layout(map_text_size, slope);
    text_box_x1 = x;
    text_box_y1 = y;

    int covered = 0;
    // Starting at x, y lets an empty text leave a box of no size at its start.
    ScreenPoint cell{x, y};
    for (std::size_t index = 0; index < text.size(); ++index) {
        cell = layout.cell({x, y}, static_cast<ScreenCoord>(index));
        const auto character = static_cast<unsigned char>(text[index]);
        if (mode == TextDrawing::count) {
            // Small cells are 8 wide but 5 apart, so a covered pixel in the overlap can count
            // twice; the sum compares places and is no exact pixel total.
            covered += count_cell_pixels(cell.x, cell.y);
        } else if (clip == Clip::none || cell_within_map(cell, layout.step)) {
            draw_map_char(character, cell.x, cell.y, map_text_color,
                          layout.kind == Layout::upward ? GlyphTurn::turned : GlyphTurn::upright);
        }
    }

    const auto count = static_cast<ScreenCoord>(text.size());
    switch (layout.kind) {
    // Along the running direction the box ends one step past the last cell, across it at the last
    // cell's own corner: three normal characters from (100, 50) at slope 4 end at (124, 58).
    case Layout::along_slope: text_box_x2 = x + count * layout.step, text_box_y2 = cell.y; break;
    case Layout::column_down: text_box_x2 = cell.x, text_box_y2 = y + count * layout.step; break;
    case Layout::upward: text_box_x2 = cell.x, text_box_y2 = y - UPWARD_STEP * count; break;
    }
    return covered;
}

std::vector<ScreenPoint> map_text_cells(ScreenPoint start, std::string_view text, double slope, TextSize size) {
    const TextLayout layout(size, slope);
    std::vector<ScreenPoint> cells;
    // Blanks are skipped but keep their index, so the cells after a gap agree with the drawn text.
    for (std::size_t index = 0; index < text.size(); ++index)
        if (text[index] != ' ') cells.push_back(layout.cell(start, static_cast<ScreenCoord>(index)));
    return cells;
}

void draw_text_at_cursor(Point cursor, std::string_view text, double slope, Clip clip) {
    const ScreenPoint place = map_to_screen(cursor);
    draw_map_text(place.x, place.y, text, slope, TextDrawing::draw, clip);
}

void draw_label_text(ScreenCoord x, ScreenCoord y, std::string_view text, int color) {
    ega_reset_write_mode();
    erase_text_background(x, y, text);
    const KeptValue text_color{map_text_color, color};
    draw_map_text(x, y, text, 0.0, TextDrawing::draw, Clip::to_map);
}

void erase_text_background(ScreenCoord x, ScreenCoord y, std::string_view text) {
    const ScreenCoord right = x + CELL_SIZE * static_cast<ScreenCoord>(text.size());
    // In the band a screen row spans several dot rows; the blocks fill the dots between the lines.
    thick_points = true;
    for (int row = 0; row < CELL_SIZE; ++row) draw_line(x, y + row, right, y + row, 0, Clip::to_map);
    thick_points = false;
}

void erase_last_text() {
    ScreenCoord x1 = text_box_x1, y1 = text_box_y1, x2 = text_box_x2, y2 = text_box_y2;
    // Upward text ends above its start, and a column with a negative slope ends to its left, so
    // the corners may come in either order.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The box stops at the top left of a cell in one direction, so the margin has to take in the
    // glyph's own extent.
    const int margin = map_text_size == TextSize::large ? 16 : 8;
    restore_screen_rect(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
}

void draw_map_char(unsigned char character, ScreenCoord x, ScreenCoord y, int color, GlyphTurn turn) {
    // The sign has to be read before abs drops it. Colour -14 gives a block in 14 with the glyph
    // in 0, but in small text simply a glyph in 14.
    const bool inverted = color < 0 && map_text_size != TextSize::small;
    color = std::abs(color);
    map_text_rotated = turn == GlyphTurn::turned;
    thick_points = map_text_size != TextSize::small;
    if (inverted)
        for (int row = 0; row < CELL_SIZE; ++row) draw_line(x, y + row, x + CELL_SIZE, y + row, color, Clip::to_map);
    draw_stroke_char(character, x, y, inverted ? 0 : color);
    thick_points = false;
}

// The result runs from 0 to 64. Hercules delivers the bits in the opposite order to the other
// adapters, which makes no difference to a sum of set bits.
int count_cell_pixels(ScreenCoord x, ScreenCoord y) {
    int count = 0;
    for (int row = 0; row < CELL_SIZE; ++row)
        count += std::popcount(read_pattern_byte(near_screen(x), near_screen(y + row), ANY_COLOR));
    return count;
}

double street_slope(Point a, Point b) {
    // Avoids a division by zero. The value lies far beyond STEEP_SLOPE_LIMIT, so the name becomes
    // a column that shifts only 64 / 1001 = 0.06 pixels per character in normal size.
    if (a.x == b.x) return 1001.0;
    // CGA draws a map unit twice as wide in pixels, which halves the slope. For dx = 200 and dy =
    // 100 the result is 3.25, or 1.625 on CGA; swapping the two ends changes nothing.
    const double factor = adapter_is_cga() ? 3.25 : 6.5;
    return static_cast<double>(b.y - a.y) * factor / static_cast<double>(b.x - a.x);
}

bool adjust_label_slope(int key, double& slope) {
    // Runs before the key is looked at, so slope may change even when the result is false. A step
    // taken at the limit can reach about 14125 until the next call limits it again.
    slope = std::clamp(slope, -LABEL_SLOPE_LIMIT, LABEL_SLOPE_LIMIT);
    switch (key) {
    case 'V':
    case 'v':
        if (std::fabs(slope) < LABEL_STEEP_ALREADY) slope = LABEL_VERTICAL;
        return true;
    case 'H':
    case 'h': slope = 0.0; return true;
    case 'U':
    case 'u': slope = label_slope_turned(slope, true); return true;
    case 'D':
    case 'd': slope = label_slope_turned(slope, false); return true;
    default: return false;
    }
}
