/*
 * Runs the Setup Options menu and its commands for the compass, the scale bar, the grid, the
 * echoes, the mouse and the background colour. The display commands change a field of the shared
 * settings record first and draw afterwards, since the drawing goes by the record. Moving the
 * compass or the scale bar goes through place_at_cursor, which carries the shape along with the
 * cursor until it is saved or given up. Mouse setup resets the driver, measures one motion and
 * scales mouse_factor by the distance typed, in that order.
 */
#include "editing/setup_options.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/base/geometry.h"
#include "common/base/kept_value.h"
#include "common/console/color_select.h"
#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/echoes.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/mouse_input.h"
#include "common/console/popup_menu.h"
#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/display_setup.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/quit_requests.h"
#include "view/cursor_loop.h"
#include "view/map_rendering.h"
#include "view/mouse_tracking.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> SETUP_TITLES = {" ---  Setup Options  ---", "Used to customize the map"};

constexpr std::string_view COMPASS_BAR = "Compass:  |On/off |Color |Relocate |F1-Help |ESC";
constexpr std::string_view SCALE_BAR_BAR = "Miles/km Scale:  |On/off |Miles/km |Color |Relocate |F1-Help |ESC";
// The ^ marks a control key: place_at_cursor saves on KEY_CTRL_S, not on a plain S.
constexpr std::string_view COMPASS_PLACING_BAR = "Set Compass Location: |^Save |F1-Help |ESC ";
constexpr std::string_view SCALE_PLACING_BAR = "Set scale location: |^Save |F1-Help |ESC ";
constexpr std::string_view MOUSE_START_BAR =
    "Mouse distance setup:  |Position mouse to start  |Reset  |F1-Help |ESC ";
constexpr std::string_view MOUSE_END_BAR = "Mouse distance setup:  |Position mouse to end  |ESC ";

constexpr std::string_view PRINTER_NOT_READY = "Printer is not ON (or attached correctly).";
constexpr std::string_view MOUSE_NOT_INSTALLED = "Mouse not installed.";
constexpr std::string_view MOUSE_DISTANCE_PROMPT = "Enter the distance that the mouse has moved: ";
constexpr std::string_view LARGER_DISTANCE_NEEDED = "A larger distance is needed to calibrate the mouse.";
constexpr int MOUSE_DISTANCE_ENTRY_LENGTH = 10;
// With a threshold this high the driver never doubles the motion.
constexpr std::int16_t MOUSE_NO_DOUBLE_SPEED = 32000;
// The smallest movement, and the smallest distance typed, that calibrate.
constexpr double SMALLEST_CALIBRATION_DISTANCE = 0.01;

const std::vector<std::string> BACKGROUND_TITLES = {"Screen Background Color", "Choose one:"};
const std::vector<std::string> BACKGROUND_ITEMS = {"0. black", "1. blue",    "2. green",        "3. cyan", "4. red",
                                                   "5. magenta", "6. yellow green", "7. gray", "ESC"};

// The bar aims at a fifth of the view's width; rounding its distance to one digit then makes it
// somewhat longer or shorter.
constexpr double SCALE_BAR_VIEW_PART = 0.2;
// Strictly between these the label shows two decimals; outside them two significant digits.
constexpr double SCALE_LABEL_FIXED_ABOVE = 0.01, SCALE_LABEL_FIXED_BELOW = 100000;

std::string_view on_off(bool on) { return on ? "[ON] " : "[OFF] "; }

// Built for every showing, so each [ON] or [OFF] reflects the last switch made. The first
// character of an item is the key that setup_menu switches on, which is why some items start with
// a sign such as * or &.
std::vector<std::string> setup_items() {
    const auto with_state = [](std::string_view item, bool on) { return std::string(item) + std::string(on_off(on)); };
    return {"Street Parameters ",
            "Place  Parameters",
            "Compass",
            "Mile/km scale",
            with_state("*Printer Echo ", console_settings.printer_echo),
            with_state("&File send ", console_settings.send_area_echo),
            with_state("-Scroll ", auto_scroll_in_use(settings)),
            with_state("Grid ", grid_on_in_use(settings)),
            "#Mouse setup",
            "Background screen color",
            "F1-Help Information",
            "ESC -return to main menu"};
}

// Gives the field value for the opposite of the state passed in: on gives 0, off gives 1. Callers
// pass the state in use, not the raw field.
std::uint8_t switched(bool on) { return on ? 0 : 1; }

void show_setup_help() {
    show_help_topic(HelpTopic::setup_options);
    restore_screen();
}

