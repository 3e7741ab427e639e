#include "search/show_street.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/name_search.h"
#include "mapdata/record_windows.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

constexpr ScreenCoord STREET_FRAME_MARGIN = 10;
// The cursor goes onto each of the first segments found in the view, so it ends on the second of them.
constexpr int SEGMENTS_TAKING_THE_CURSOR = 2;
// The walk over all streets of the name checks for ESC at every street index that is a multiple of this.
constexpr std::int32_t ESCAPE_CHECK_SPACING = 100;
constexpr double FITTED_VIEW_UPWARD_PART = 0.75;

constexpr std::string_view FINDING_NOTE = "One moment please...";
const std::vector<std::string> FIND_ANSWERS = {"YES", "NO", "ESC"};
const std::vector<std::string> NOT_FOUND_ANSWER = {"ESC or press RETURN"};

bool escape_polled() { return read_key_or_mouse() == KEY_ESC; }

std::int16_t middle(std::int16_t from, std::int16_t to) { return static_cast<std::int16_t>(from + 0.5 * (to - from)); }

std::string street_bar(const std::string& name) {
    std::string bar = "Street: " + name + "  |Zoom |ESC";
    if (bar.size() > MESSAGE_LINE_LENGTH) bar.resize(MESSAGE_LINE_LENGTH);
    return bar;
}

void draw_name_at_cursor(const std::string& name) {
    const ScreenPoint at = map_to_screen(map_cursor);
    draw_label_text(at.x, at.y, name, color_light_green);
}

// Calls visit(index, street) for each street of the name in the area that is not deleted, over the whole file;
// visit returns false to stop. False when it was stopped. The walk widens the area's band to the whole file;
// the bands of the view are put back afterwards for the walks of the view that follow.
template <typename Visit>
bool visit_all_streets_of_name(std::int32_t name_number, AreaNumber area, Visit visit) {
    const ComputedBands bands_of_the_view = computed_bands();
    const StreetTypeSwitches shown_types = street_walk_view().shown_types;
    NameSearchState state = NameSearchState::First;
    bool walked_to_the_end = true;
    for (std::int32_t street = next_street_with_name_all(name_number, -1, area, state, shown_types); street >= 0;
         street = next_street_with_name_all(name_number, street, area, state, shown_types)) {
        if (!fetch_street_in_area(street, area) || current_street->deleted()) continue;
        if (!visit(street, *current_street)) {
            walked_to_the_end = false;
            break;
        }
    }
    restore_computed_bands(bands_of_the_view);
    return walked_to_the_end;
}

struct StreetInView {
    Box box;  // around the whole segments found, empty when none was
    int segments = 0;
    NameSearchState state = NameSearchState::First;  // as the enumeration left it
};

// Highlights the street's segments in the view and puts the cursor on one of them; nothing after ESC.
std::optional<StreetInView> highlight_street_in_view(std::int32_t name_number, AreaNumber area) {
    const StreetWalkView view = street_walk_view();
    StreetInView found;
    for (std::int32_t street = next_street_with_name_in_view(name_number, -1, area, found.state, view); street >= 0;
         street = next_street_with_name_in_view(name_number, street, area, found.state, view)) {
        if (!fetch_street_in_area(street, area) || current_street->deleted()) continue;
        if (escape_polled()) return std::nullopt;
        const auto [a, b] = current_street->ends();
        if (!segment_crosses_box_args(view.window, a, b)) continue;
        draw_thick_segment(a, b);
        if (found.segments++ < SEGMENTS_TAKING_THE_CURSOR)
            map_cursor = point_outside_box(view.window, a) == BoxSide::inside ? a : b;
        extend_box(a, found.box);
        extend_box(b, found.box);
    }
    return found;
}

// The box around all segments of the name, empty when it has none; nothing after ESC.
std::optional<Box> whole_street_box(std::int32_t name_number, AreaNumber area) {
    Box box;
    const auto grow_box = [&](std::int32_t index, const StreetRecord& street) {
        if (index % ESCAPE_CHECK_SPACING == 0 && check_key() == KEY_ESC) return false;
        extend_box(street.end_a(), box);
        extend_box(street.end_b(), box);
        return true;
    };
    if (!visit_all_streets_of_name(name_number, area, grow_box)) return std::nullopt;
    return box;
}

