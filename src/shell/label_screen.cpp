/*
 * Puts labels and distance circles on the map from a menu that comes back after each choice until
 * ESC. A street, place or label is found near the cursor, or a text is typed, and place_label
 * takes it through the key loop of run_label_editor. While it is being placed, the label is only a
 * drawing at map_cursor; Ctrl-S writes it to label_table. The text's style travels in the shared
 * map_text_size and map_text_color: the size must be set before place_label is called, the colour
 * is set inside it.
 */
#include "shell/label_screen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/base/kept_value.h"
#include "common/console/color_select.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/colors.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "search/nearest.h"
#include "view/cursor_loop.h"
#include "view/cursor_pick_loop.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> LABEL_SCREEN_TITLES = {"--- Label Screen ---"};
const std::vector<std::string> LABEL_SCREEN_ITEMS = {"Street Name", "Place Name",  "Edit Label", "INSERT Text",
                                                     "Circle of Distance", "F1 Help", "ESC"};
constexpr std::string_view LABEL_EDITOR_BAR =
    "Label/Insert: |Up |Down |Vert |Horz |Options |Erase |^Save |F1-Help |ESC ";
constexpr std::string_view CIRCLE_BAR = "Circle of Distance: |INSERT circle |Erase all circles |ESC";

constexpr int TYPED_LABEL_LENGTH = 50;
constexpr int RADIUS_ENTRY_LENGTH = 10;
// Stands in for a mile scale of zero, so that the division in radius_in_map_units has a divisor.
constexpr double SMALLEST_MILE_SCALE = 1e-06;
constexpr double KM_PER_MILE = 1.6093;
constexpr double UNITS_PER_MILE_SCALE = 1000.0;

void draw_label_being_placed(std::string_view text, double slope) {
    draw_text_at_cursor(map_cursor, text, slope, Clip::to_map);
}

void show_label_editor_bar() {
    menu_bar_parse(LABEL_EDITOR_BAR);
    menu_bar_draw();
}

// The Set Color menu's first item.
std::string reverse_video_item() {
    // The sign of map_text_color is the reverse flag, but it counts at normal size only. A colour
    // of -10 reads as OFF while the size is large and as ON again once the size is back to normal.
    const bool on = map_text_color <= 0 && map_text_size == TextSize::normal;
    return on ? "Reverse Video [ ON]" : "Reverse Video [OFF]";
}

std::string size_item() {
    switch (map_text_size) {
    case TextSize::small: return "Size [SMALL]";
    case TextSize::large: return "Size [LARGE]";
    case TextSize::normal: break;
    }
    return "Size [NORMAL]";
}

// The cycle is normal, large, small and back to normal, so three presses of S lead to the size
// they began with.
TextSize next_text_size(TextSize size) {
    switch (size) {
    case TextSize::normal: return TextSize::large;
    case TextSize::large: return TextSize::small;
    case TextSize::small: break;
    }
    return TextSize::normal;
}

// The dialog works on the colour without its sign, and the sign is put back afterwards, so
// choosing a colour does not switch reverse video. With -12 in force and 10 chosen, the result is
// -10. A cancelled dialog leaves the colour as it was.
void choose_label_color() {
    auto color = static_cast<std::int16_t>(std::abs(map_text_color));
    const bool inverted = map_text_color < 0;
    if (!color_select_dialog(color)) return;
    map_text_color = inverted ? -color : color;
}

// The Set Color menu of the label editor: reverse video, colour and size of the text being placed.
void label_style() {
    const PopupLevel level;
    for (;;) {
        // The items are built again on each pass, so that the menu shows the state the last choice
        // left.
        const KeyCode choice = upper_case_key(
            popup_menu({" --- Set Color ---"}, {reverse_video_item(), "Color select", size_item(), "ESC"}));
        popup_menu_close();
        switch (choice) {
        case 'R':
            if (map_text_size != TextSize::normal)
                show_message_wait("Reverse video is only available for NORMAL size text.");
            else
                map_text_color = -map_text_color;
            break;
        // Takes reverse video off at any size, where R is refused unless the size is normal.
        case 'N': map_text_color = std::abs(map_text_color); break;
        case 'C': choose_label_color(); break;
        case 'S': map_text_size = next_text_size(map_text_size); break;
        case KEY_ESC: return;
        default: break;
        }
    }
}

