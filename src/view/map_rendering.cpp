/*
 * Builds the map picture in layers and draws the marks that go over it. redraw_map_body runs the
 * sequence: it computes the view, draws streets, grid, places, north arrow and scale bar, adds
 * kept labels or fresh names, and saves the screen last. The street walk hands over one record at
 * a time, which is cut to the window in map units, turned into pixels and drawn in the style of
 * its type. The number of streets drawn flows back and decides whether they are named. Much state
 * is shared, such as map_view, print_band_mode, thick_points and the map text globals, so order
 * matters.
 */
#include "view/map_rendering.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/base/kept_value.h"
#include "common/console/console_settings.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/ega_registers.h"
#include "common/display/frames.h"
#include "common/display/lines.h"
#include "common/display/map_frame.h"
#include "common/display/map_symbols.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "mapdata/street_walk.h"
#include "platform/pc/graphics_library.h"
#include "view/labels.h"
#include "view/name_placement.h"
#include "view/place_tokens.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

// The positions hold what was really drawn, which for the scale bar can differ from the settings,
// since draw_scale_bar_box moves it to fit. Erasing must therefore start from these.
ScreenCoord scale_bar_shown_x = 0;
ScreenCoord scale_bar_shown_y = 0;
ScreenCoord compass_shown_x = 0;
ScreenCoord compass_shown_y = 0;