// The printer is asked only when the echo is being switched on, so the echo can be switched off
// with no printer attached.
void switch_printer_echo() {
    if (console_settings.printer_echo) {
        console_settings.printer_echo = false;
    } else if (printer_ready()) {
        console_settings.printer_echo = true;
    } else {
        (void)show_message_wait(PRINTER_NOT_READY);
    }
}

// Switched on, the grid is drawn over the map as it stands; switched off, the map is drawn again without it.
void switch_grid() {
    if (grid_on_in_use(settings)) {
        // Set before the redraw, which would otherwise draw the grid again.
        settings.grid_on = 0;
        redraw_map_keep_labels();
        return;
    }
    // The menu's box has to be off the screen before the grid is drawn, or save_screen would keep
    // the box as part of the map.
    restore_screen();
    settings.grid_on = 1;
    draw_grid();
    save_screen();
}

void compass_bar() {
    switch (command_prompt(BarChoice::items_only, COMPASS_BAR)) {
    case 'O':
        settings.compass_on = switched(compass_on_in_use(settings));
        redraw_map_keep_labels();
        return;
    case 'C':
        if (color_select_dialog(settings.compass_color)) redraw_map_keep_labels();
        return;
    case 'R':
        // Runs after ESC too, because set_compass_location does not tell whether a new place was
        // kept.
        set_compass_location();
        redraw_map_keep_labels();
        return;
    case KEY_F1: show_setup_help(); return;
    default: return;
    }
}

void switch_distance_units() {
    // Names the state to come: it is true when miles are in use now, so the field becomes 1 and
    // the message speaks of kilometers.
    const bool now_metric = metric_units_in_use(settings) == DistanceUnits::miles;
    settings.metric_units = now_metric ? 1 : 0;
    (void)show_message_wait(now_metric ? "Distance measurements are now set to kilometers."
                                       : "Distance measurements are now set to miles.");
}

void scale_bar_bar() {
    switch (command_prompt(BarChoice::items_only, SCALE_BAR_BAR)) {
    case 'O':
        settings.scale_bar_on = switched(scale_bar_on_in_use(settings));
        redraw_map_keep_labels();
        return;
    case 'M':
        switch_distance_units();
        redraw_map_keep_labels();
        return;
    case 'C':
        if (color_select_dialog(settings.scale_bar_color)) redraw_map_keep_labels();
        return;
    case 'R':
        set_scale_location();
        redraw_map_keep_labels();
        return;
    case KEY_F1: show_setup_help(); return;
    default: return;
    }
}

// Follows the cursor with the shape, auto-scroll off meanwhile, until ^S or ESC. The shape is drawn at the
// cursor's pixel and erased by putting the saved map back under it. ^S leaves it drawn at the cursor, saves the
// screen and gives that pixel; ESC leaves the map as it was.
std::optional<ScreenPoint> place_at_cursor(std::string_view bar, const std::function<void(ScreenPoint)>& draw,
                                           const std::function<void()>& erase) {
    const KeptValue auto_scroll_off{settings.auto_scroll, 0};
    bool shown = false;
    // Each call does the opposite of the one before: the first draws, the second erases. The flag
    // lives outside the loop object, so the pairing holds from one round to the next.
    const CursorLoop loop{[&](Point at) {
                              if (shown)
                                  erase();
                              else
                                  draw(map_to_screen(at));
                              shown = !shown;
                          },
                          menu_bar_draw};
    menu_bar_parse(bar);
    menu_bar_draw();
    for (;;) {
        // A request to quit counts as ESC and is tested before waiting for a key, so the placing
        // ends without further input.
        const KeyCode key = quit_requested() ? KEY_ESC : cursor_loop_round(loop);
        menu_bar_highlight_key(key);
        switch (key) {
        case KEY_CTRL_S: {
            const ScreenPoint at = map_to_screen(map_cursor);
            // Drawn once more whatever the flag says, since the cursor loop may have just erased
            // the shape; the save after it then makes the shape part of the kept screen.
            draw(at);
            save_screen();
            return at;
        }
        case KEY_ESC: return std::nullopt;
        case KEY_F1:
            show_setup_help();
            menu_bar_draw();
            break;
        default: break;
        }
    }
}

