/*
 * Keeps text labels and distance circles in two fixed tables and draws them on the map. Entries
 * are appended behind a count and clearing only resets that count, so whatever lies at or beyond
 * it is stale and must not be used. Searching and drawing pass over labels that are not live.
 * Labels are measured against the cursor in screen coordinates, while circles are kept as map
 * points and converted when drawn.
 */
#include "view/labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/base/kept_value.h"
#include "common/base/strings.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/pen.h"
#include "common/display/print_band.h"
#include "platform/pc/graphics_library.h"
#include "view/view_window.h"

std::array<LabelEntry, LABEL_SLOTS> label_table{};
std::int16_t label_count = 0;
std::array<DistanceCircle, DISTANCE_CIRCLE_CAPACITY> distance_circles{};
std::int16_t distance_circle_count = 0;

namespace {

// In screen units; the comparison is strict, so a label exactly this far away is not found.
constexpr double NEAREST_LABEL_RANGE = 10.0;
constexpr int CIRCLE_STEPS_PER_TURN = 36;
// At 36 steps a turn each step is 10 degrees. Corners 0 to 48 reach 480 degrees: the outline
// closes at step 36, and the first 120 degrees are drawn twice.
constexpr int CIRCLE_CORNERS = 49;

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper_case_letter(x) == upper_case_letter(y); });
}

void draw_label(const LabelEntry& label) {
    map_text_color = label.color;
    // A stored size outside 0 to 2 is drawn as the nearer limit, 5 as 2 for example.
    map_text_size = static_cast<TextSize>(std::clamp<int>(label.size, 0, 2));
    draw_map_text(label.x, label.y, label.text_view(), label.slope, TextDrawing::draw, Clip::to_map);
}

}  // namespace

std::string_view LabelEntry::text_view() const {
    const std::string_view field(text.data(), LABEL_TEXT_LENGTH);
    // A text that fills the whole field has no NUL; find then gives npos and substr returns the
    // full field.
    return field.substr(0, field.find('\0'));
}

void set_label_text(LabelEntry& label, std::string_view text) {
    // Emptying the field first removes the tail of a longer old text, so `text` must not be a view
    // into this same label. A text longer than the field is cut.
    label.text.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), LABEL_TEXT_LENGTH), label.text.begin());
}

void clear_labels() { label_count = 0; }

bool add_label(int x, int y, int color, int size, double slope, std::string_view text) {
    if (label_count >= LABEL_CAPACITY) return false;
    LabelEntry& label = label_table[static_cast<std::size_t>(label_count++)];
    label.x = static_cast<std::int16_t>(x);
    label.y = static_cast<std::int16_t>(y);
    label.color = static_cast<std::int16_t>(color);
    label.size = static_cast<std::int16_t>(size);
    label.slope = static_cast<float>(slope);
    set_label_text(label, text);
    return true;
}

bool label_exists(std::string_view text) {
    for (int i = 0; i < label_count; ++i) {
        const LabelEntry& label = label_table[static_cast<std::size_t>(i)];
        if (label.live() && same_text_ignoring_case(label.text_view(), text)) return true;
    }
    return false;
}

void redraw_labels() {
    show_prompt_line("One moment please... ");
    {
        const KeptValue text_color{map_text_color};
        for (int i = 0; i < label_count; ++i) {
            const LabelEntry& label = label_table[static_cast<std::size_t>(i)];
            if (label.live()) draw_label(label);
        }
    }
    // Each label drawn sets the global size, so it ends at normal here, not at its value before
    // the call.
    map_text_size = TextSize::normal;
}

int find_nearest_label() {
    const ScreenPoint cursor = map_to_screen(map_cursor);
    int nearest = -1;
    // Serves as the limit and as the best distance so far; of two labels equally near, the earlier
    // in the table wins, and -1 remains when none is in range.
    double nearest_distance = NEAREST_LABEL_RANGE;
    for (int i = 0; i < label_count; ++i) {
        const LabelEntry& label = label_table[static_cast<std::size_t>(i)];
        if (!label.live()) continue;
        const double distance = std::hypot(static_cast<double>(label.x - cursor.x),
                                           static_cast<double>(label.y - cursor.y));
        if (distance < nearest_distance) nearest = i, nearest_distance = distance;
    }
    return nearest;
}

void clear_distance_circles() { distance_circle_count = 0; }

bool add_distance_circle_at(Point centre, std::int16_t radius) {
    if (distance_circle_count >= DISTANCE_CIRCLE_CAPACITY) return false;
    distance_circles[static_cast<std::size_t>(distance_circle_count++)] = {centre, radius};
    return true;
}

void draw_distance_circles() {
    for (int i = 0; i < distance_circle_count; ++i) {
        const DistanceCircle& circle = distance_circles[static_cast<std::size_t>(i)];
        draw_distance_circle(circle.centre, circle.radius);
    }
}

void draw_distance_circle(Point centre, int radius) {
    const int kept_color = graphics_color();
    graphics_set_color(color_light_green);
    const auto corner = [&](int step) {
        const double angle = step * 2 * std::numbers::pi / CIRCLE_STEPS_PER_TURN;
        // The offsets are cut towards zero to whole map units: radius 100 at step 1 gives 98
        // across and 17 along the other axis.
        return map_to_screen_real(centre.x + std::trunc(radius * std::cos(angle)),
                                  centre.y + std::trunc(radius * std::sin(angle)));
    };
    // The same point as corner 0, so the first line has no length and the outline starts at step
    // 1.
    const ScreenPoint start = map_to_screen_real(centre.x + static_cast<double>(radius), centre.y);
    thick_points = true;
    pen_move_to(start.x, start.y);
    for (int step = 0; step < CIRCLE_CORNERS; ++step) {
        const ScreenPoint to = corner(step);
        pen_line_to_clipped(to.x, to.y);
    }
    thick_points = false;
    graphics_set_color(kept_color);
}