namespace {

// Types 3, 4 and 5 have no name here but their own case in the drawing. A type with neither name
// nor case, such as 6 or 9, is drawn with close dots.
enum StreetType {
    duplicate = 0, highway = 1, major_street = 2, railroad = 8, misc_line = 13, bold_line = 15,
};
constexpr int TRAFFIC_CLOSED = 0;
constexpr std::string_view STREET_READ_FAILURE_NOTICE = "Problem reading street file.";

// On CGA the highways, major streets and grid lines are drawn in colour 1, whatever their settings say.
constexpr int CGA_LINE_COLOR = 1;
// Every second bit is set, so a line in this style shows alternate pixels.
constexpr std::uint16_t CGA_ALTERNATE_PIXELS = 0xAAAA;
constexpr std::uint16_t SOLID_LINE = 0xFFFF;

constexpr int WIDE_DOTS = 6;
constexpr int CLOSE_DOTS = 3;

// Polled at every hundredth global street number on the screen, every five hundredth in the band, where the
// progress count stands after every hundredth street drawn.
constexpr std::int32_t STREETS_PER_KEY_POLL = 100;
constexpr std::int32_t BAND_STREETS_PER_KEY_POLL = 500;
constexpr std::int32_t BAND_STREETS_PER_COUNT = 100;
constexpr int BAND_COUNT_COLUMN = 55;

constexpr int FINE_GRID_STEP = 200;
constexpr int COARSE_GRID_STEP = 1000;
constexpr int COARSE_GRID_VIEW_WIDTH = 4000;
constexpr std::int16_t GRID_LINE_END = 31999;

constexpr unsigned char NORTH_ARROW_GLYPH = 200;
// Reaches well beyond the 16 to 24 pixels that draw_north_arrow clears around its position.
constexpr int NORTH_ARROW_ERASE_HALF = 50;
constexpr int SCALE_BAR_ERASE_RIGHT = 150;
constexpr int SCALE_BAR_ERASE_BOTTOM = 15;

// The bar is at most a fifth of the view's width; rounding its distance down to one digit then
// shortens it.
constexpr double SCALE_BAR_VIEW_PART = 0.2;
constexpr double FEET_PER_MILE = 5280.0;
constexpr double METRES_PER_KM = 1000.0;
constexpr int SCALE_BAR_MARGIN = 8;
constexpr int SCALE_BAR_ROW_ALIGN = 8;

constexpr int CURSOR_ARM = 8;
constexpr int CGA_CURSOR_ARM_Y = 4;

constexpr int ZOOM_MARK_LENGTH = 12;
constexpr int CGA_ZOOM_MARK_LENGTH_Y = 6;
constexpr int ZOOM_MARK_DOTS = 12;
constexpr int SMALL_ZOOM_BOX_LIMIT = 12;

int street_type_color(int street_type) { return street_type_color_in_use(settings, street_type); }

// What a drawing of many streets takes from the settings and the screen once: the colour of each street type,
// and whether it is one plain line (on paper some are bold, on CGA highways and major streets have their own).
struct StreetStyles {
    std::array<int, STREET_TYPE_COUNT> color{};
    // True where a single draw_line call does the whole street, which spares the loop the switch
    // in draw_street_by_type. The two must agree: a type flagged here never reaches its case
    // there.
    std::array<bool, STREET_TYPE_COUNT> plain_line{};
};

StreetStyles street_styles() {
    StreetStyles styles;
    for (int type = 0; type < STREET_TYPE_COUNT; ++type) {
        const auto at = static_cast<size_t>(type);
        styles.color[at] = street_type_color(type);
        // The band draws major streets bold and CGA draws them in two passes, so only the other
        // adapters' screens may take the short way. Highways are never plain, as they use
        // draw_line2.
        const bool plain_major_street = type == major_street && !print_band_mode && !adapter_is_cga();
        styles.plain_line[at] = plain_major_street || type == 3 || type == 4 || type == 5 || type == misc_line;
    }
    return styles;
}

void draw_dotted(ScreenPoint a, ScreenPoint b, int color, int step, Clip clip) {
    draw_dotted_line(a.x, a.y, b.x, b.y, color, step, clip);
}

void draw_cga_highway(ScreenPoint a, ScreenPoint b, Clip clip) {
    draw_line(a.x, a.y, b.x, b.y, CGA_LINE_COLOR, clip);
    draw_line(a.x + 1, a.y, b.x + 1, b.y, CGA_LINE_COLOR, clip);
}

// The first pass leaves gaps at every second pixel. A line with more rows than columns, say 10
// across and 20 down, is then drawn again solid; one 20 across and 10 down keeps the gaps. The
// solid style must be set back first, both for that second pass and for whatever is drawn later.
void draw_cga_major_street(ScreenPoint a, ScreenPoint b, Clip clip) {
    graphics_set_line_style(CGA_ALTERNATE_PIXELS);
    draw_line(a.x, a.y, b.x, b.y, CGA_LINE_COLOR, clip);
    graphics_set_line_style(SOLID_LINE);
    if (std::abs(b.y - a.y) > std::abs(b.x - a.x)) draw_line(a.x, a.y, b.x, b.y, CGA_LINE_COLOR, clip);
}

// Highways, major streets and bold lines come out bold on paper.
void draw_thick(void (*draw)(ScreenCoord, ScreenCoord, ScreenCoord, ScreenCoord, int, Clip), ScreenPoint a,
                ScreenPoint b, int color, Clip clip) {
    // thick_points is global and acts on later drawing too, so it has to be switched off again
    // straight after the call.
    thick_points = true;
    draw(a.x, a.y, b.x, b.y, color, clip);
    thick_points = false;
}

// Reached for types whose plain_line flag is false; closed streets are dealt with before this. The
// colour passed in is ignored by the two CGA styles, which use CGA_LINE_COLOR.
void draw_street_by_type(ScreenPoint a, ScreenPoint b, int street_type, int color, Clip clip) {
    switch (street_type) {
    case duplicate: draw_dotted(a, b, color, WIDE_DOTS, clip); return;
    case highway:
        if (print_band_mode)
            draw_thick(draw_line2, a, b, color, clip);
        else if (adapter_is_cga())
            draw_cga_highway(a, b, clip);
        else
            draw_line2(a.x, a.y, b.x, b.y, color, clip);
        return;
    case major_street:
        if (print_band_mode)
            draw_thick(draw_line, a, b, color, clip);
        else if (adapter_is_cga())
            draw_cga_major_street(a, b, clip);
        else
            draw_line(a.x, a.y, b.x, b.y, color, clip);
        return;
    case 3: case 4: case 5: case misc_line: draw_line(a.x, a.y, b.x, b.y, color, clip); return;
    case railroad: draw_railroad_line(a.x, a.y, b.x, b.y, color, clip); return;
    // The one type drawn with thick points on the screen as well as in the band.
    case bold_line: draw_thick(draw_line2, a, b, color, clip); return;
    default: draw_dotted(a, b, color, CLOSE_DOTS, clip); return;
    }
}

// Polls once per block of numbers rather than by counting calls, so gaps in the numbering do no
// harm. With 100 per poll, number 1234 falls in block 12; the keyboard is next looked at when a
// number outside 1200 to 1299 comes up. The caller starts last_poll_block at -1, so the first
// street polls at once.
bool stopped_by_escape(StreetNumber number, std::int32_t streets_per_poll, std::int32_t& last_poll_block) {
    const std::int32_t block = number.value / streets_per_poll;
    if (block == last_poll_block) return false;
    last_poll_block = block;
    return check_key() == KEY_ESC;
}

// How the street loop runs on the screen and in the print band.
struct StreetLoop {
    // The defaults are those of the screen. Clip::none is enough there because each street has
    // already been cut to the window in map units.
    std::int32_t streets_per_poll = STREETS_PER_KEY_POLL;
    Clip clip = Clip::none;
    bool shows_count = false;
};

void show_band_street_count(std::int32_t count) {
    char text[32];
    std::snprintf(text, sizeof text, "[%6ld]", static_cast<long>(count));
    // The band drawing may leave the EGA registers set for graphics, so they are reset before text
    // is written.
    ega_reset_write_mode();
    set_cursor_pos(MESSAGE_LINE_ROW, BAND_COUNT_COLUMN);
    draw_text_color(text, console_settings.text_color);
}

bool draw_street_in_style(const StreetRecord& street, const Box& window, Clip clip, const StreetStyles& styles) {
    // Copies, because segment_crosses_box shortens them in place to the part inside the window.
    // The record keeps its full ends.
    auto [a, b] = street.ends();
    // A street inside the window is taken as it is, as the clipping would take it.
    const auto inside = [&window](Point p) {
        return window.x1 <= p.x && p.x <= window.x2 && window.y1 <= p.y && p.y <= window.y2;
    };
    if (!(inside(a) && inside(b)) && !segment_crosses_box(window, a, b)) return false;
    const int traffic = street.traffic();
    // The arrow gets the street's full ends, not the cut ones, so its place and direction do not
    // depend on where the window cuts the street.
    if (traffic == TRAFFIC_A_TO_B || traffic == TRAFFIC_B_TO_A)
        draw_oneway_arrow(street.end_a(), street.end_b(), traffic, ArrowLength::longer_than_40_pixels);
    const ScreenPoint from = map_to_screen(a);
    // A street that is one point, or was cut down to one, needs a single conversion.
    const ScreenPoint to = a == b ? from : map_to_screen(b);
    const auto type = static_cast<size_t>(street.street_type());
    // Closed to traffic outranks the type: even a highway then becomes a close-dotted line in the
    // colour of misc_line.
    if (traffic == TRAFFIC_CLOSED)
        draw_dotted(from, to, styles.color[misc_line], CLOSE_DOTS, clip);
    else if (styles.plain_line[type])
        draw_line(from.x, from.y, to.x, to.y, styles.color[type], clip);
    else
        draw_street_by_type(from, to, street.street_type(), styles.color[type], clip);
    return true;
}

// One shown street; false when ESC stopped the drawing.
bool draw_shown_street(StreetNumber number, const StreetRecord& street, const Box& window, const StreetLoop& loop,
                       const StreetStyles& styles, std::int32_t& count, std::int32_t& last_poll_block) {
    if (stopped_by_escape(number, loop.streets_per_poll, last_poll_block)) return false;
    // A street outside the window is not counted, but true is returned so that the walk goes on.
    if (!draw_street_in_style(street, window, loop.clip, styles)) return true;
    ++count;
    if (loop.shows_count && count % BAND_STREETS_PER_COUNT == 0) show_band_street_count(count);
    return true;
}

// The view and the styles are fetched once for the whole walk, as looking them up for each street
// would repeat the same work. The count goes up only for streets that reach into the window.
std::int32_t walk_and_draw_streets(const StreetLoop& loop) {
    std::int32_t count = 0;
    std::int32_t last_poll_block = -1;
    const StreetWalkView view = street_walk_view();
    const StreetStyles styles = street_styles();
    const bool walked = walk_shown_streets(view, [&](AreaNumber area, std::int32_t index, const StreetRecord& street) {
        return draw_shown_street(street_number(area, index), street, view.window, loop, styles, count,
                                 last_poll_block);
    });
    return walked ? count : STREET_DRAWING_STOPPED;
}

void draw_grid_line(Point a, Point b, int value) {
    if (!segment_crosses_box(map_view.window, a, b)) return;
    // On the 200 grid every fifth line is coarse: 1000 and 2000 are, 1200 is not. CGA has one
    // colour for both kinds, so there only the dot spacing tells them apart.
    const bool coarse = value % COARSE_GRID_STEP == 0;
    const int color = adapter_is_cga() ? CGA_LINE_COLOR : coarse ? color_pink : color_red;
    draw_dotted(map_to_screen(a), map_to_screen(b), color, coarse ? CLOSE_DOTS : WIDE_DOTS, Clip::to_map);
}

// The scale bar's distance in its unit and the unit's word.
struct ScaleDistance {
    double distance = 0;
    const char* unit = "";
};

// Short distances move to the smaller unit so that the text keeps useful digits: 0.15 miles
// becomes 792 ft. The limits themselves belong to the smaller unit, so exactly 0.1 km is shown as
// 100 m.
ScaleDistance scale_distance_in_unit(double distance, DistanceUnits units) {
    if (units == DistanceUnits::miles)
        return distance > 0.2 ? ScaleDistance{distance, "mile(s)"} : ScaleDistance{distance * FEET_PER_MILE, "ft"};
    return distance > 0.1 ? ScaleDistance{distance, "km"} : ScaleDistance{distance * METRES_PER_KM, "m"};
}

// Ordinary values get two decimals, as in "300.00 ft". Those outside 0.01 to 100000 get two
// significant digits, so 200000 reads "2e+05" and the text stays short.
std::string scale_bar_text(double rounded, const char* unit) {
    char text[64];
    if (rounded >= 0.01 && rounded < 100000)
        std::snprintf(text, sizeof text, "%-.2f %s", rounded, unit);
    else
        std::snprintf(text, sizeof text, "%-.2g %s", rounded, unit);
    return text;
}

// With thick points, so that the clearing covers the gaps between the printed rows.
void clear_rows(ScreenCoord x1, ScreenCoord x2, ScreenCoord top, ScreenCoord bottom) {
    thick_points = true;
    for (ScreenCoord y = top; y <= bottom; ++y) draw_line(x1, y, x2, y, 0, Clip::to_map);
    thick_points = false;
}

void draw_inverting_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2) {
    draw_line(x1, y1, x2, y2, XOR_COLOR, Clip::to_map);
}

