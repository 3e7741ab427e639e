/*
 * Walks the shown streets in the view, draws those whose left or right zip text begins with the
 * typed one, and collects a count and a bounding box of the hits. One walk serves two callers that
 * differ in the values of their ZipWalk: the interactive search, which ESC can stop, and the
 * drawing routine handed to print_map, which polls no key and asks for thick points. Both take
 * their pattern from last_zip_pattern, so the search stores the entry before it starts the walk or
 * offers a print.
 */
#include "search/zip_code_search.h"

#include <cstdint>
#include <cstdio>

#include "common/base/geometry.h"
#include "common/base/kept_value.h"
#include "common/console/console_settings.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "mapdata/format/street_files.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_numbers.h"
#include "printing/print_map.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"

std::string last_zip_pattern;

namespace {

constexpr std::int32_t PROGRESS_EVERY = 500;
constexpr int SEARCH_PROGRESS_COLUMN = 60;
constexpr int PRINT_PROGRESS_COLUMN = 50;
constexpr ScreenCoord FRAME_MARGIN = 10;

// How one walk over the view's streets shows its progress, reads the keyboard and draws its hits.
struct ZipWalk {
    // A view into text that the caller owns, here last_zip_pattern, which must not change while
    // the walk runs.
    std::string_view pattern;
    const char* progress_format = "";
    int progress_column = 0;
    bool stops_on_escape = false;
    bool thick_points = false;
};

struct ZipHits {
    // A street adds one even when both of its sides match. Zero means that the box holds no hit
    // and must not be framed.
    std::int32_t count = 0;
    Box box{};  // ordered corners around both ends of every hit
};

// The zip text up to its first "*".
std::string_view search_pattern(std::string_view typed) { return typed.substr(0, typed.find('*')); }

// The pattern has already lost its "*": "606**" arrives as "606" and matches 60614, while a full
// "71342" needs all five characters to agree.
template <std::size_t N>
bool zip_begins_with(const std::array<char, N>& zip, std::string_view pattern) {
    return address_text(zip, N).starts_with(pattern);
}

void show_progress(const ZipWalk& walk, std::int32_t count) {
    // The longer format, "zip streets:[%6ld] ", takes 21 characters for counts of up to six digits
    // and 25 for a ten-digit one, so 32 is enough with the closing zero. A longer format needs
    // this checked again.
    char text[32];
    std::snprintf(text, sizeof text, walk.progress_format, static_cast<long>(count));
    set_cursor_pos(MESSAGE_LINE_ROW, walk.progress_column);
    draw_text_color(text, console_settings.text_color);
}

// Draws every shown street that crosses the view, has an address record and a zip code of the pattern on
// either side. ESC stops the walk where it polls, keeping the hits found so far.
ZipHits highlight_zip_streets(const ZipWalk& walk) {
    ZipHits hits;
    std::int32_t counted = 0;
    const StreetWalkView view = street_walk_view();
    (void)walk_shown_streets(view, [&](AreaNumber area, std::int32_t index) {
        // Counted before the filters, so the number shown is streets walked, not hits: 1200
        // streets give a display at 500 and at 1000.
        if (++counted % PROGRESS_EVERY == 0) show_progress(walk, counted);
        const auto [a, b] = current_street->ends();
        if (!fetch_address(street_number(area, index))) return true;
        if (!segment_crosses_box_args(view.window, a, b)) return true;
        // Polled only for streets that have an address and cross the view. The street at hand is
        // then left out, as its zip codes have not been compared yet.
        if (walk.stops_on_escape && check_key() == KEY_ESC) return false;
        if (!zip_begins_with(current_address.left_zip, walk.pattern) &&
            !zip_begins_with(current_address.right_zip, walk.pattern))
            return true;
        {
            // The block limits the changed thickness to this one draw call. The "or" lets a walk
            // ask for thick points but never turns off thickness that is already set.
            const KeptValue thick{thick_points, thick_points || walk.thick_points};
            draw_map_line(a, b, MapLineKind::two_pixels);
        }
        ++hits.count;
        extend_box(a, hits.box);
        extend_box(b, hits.box);
        return true;
    });
    return hits;
}

// The margin is added after the conversion to screen coordinates, so the gap is the same at every
// zoom: a left edge at screen x 100 puts the frame at 90.
void frame_hits(const Box& box) {
    const ScreenPoint top_left = map_to_screen({box.x1, box.y1});
    const ScreenPoint bottom_right = map_to_screen({box.x2, box.y2});
    draw_clipped_frame(top_left.x - FRAME_MARGIN, top_left.y - FRAME_MARGIN, bottom_right.x + FRAME_MARGIN,
                       bottom_right.y + FRAME_MARGIN, color_yellow);
}

}  // namespace

void zip_code_search() {
    show_prompt_line(ZIP_PROMPT);
    std::string entry;
    input_line(entry, ZIP_ENTRY_LENGTH);
    // An empty entry leaves before anything is stored, so the previous pattern survives it.
    if (entry.empty()) return;
    last_zip_pattern = entry;
    show_prompt_line("One moment please...      <ESC to stop>");
    const ZipHits hits = highlight_zip_streets({.pattern = search_pattern(last_zip_pattern),
                                                .progress_format = "streets:[%6ld] ",
                                                .progress_column = SEARCH_PROGRESS_COLUMN,
                                                .stops_on_escape = true});
    draw_map_frame();
    if (hits.count == 0) {
        (void)show_message_wait("Zip code " + last_zip_pattern + " not found.");
        return;
    }
    frame_hits(hits.box);
    if (ask_yes_no("Zip Code: [" + last_zip_pattern + "]   Do you want to print the screen? "))
        print_map(PrintKind::zip_streets, draw_zip_streets);
}

void draw_zip_streets() {
    show_prompt_line("One moment please...");
    const ZipHits hits = highlight_zip_streets({.pattern = search_pattern(last_zip_pattern),
                                                .progress_format = "zip streets:[%6ld] ",
                                                .progress_column = PRINT_PROGRESS_COLUMN,
                                                .thick_points = true});
    if (hits.count > 0) {
        // The frame is drawn thick as well, to go with the points of the walk above, whose own
        // change of thickness ended with each line.
        const KeptValue thick{thick_points, true};
        frame_hits(hits.box);
    }
    draw_map_frame();
}