// The bar's hot key P or ESC, as command_prompt takes it but leaving the mouse's motion counted: it is the
// motion to be measured.
KeyCode wait_for_mouse_end(std::string_view bar) {
    menu_bar_parse(bar);
    command_bar.item = 1;
    menu_bar_draw();
    for (;;) {
        const KeyCode key = upper_case_key(wait_menu_key());
        // Keys other than P and ESC are passed over, so a stray key does not end the measurement.
        if (key != 'P' && key != KEY_ESC) continue;
        menu_bar_highlight_key(key);
        return key;
    }
}

void reset_mouse_driver() {
    // offset_of_motion always measures with the start factor, while the calibration multiplies
    // mouse_factor. The two must be equal when the measurement begins, or the correction would be
    // applied to the wrong base.
    mouse_factor = MOUSE_FACTOR_AT_START;
    [[maybe_unused]] const MouseReset reset = mouse_reset();
    mouse_set_speed(MOUSE_NO_DOUBLE_SPEED);
}

// The map offset of the motion at a view `width` wide, as at the mouse's start factor, in whole map units.
std::int64_t offset_of_motion(std::int16_t mickeys, int width) {
    // The cast drops the fraction, so a motion of less than one map unit counts as none.
    return static_cast<std::int64_t>(mickeys * MOUSE_FACTOR_AT_START * width);
}

// The user has moved the mouse and presses P: the motion against the distance typed.
void calibrate_mouse_by_motion() {
    if (wait_for_mouse_end(MOUSE_END_BAR) == KEY_ESC) return;
    // Read as soon as P is pressed, so that moving the mouse while the distance is being typed
    // does not count.
    const MouseMotion motion = mouse_read_motion();
    const Box& view = map_view.window;
    const int width = view.x2 - view.x1;
    const double dx = static_cast<double>(offset_of_motion(motion.dx, width));
    const double dy = static_cast<double>(offset_of_motion(motion.dy, width));
    // Measured from the map's origin, as a distance between two map points, but wide.
    double moved = std::sqrt(dx * dx + dy * dy) * mile_scale * 0.001;
    // Brings the measured distance into the unit in which the user types.
    if (metric_units_in_use(settings) == DistanceUnits::kilometres) moved *= KILOMETRES_PER_MILE;

    show_prompt_line(MOUSE_DISTANCE_PROMPT);
    std::string entry;
    // Any ending but Enter, an empty entry or one with no number leaves the factor and the
    // calibrated flag as they were.
    if (input_line(entry, MOUSE_DISTANCE_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) return;
    const std::optional<double> typed = read_leading_real(entry);
    if (!typed) return;
    // The negated >= also catches a result that is not a number, which a plain < would let
    // through. It keeps the divisor below away from zero too.
    if (!(std::abs(moved) >= SMALLEST_CALIBRATION_DISTANCE) || std::abs(*typed) < SMALLEST_CALIBRATION_DISTANCE) {
        show_status_message(LARGER_DISTANCE_NEEDED);
        wait_key_or_click();
        return;
    }
    // The ratio of typed to measured distance corrects the factor: 3 typed for a measured 2 makes
    // it half as large again.
    mouse_factor = mouse_factor * *typed / moved;
    mouse_calibrated = true;
    // The factor was measured at this width; the cursor keeps to it from now on.
    mouse_span = static_cast<std::int16_t>(width);
    redraw_map_keep_labels();
}

}  // namespace

void setup_menu() {
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = upper_case_key(setup_popup_menu(SETUP_TITLES, setup_items()));
        if (choice == KEY_ESC) return;
        // The menu's box is closed before the command runs, since several commands draw on the map
        // or show a bar of their own.
        popup_menu_close();
        switch (choice) {
        // Streets and places end the whole setup when they return; the other commands come back to
        // this menu.
        case 'S': setup_streets(); return;
        case 'P': setup_places(); return;
        case 'C': compass_bar(); break;
        case 'M': scale_bar_bar(); break;
        case '*': switch_printer_echo(); break;
        // Nothing on the map depends on this, so there is no redraw; the new state appears in the
        // item when the menu is shown again.
        case '&': console_settings.send_area_echo = !console_settings.send_area_echo; break;
        case '-': settings.auto_scroll = switched(auto_scroll_in_use(settings)); break;
        case 'G': switch_grid(); break;
        case '#': setup_mouse_distance(); break;
        case 'B': setup_background_color(); break;
        case KEY_F1: show_setup_help(); break;
        default: break;
        }
    }
}