// Strokes of the mark length at both ends of an edge and a dotted line between them.
void draw_zoom_edge(ScreenPoint from, ScreenPoint to, int mark_length) {
    const bool horizontal = from.y == to.y;
    const ScreenCoord dx = horizontal ? mark_length : 0, dy = horizontal ? 0 : mark_length;
    draw_inverting_line(from.x, from.y, from.x + dx, from.y + dy);
    draw_inverting_line(to.x - dx, to.y - dy, to.x, to.y);
    draw_dotted_line(from.x + dx, from.y + dy, to.x - dx, to.y - dy, XOR_COLOR, ZOOM_MARK_DOTS, Clip::to_map);
}

}  // namespace

// The clearing is done here because redraw_map_body draws over whatever is on the screen.
void redraw_map() {
    clear_graphics_screen();
    redraw_map_body(RedrawMode::new_names);
}

void redraw_map_keep_labels() {
    if (!print_band_mode) clear_graphics_screen();
    redraw_map_body(RedrawMode::keep_labels);
}

void redraw_map_body(RedrawMode mode) {
    if (mode == RedrawMode::new_names) {
        // The tables are emptied before anything is drawn, because the name placement further down
        // fills the label table afresh.
        clear_labels();
        clear_distance_circles();
    }
    // Must come before all drawing: streets, grid and scale bar read the window that this sets.
    compute_view();
    show_prompt_line("One moment please...    <ESC to stop>");
    const std::int32_t count = draw_streets_and_grid();
    // Done even when places are switched off, so that no place keeps a screen position from the
    // picture before.
    mark_all_places_offscreen();
    const int places = places_shown_in_use(settings) ? draw_places() : 0;
    if (compass_on_in_use(settings)) draw_north_arrow(settings.compass_x, settings.compass_y);
    if (scale_bar_on_in_use(settings)) draw_scale_bar();
    if (mode == RedrawMode::keep_labels) {
        // Circles first, so that the labels lie on top of them.
        draw_distance_circles();
        redraw_labels();
    } else {
        // A stopped drawing reports STREET_DRAWING_STOPPED, which is above the limit, so ESC also
        // skips the street names. The place names depend only on the places drawn and can still
        // appear.
        if (count >= 1 && count <= STREETS_NAMED_AT_MOST &&
            street_names_mode_in_use(settings) != StreetNamesMode::none)
            print_street_names();
        if (place_names_shown_in_use(settings) && places >= 1)
            (void)print_place_names(places >= PLACES_NAMED_BY_ROOM ? PlaceNaming::where_room
                                                                   : PlaceNaming::beside_token);
    }
    // Last, so that the saved picture includes the names and labels, and marks drawn afterwards
    // can be taken away by restoring from it.
    save_screen();
}