bool user_wants_street_found(const std::string& name) {
    const PopupLevel level;
    const KeyCode answer =
        popup_menu({name, "is not within the screen", "area shown. Do you want", "to find the street?"}, FIND_ANSWERS);
    popup_menu_close();
    return upper_case_key(answer) == 'Y';
}

void tell_street_not_found(const std::vector<std::string>& titles) {
    const PopupLevel level;
    [[maybe_unused]] const KeyCode answer = popup_menu(titles, NOT_FOUND_ANSWER);
    restore_screen();
}

// In the fitted view, already drawn: every part of the street in it highlighted, the cursor at the middle of the
// last, and the name told until a key comes.
ShowStreetEnd show_street_in_fitted_view(std::int32_t name_number, AreaNumber area, const std::string& name) {
    const Box window = map_view.window;
    const bool walked = visit_all_streets_of_name(name_number, area, [&](std::int32_t, const StreetRecord& street) {
        if (escape_polled()) return false;
        Point a = street.end_a(), b = street.end_b();
        if (!segment_crosses_box(window, a, b)) return true;
        draw_thick_segment(a, b);
        map_cursor = {middle(a.x, b.x), middle(a.y, b.y)};
        return true;
    });
    if (!walked) return ShowStreetEnd::stopped;
    draw_name_at_cursor(name);
    show_message_wait(name);
    restore_screen();
    return ShowStreetEnd::shown;
}

ShowStreetEnd fit_view_and_show_street(std::int32_t name_number, AreaNumber area, const std::string& name,
                                       const Box& box) {
    fit_view_around_street_box(box);
    redraw_map();
    return show_street_in_fitted_view(name_number, area, name);
}

}  // namespace

void fit_view_around_street_box(const Box& box) {
    const auto reach = static_cast<std::int64_t>(point_distance({box.x1, box.y1}, {box.x2, box.y2}));
    const std::int64_t centre_x = middle(box.x1, box.x2);
    const std::int64_t centre_y = middle(box.y1, box.y2);
    const auto upward_reach = static_cast<std::int64_t>(FITTED_VIEW_UPWARD_PART * static_cast<double>(reach));
    set_view_limited(centre_x - reach, centre_y - upward_reach, centre_x + reach, centre_y + reach);
    compute_view();
}

ShowStreetEnd show_street(std::int32_t name_number, AreaNumber area) {
    [[maybe_unused]] const bool named = fetch_name(name_number, area);
    const std::string name = current_name;
    show_prompt_line("One moment please...  (" + name + ") ");

    const std::optional<StreetInView> in_view = highlight_street_in_view(name_number, area);
    if (!in_view) return ShowStreetEnd::stopped;
    if (in_view->segments > 0) {
        const Box& box = in_view->box;
        const ScreenPoint top_left = map_to_screen({box.x1, box.y1});
        const ScreenPoint bottom_right = map_to_screen({box.x2, box.y2});
        draw_clipped_frame(top_left.x - STREET_FRAME_MARGIN, top_left.y - STREET_FRAME_MARGIN,
                           bottom_right.x + STREET_FRAME_MARGIN, bottom_right.y + STREET_FRAME_MARGIN, color_yellow);
        draw_name_at_cursor(name);
        const KeyCode key = command_prompt(BarChoice::any_key, street_bar(name));
        restore_screen();
        if (key != 'Z') return ShowStreetEnd::shown;
        return fit_view_and_show_street(name_number, area, name, box);
    }

    // The name index leads to every street of a chained name, so it can be looked for beyond the view; an
    // unchained one is found by scanning the shown streets, which has just found none.
    if (in_view->state != NameSearchState::Chained) {
        tell_street_not_found({name, "- not found within the", "screen area shown. Try", "displaying a bigger area."});
        return ShowStreetEnd::stopped;
    }
    if (!user_wants_street_found(name)) return ShowStreetEnd::shown;
    show_prompt_line(FINDING_NOTE);
    std::optional<Box> box = whole_street_box(name_number, area);
    if (!box) return ShowStreetEnd::stopped;
    if (*box == Box{}) {
        tell_street_not_found({name, "was not found."});
        return ShowStreetEnd::stopped;
    }
    normalize_box(*box);
    return fit_view_and_show_street(name_number, area, name, *box);
}