// Stores the label at the cursor's screen point; a new one only while the table has room.
void save_label(int label_index, std::string_view text, double slope) {
    // Labels are kept in screen coordinates, not map coordinates, so the cursor is converted
    // before anything is stored.
    const ScreenPoint at = map_to_screen(map_cursor);
    const int size = static_cast<int>(map_text_size);
    if (label_index < 0) {
        if (!add_label(static_cast<int>(at.x), static_cast<int>(at.y), map_text_color, size, slope, text))
            show_message_wait("*** Label Memory Full ***");
        return;
    }
    // An existing label gets a new position, slope, size and colour; its text is not written,
    // since the editor cannot change it.
    LabelEntry& label = label_table[static_cast<std::size_t>(label_index)];
    label.x = static_cast<std::int16_t>(at.x);
    label.y = static_cast<std::int16_t>(at.y);
    label.slope = static_cast<float>(slope);
    label.size = static_cast<std::int16_t>(size);
    label.color = static_cast<std::int16_t>(map_text_color);
}

// Tells place_label what is left to do: stored asks for a redraw of the map, given_up means that
// the saved screen is already back.
enum class EditorEnd { stored, given_up };

// The slot stays counted until the table is emptied.
void erase_label(LabelEntry& label) { label.x = 0, label.y = 0; }

// Each key may move or turn the label, so the text is erased and drawn again before the key is
// looked at as a command. The slope is the caller's variable and keeps its turns from one key to
// the next. Ctrl-S, E and ESC end the loop.
EditorEnd run_label_editor(int label_index, std::string_view text, double& slope) {
    show_label_editor_bar();
    draw_label_being_placed(text, slope);
    for (;;) {
        const KeyCode key = read_cursor_loop_key();
        const bool turned = adjust_label_slope(key, slope);
        // The old drawing has to go before the new one is made, or the label would leave a trail
        // of copies behind it.
        erase_last_text();
        draw_label_being_placed(text, slope);
        if (turned) show_label_editor_bar();
        menu_bar_highlight_key(key);
        switch (upper_case_key(key)) {
        case KEY_CTRL_S: save_label(label_index, text, slope); return EditorEnd::stored;
        // The label table has not been touched up to here, so an edited label keeps the values it
        // had before.
        case KEY_ESC: restore_screen(); return EditorEnd::given_up;
        case 'E':
            if (label_index < 0)
                show_message_wait("There are no labels in memory to erase.");
            else
                erase_label(label_table[static_cast<std::size_t>(label_index)]);
            // Ends as stored although nothing was saved: the redraw that follows takes an erased
            // label off the map.
            return EditorEnd::stored;
        case 'O':
            label_style();
            // The menu may have changed colour or size, so the text on the screen is replaced by
            // one in the new style.
            erase_last_text();
            draw_label_being_placed(text, slope);
            show_label_editor_bar();
            break;
        case KEY_F1:
            // The colour in force stays: the label's own, or the one chosen in the Set Color menu.
            show_help_topic(HelpTopic::label_screen);
            // The help text has covered the map, so the saved picture is brought back first and
            // the label drawn over it, then the bar.
            restore_screen();
            draw_label_being_placed(text, slope);
            show_label_editor_bar();
            break;
        default: break;
        }
    }
}

void label_nearest_street() {
    const std::optional<NearestStreet> nearest = find_nearest_street(map_cursor, street_walk_view(), StreetFilter::All);
    // Each step runs only if the one before succeeded. The two fetches fill current_street and
    // current_name, which the next lines read; if one fails, no label is offered.
    if (!nearest || !fetch_street(nearest->number) || !fetch_street_name(nearest->number)) return;
    const double slope = street_slope(current_street->end_a(), current_street->end_b());
    // A copy of its own, because place_label holds just a view of the text for as long as the
    // editor runs, and current_name is shared.
    const std::string name = current_name;
    restore_screen();
    place_label(-1, name, slope, label_color_in_use(settings));
}

void label_nearest_place() {
    const int place = find_nearest_place();
    // A negative index means that no place was found; the screen is then left as it is.
    if (place < 0) return;
    restore_screen();
    place_label(-1, place_table[static_cast<std::size_t>(place)].name, 0, color_bright_white);
}

void enter_label_text() {
    show_prompt_line("Enter text here: ");
    std::string text;
    // An entry ended by a key other than Enter, or an empty one, places nothing, and the restored
    // screen removes the prompt.
    if (input_line(text, TYPED_LABEL_LENGTH) != KEY_ENTER || text.empty()) {
        restore_screen();
        return;
    }
    // What is placed is what a label can keep.
    text.resize(std::min(text.size(), LABEL_TEXT_LENGTH));
    place_label(-1, text, 0, color_light_green);
}

void edit_nearest_label() {
    const int index = find_nearest_label();
    if (index < 0) {
        show_message_wait("You must select a label first.");
        return;
    }
    const LabelEntry& label = label_table[static_cast<std::size_t>(index)];
    // The size must be taken over here, since place_label takes only slope and colour from the
    // table. The 0 and the light green passed below are therefore replaced by the label's own
    // values.
    map_text_size = static_cast<TextSize>(label.size);
    place_label(index, std::string(label.text_view()), 0, color_light_green);
}