// The grid is drawn even when ESC stopped the streets.
std::int32_t draw_streets_and_grid() {
    const std::int32_t count = draw_streets_counted();
    if (grid_on_in_use(settings)) draw_grid();
    return count;
}

std::int32_t draw_streets() {
    draw_map_frame();
    if (street_files_error()) {
        (void)show_message_wait(STREET_READ_FAILURE_NOTICE);
        // Zero streets also keeps redraw_map_body from placing street names.
        return 0;
    }
    return walk_and_draw_streets({});
}

std::int32_t draw_streets_counted() {
    if (!print_band_mode) return draw_streets();
    draw_map_frame();
    if (street_files_error()) {
        // The notice is the screen's: its highlight must not land in the band.
        const KeptValue on_screen{print_band_mode, false};
        (void)show_message_wait(STREET_READ_FAILURE_NOTICE);
    }
    return walk_and_draw_streets({BAND_STREETS_PER_KEY_POLL, Clip::to_map, true});
}

bool draw_street_segment(const StreetRecord& street, const Box& window, Clip clip) {
    // The style table is built anew on each call, which suits single streets; the street loop
    // builds it once and calls draw_street_in_style itself.
    return draw_street_in_style(street, window, clip, street_styles());
}

void draw_grid() {
    const Box& view = map_view.window;
    // A view 3000 units wide gets lines every 200 units, about 15 across; one of 4000 or more gets
    // them every 1000.
    const int step = std::abs(view.x2 - view.x1) >= COARSE_GRID_VIEW_WIDTH ? COARSE_GRID_STEP : FINE_GRID_STEP;
    for (int value = 0; value < MAP_COORD_MAX; value += step) {
        const auto v = static_cast<std::int16_t>(value);
        // Lines lying exactly on the view's edge are left out, as they would run along the frame.
        if (view.y1 < v && v < view.y2) draw_grid_line({0, v}, {GRID_LINE_END, v}, value);
        if (view.x1 < v && v < view.x2) draw_grid_line({v, 0}, {v, GRID_LINE_END}, value);
    }
}

