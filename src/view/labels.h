// Labels and circles of distance: what the user and the name placement put over a finished map picture. A
// label is a text at a screen position with a colour, a size and a slope; a circle is a radius around a map
// point. Both live until the next redraw that places names afresh, are drawn again by a redraw that keeps
// them, and the labels travel with the screen images.
//
// Label positions are pixels of the picture they were made on: they do not follow the view.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/base/geometry.h"

inline constexpr std::size_t LABEL_TEXT_FIELD = 30;  // 29 characters and the NUL
inline constexpr std::size_t LABEL_TEXT_LENGTH = LABEL_TEXT_FIELD - 1;
inline constexpr int LABEL_SLOTS = 100;
inline constexpr int LABEL_CAPACITY = 99;

struct LabelEntry {
    std::int16_t x = 0;  // screen pixels; x and y both 0 mark an erased label
    std::int16_t y = 0;
    std::int16_t color = 0;  // negative: the text inverted, a block in the colour with the letters in colour 0
    std::int16_t size = 0;   // as TextSize: 0 normal, 1 small, 2 large
    float slope = 0;         // the slope of the text line; 0 is horizontal
    std::array<char, LABEL_TEXT_FIELD> text{};  // NUL-terminated

    [[nodiscard]] bool live() const { return x != 0 || y != 0; }
    // Up to the first NUL, at most LABEL_TEXT_LENGTH characters.
    [[nodiscard]] std::string_view text_view() const;
};

// Slots 0 .. label_count - 1 have been used; erased ones stay counted until the table is emptied.
extern std::array<LabelEntry, LABEL_SLOTS> label_table;
extern std::int16_t label_count;

// The text cut to LABEL_TEXT_LENGTH characters, the rest of the field zero.
void set_label_text(LabelEntry& label, std::string_view text);

void clear_labels();
// Appends a live label; false, nothing stored, when LABEL_CAPACITY are stored already.
[[nodiscard]] bool add_label(int x, int y, int color, int size, double slope, std::string_view text);
// A live label with the same text, compared without regard to case.
[[nodiscard]] bool label_exists(std::string_view text);
// Shows "One moment please... " and draws every live label in its colour, size and slope, clipped to the map;
// leaves the map text size at normal.
void redraw_labels();
// The live label nearest the cursor's screen point when it lies closer than 10 pixels; else -1.
[[nodiscard]] int find_nearest_label();

inline constexpr int DISTANCE_CIRCLE_CAPACITY = 15;
inline constexpr int DISTANCE_CIRCLE_RADIUS_MAX = 32000;

struct DistanceCircle {
    Point centre;             // map units
    std::int16_t radius = 0;  // map units, 1 .. DISTANCE_CIRCLE_RADIUS_MAX
};

extern std::array<DistanceCircle, DISTANCE_CIRCLE_CAPACITY> distance_circles;
extern std::int16_t distance_circle_count;

void clear_distance_circles();
// Appends a circle; false, nothing stored, when the table is full.
[[nodiscard]] bool add_distance_circle_at(Point centre, std::int16_t radius);
void draw_distance_circles();
// A polygon in light green, clipped to the map: from (cx + r, cy) through the 49 points at every 10 degrees from
// 0 to 480, so its first third is drawn twice. The corners are formed wide and converted to pixels unclipped,
// so a circle much larger than the view keeps its shape.
void draw_distance_circle(Point centre, int radius);