// The radius in whole map units, from the user's miles or kilometres; none when it is not from 1 to 32000. The
// truncations are made in doubles, so that no distance can overflow before it is checked.
std::optional<std::int16_t> radius_in_map_units(double distance) {
    // The replacement goes into the shared mile_scale itself, so it stays in force after this
    // call.
    if (mile_scale == 0) mile_scale = SMALLEST_MILE_SCALE;
    // With a mile scale of 0.5, an entry of 2 miles gives 2 * 1000 / 0.5 = 4000 units; 2 km give
    // 4000 / 1.6093, cut to 2485.
    double units = std::trunc(distance * UNITS_PER_MILE_SCALE / mile_scale);
    if (metric_units_in_use(settings) == DistanceUnits::kilometres) units = std::trunc(units / KM_PER_MILE);
    // Written as a negated test so that a value that is not a number, which fails every
    // comparison, is refused too.
    if (!(units >= 1 && units <= DISTANCE_CIRCLE_RADIUS_MAX)) return std::nullopt;
    return static_cast<std::int16_t>(units);
}

void ask_radius_and_insert_circle() {
    const bool metric = metric_units_in_use(settings) == DistanceUnits::kilometres;
    char prompt[64];
    std::snprintf(prompt, sizeof prompt, "Enter radius in %s: ", metric ? "km" : "mile(s)");
    show_prompt_line(prompt);
    std::string entry;
    if (input_line(entry, RADIUS_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) return;
    const std::optional<double> distance = read_leading_real(entry);
    // Text without a readable number and a radius out of range both end as an empty radius and
    // share one message.
    const std::optional<std::int16_t> radius = distance ? radius_in_map_units(*distance) : std::nullopt;
    if (!radius) {
        show_message_wait("The numbers are out of range. ");
        return;
    }
    // The result can be ignored, because add_distance_circle has checked for room before calling
    // this.
    [[maybe_unused]] const bool stored = add_distance_circle_at(map_cursor, *radius);
    draw_distance_circles();
    // Saved after the drawing, so that a later restore_screen brings back a picture with the new
    // circle in it.
    save_screen();
}

}  // namespace

// For an existing label the slope and colour passed in are overridden from the table before the
// editor starts. Automatic scrolling is held off meanwhile, here as well as in label_screen, since
// this can be called on its own.
void place_label(int label_index, std::string_view text, double slope, int color) {
    const KeptValue auto_scroll_off{settings.auto_scroll, 0};
    if (label_index >= 0) {
        const LabelEntry& label = label_table[static_cast<std::size_t>(label_index)];
        slope = label.slope;
        color = label.color;
    }
    map_text_color = color;
    if (run_label_editor(label_index, text, slope) == EditorEnd::stored) {
        redraw_map_keep_labels();
        map_redrawn_by_scroll = false;
    }
    // Reset on both endings, so that the size of this label does not carry over to the next text.
    map_text_size = TextSize::normal;
}

void add_distance_circle() {
    select_point_prompt("Select a center point:");
    const KeyCode choice = command_prompt(BarChoice::any_key, CIRCLE_BAR);
    if (choice == KEY_ESC) return;
    // Handled before the capacity check, so that a full table can still be emptied. Keys other
    // than E and ESC go on to insert a circle.
    if (choice == 'E') {
        clear_distance_circles();
        redraw_map_keep_labels();
        return;
    }
    if (distance_circle_count >= DISTANCE_CIRCLE_CAPACITY) {
        show_message_wait("Circle memory is full");
        return;
    }
    ask_radius_and_insert_circle();
}

// The point is selected before the search, which works from the cursor, and the text size is set
// before the label function, because the editor draws and saves with it.
void label_screen() {
    const KeptValue auto_scroll_off{settings.auto_scroll, 0};
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = upper_case_key(popup_menu(LABEL_SCREEN_TITLES, LABEL_SCREEN_ITEMS));
        popup_menu_close();
        switch (choice) {
        case 'S':
            select_point_prompt("Select a street:");
            map_text_size = street_name_size_in_use(settings);
            label_nearest_street();
            break;
        case 'P':
            select_point_prompt("Select a place:");
            map_text_size = place_name_size_in_use(settings);
            label_nearest_place();
            break;
        case 'E':
            select_point_prompt("Select a label to edit:");
            edit_nearest_label();
            break;
        case KEY_INS: enter_label_text(); break;
        case 'C': add_distance_circle(); break;
        case KEY_F1:
            show_help_topic(HelpTopic::label_screen);
            restore_screen();
            break;
        case KEY_ESC: return;
        default: break;
        }
        // place_label resets the size as well, but a search that finds nothing returns without
        // reaching it, and the size set above would otherwise remain.
        map_text_size = TextSize::normal;
    }
}