void draw_north_arrow(ScreenCoord x, ScreenCoord y) {
    // The text settings are global and may be left over from a rotated or small label, so the
    // arrow sets all three itself.
    map_text_size = TextSize::normal;
    map_text_rotated = false;
    map_text_clip = Clip::to_map;
    clear_rows(x - 16, x + 24, y - 16, y + 23);
    draw_map_char(NORTH_ARROW_GLYPH, x, y, compass_color_in_use(settings), GlyphTurn::upright);
    compass_shown_x = x;
    compass_shown_y = y;
}

void erase_north_arrow() {
    restore_screen_rect(compass_shown_x - NORTH_ARROW_ERASE_HALF, compass_shown_y - NORTH_ARROW_ERASE_HALF,
                        compass_shown_x + NORTH_ARROW_ERASE_HALF, compass_shown_y + NORTH_ARROW_ERASE_HALF);
}

void draw_scale_bar() {
    const Box& view = map_view.window;
    const double length_units = SCALE_BAR_VIEW_PART * (view.x2 - view.x1);
    // In a view narrower than 5 units this becomes 0, as with 0.2 * 4 = 0.8; the distance is then
    // 0 and no bar is drawn.
    const auto truncated_length = static_cast<std::int16_t>(length_units);
    const double distance = map_distance({0, 0}, {truncated_length, 0}, mile_scale, metric_units_in_use(settings));
    // The rounding takes a logarithm and the bar length divides by the distance, so both need a
    // positive, finite value.
    if (!std::isfinite(distance) || distance <= 0) return;

    const ScaleDistance in_unit = scale_distance_in_unit(distance, metric_units_in_use(settings));
    const double rounded = round_to_one_digit(in_unit.distance);
    // Shrinks the bar to match the rounded distance. If 2000 units are 0.37 miles, the text says
    // 0.30 and the bar is 2000 * 0.3 / 0.37, cut to 1621 units.
    const auto bar_units = static_cast<std::int64_t>(length_units * rounded / in_unit.distance);
    // The end's screen x is passed on as the bar's length in pixels, which relies on the view's
    // left edge being at screen column 0.
    const ScreenPoint bar_end = map_to_screen({clamp_map_coord(view.x1 + bar_units), view.y1});
    draw_scale_bar_box(settings.scale_bar_x, settings.scale_bar_y, bar_end.x, scale_bar_text(rounded, in_unit.unit));
}