void set_compass_location() {
    const std::optional<ScreenPoint> kept = place_at_cursor(
        COMPASS_PLACING_BAR, [](ScreenPoint at) { draw_north_arrow(at.x, at.y); }, erase_north_arrow);
    if (!kept) return;
    // A screen pixel is stored, not a map point, so the position does not depend on which part of
    // the map is in view.
    settings.compass_x = static_cast<std::int16_t>(kept->x);
    settings.compass_y = static_cast<std::int16_t>(kept->y);
}

void set_scale_location() {
    // Worked out once before the placing starts. The drawing lambda refers to it, so it must live
    // until place_at_cursor returns.
    const PlacedScaleBar bar = placed_scale_bar_for_view();
    const std::optional<ScreenPoint> kept = place_at_cursor(
        SCALE_PLACING_BAR, [&](ScreenPoint at) { draw_scale_bar_box(at.x, at.y, bar.length, bar.text); },
        erase_scale_bar);
    if (!kept) return;
    settings.scale_bar_x = static_cast<std::int16_t>(kept->x);
    settings.scale_bar_y = static_cast<std::int16_t>(kept->y);
}

// Finds a round distance near a fifth of the view and the bar that matches it. In a view 10000
// wide the fifth is 2000 units; if those measure 1.7 miles, the distance rounds to 2, the bar
// becomes 2 / 1.7 * 2000 = 2352 units and the label reads 2.00 mile(s). The length returned is the
// pixel column of the bar's end when it starts at the view's left edge.
PlacedScaleBar placed_scale_bar_for_view() {
    const Box& view = map_view.window;
    const double part = SCALE_BAR_VIEW_PART * (view.x2 - view.x1);
    const DistanceUnits units = metric_units_in_use(settings);
    const double distance = map_distance({0, 0}, {static_cast<std::int16_t>(part), 0}, mile_scale, units);
    // A map whose scale gives no distance gets a bar of none.
    double rounded = 0;
    std::int64_t bar_units = 0;
    // Tested before the division, as a zero or infinite distance would leave no quotient that can
    // be cast to an integer.
    if (std::isfinite(distance) && distance > 0) {
        rounded = round_to_one_digit(distance);
        bar_units = static_cast<std::int64_t>(rounded / distance * part);
    }
    // The sum is formed in 64 bits and then clamped, so a long bar near the map's edge stays a
    // valid coordinate.
    const ScreenPoint end = map_to_screen({clamp_map_coord(view.x1 + bar_units), view.y1});
    const char* const unit = units == DistanceUnits::kilometres ? "km" : "mile(s)";
    char text[64];
    // 0.5 is printed as 0.50, 0.003 as 0.003 and 200000 as 2e+05. The limits themselves take the
    // second form, as does the 0 of a map without a usable scale.
    if (rounded > SCALE_LABEL_FIXED_ABOVE && rounded < SCALE_LABEL_FIXED_BELOW)
        std::snprintf(text, sizeof text, "%-.2f %s", rounded, unit);
    else
        std::snprintf(text, sizeof text, "%-.2g %s", rounded, unit);
    return {end.x, text};
}

void setup_mouse_distance() {
    if (!mouse_present) {
        (void)show_message_wait(MOUSE_NOT_INSTALLED);
        return;
    }
    for (;;) {
        // Only F1 comes back to this bar; a reset, a calibration whether finished or given up, and
        // ESC all leave.
        switch (command_prompt(BarChoice::items_only, MOUSE_START_BAR)) {
        case KEY_F1:
            show_help_topic(HelpTopic::mouse_distance);
            restore_screen();
            break;
        case 'R':
            reset_mouse_driver();
            mouse_calibrated = false;
            return;
        case 'P':
            reset_mouse_driver();
            // Discarded after the reset and just before the measurement, so that the motion is
            // counted from the start position at which P was pressed.
            discard_mouse_motion();
            calibrate_mouse_by_motion();
            return;
        default: return;  // ESC
        }
    }
}

void setup_background_color() {
    // On other adapters the choice returns without showing anything, since the colour is set
    // through an EGA palette register.
    if (!adapter_is_ega()) return;
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = setup_popup_menu(BACKGROUND_TITLES, BACKGROUND_ITEMS);
        if (choice == KEY_ESC) return;
        popup_menu_close();
        if (choice < '0' || choice > '7') continue;
        // The digit's distance from '0' is the colour number, so '4' stores 4; the check above
        // keeps it within 0 to 7.
        settings.background_color = static_cast<std::int16_t>(choice - '0');
        // The register takes effect without a redraw of the map, so the user can try one colour
        // after another until ESC.
        set_palette_register(EGA_BACKGROUND_PALETTE_REGISTER, settings.background_color);
    }
}