void draw_scale_bar_box(ScreenCoord x, ScreenCoord y, ScreenCoord length, std::string_view text) {
    // The upper limit is applied first, so in a very small map the left and top margins win.
    x = std::max<ScreenCoord>(std::min<ScreenCoord>(x, map_clip_x2 - SCALE_BAR_MARGIN), SCALE_BAR_MARGIN);
    y = std::max<ScreenCoord>(std::min<ScreenCoord>(y, map_clip_y2 - 15), SCALE_BAR_MARGIN);
    // Moves the bar up to a multiple of 8: row 53 becomes 48. The margin of 8 is itself a
    // multiple, so the bar cannot rise above it.
    y -= y % SCALE_BAR_ROW_ALIGN;
    const ScreenCoord end = x + length;
    clear_rows(x, std::min<ScreenCoord>(map_clip_x2, end), y - 2, y + 11);

    const int color = scale_bar_color_in_use(settings);
    draw_line(x, y, end, y, color, Clip::to_map);
    draw_line(x, y + 2, end, y + 2, color, Clip::to_map);
    draw_line(x, y - 2, x, y + 2, color, Clip::to_map);
    draw_line(end, y - 2, end, y + 2, color, Clip::to_map);

    map_text_color = color;
    map_text_size = TextSize::normal;
    draw_label_text(x + SCALE_BAR_MARGIN, y + 4, text, color);
    scale_bar_shown_x = x;
    scale_bar_shown_y = y;
}

void erase_scale_bar() {
    restore_screen_rect(scale_bar_shown_x - 1, scale_bar_shown_y - 2, scale_bar_shown_x + SCALE_BAR_ERASE_RIGHT,
                        scale_bar_shown_y + SCALE_BAR_ERASE_BOTTOM);
}

// Scales the value to between 1 and 10, drops the fraction and scales back: 0.37 has exponent -1,
// gives 3.7, then 3, then 0.3; 792 gives 700.
double round_to_one_digit(double value) {
    // The 1e-10 keeps values such as 0.3 from falling to the digit below.
    const double exponent = std::floor(std::log10(value));
    return std::floor(std::pow(10.0, 1e-10 - exponent) * value) * std::pow(10.0, exponent);
}

void draw_map_cursor(Point map) {
    const ScreenPoint centre = map_to_screen(map);
    const int arm_y = adapter_is_cga() ? CGA_CURSOR_ARM_Y : CURSOR_ARM;
    // The two strokes cross at the centre, which is inverted twice and so shows the map point
    // unchanged.
    draw_inverting_line(centre.x, centre.y - arm_y, centre.x, centre.y + arm_y);
    draw_inverting_line(centre.x - CURSOR_ARM, centre.y, centre.x + CURSOR_ARM, centre.y);
}

void draw_zoom_box(Point centre, int half_width, int half_height) {
    const ScreenPoint top_left = map_to_screen({clamp_map_coord(centre.x - half_width),
                                                clamp_map_coord(centre.y - half_height)});
    const ScreenPoint bottom_right = map_to_screen({clamp_map_coord(centre.x + half_width),
                                                    clamp_map_coord(centre.y + half_height)});
    // One pixel inside the area's corners on each side.
    const ScreenCoord left = top_left.x + 1, top = top_left.y + 1;
    const ScreenCoord right = bottom_right.x - 1, bottom = bottom_right.y - 1;
    // Corners up to 14 rows apart, since 14 - 2 = 12, get a plain outline one pixel further in, as
    // such a box has little room for marks. The width is not looked at.
    if (std::abs(bottom_right.y - top_left.y - 2) <= SMALL_ZOOM_BOX_LIMIT) {
        draw_clipped_outline(left + 1, top + 1, right - 1, bottom - 1, XOR_COLOR);
        return;
    }
    const int vertical_mark = adapter_is_cga() ? CGA_ZOOM_MARK_LENGTH_Y : ZOOM_MARK_LENGTH;
    draw_zoom_edge({left, top}, {right, top}, ZOOM_MARK_LENGTH);
    draw_zoom_edge({left, bottom}, {right, bottom}, ZOOM_MARK_LENGTH);
    draw_zoom_edge({left, top}, {left, bottom}, vertical_mark);
    draw_zoom_edge({right, top}, {right, bottom}, vertical_mark);
}

void draw_thick_segment(Point a, Point b) {
    const ScreenPoint from = map_to_screen(a), to = map_to_screen(b);
    draw_line4(from.x, from.y, to.x, to.y, 0, color_pink, color_pink, 0, Clip::to_map);
}

void draw_map_line(Point a, Point b, MapLineKind kind) {
    const ScreenPoint from = map_to_screen(a), to = map_to_screen(b);
    switch (kind) {
    case MapLineKind::two_pixels: draw_line2(from.x, from.y, to.x, to.y, color_pink, Clip::to_map); return;
    case MapLineKind::four_strokes:
        draw_line4(from.x, from.y, to.x, to.y, color_pink, color_pink, color_pink, color_pink, Clip::to_map);
        return;
    case MapLineKind::three_strokes:
        draw_line3(from.x, from.y, to.x, to.y, color_pink, color_pink, color_pink, Clip::to_map);
        return;
    // Leaves the switch for the dotted line below, the one kind here that a second drawing
    // removes; the others overwrite the map in pink.
    case MapLineKind::dotted_inverting: break;
    }
    draw_dotted_line(from.x, from.y, to.x, to.y, XOR_COLOR, WIDE_DOTS, Clip::to_map);
}
