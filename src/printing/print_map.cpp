/*
 * Leads the user from the printer command to a running job: menu, title, a last question, then the
 * page. Each of these steps can end the command, and print_map goes on only with the outcome of
 * the one before. The adjustments are written straight into the shared settings and the title into
 * print_title, so both outlast a command that is then left. The screen is saved before the menu
 * covers it and put back before the job draws.
 */
#include "printing/print_map.h"

#include <optional>
#include <string>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/echoes.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/value_prompts.h"
#include "common/display/ega_registers.h"
#include "common/display/print_band.h"
#include "common/display/screen_save.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/map_rendering.h"

namespace {

constexpr double ADJUST_ABOVE = 0.09;
constexpr double ADJUST_BELOW = 1.01;
constexpr std::size_t TITLE_SHOWN_LENGTH = 78;

const std::vector<std::string> MENU_TITLES = {" --- Printer ---"};

std::string adjustment_line(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::vector<std::string> menu_items() {
    return {"1. dot matrix,  80 column",
            "2.  \"    \"   , 130 column",
            "3. laser printer  quick draft",
            "4.   \"     \"     medium res.",
            "5.   \"     \"     high res.",
            adjustment_line("Height adjustment = %.2f ", print_height_adjust_in_use(settings)),
            adjustment_line("Width adjustment  = %.2f ", print_width_adjust_in_use(settings)),
            "F1-Help",
            "ESC"};
}

// Asks until a value in range is typed or the prompt is left.
void ask_adjustment(double& adjustment, std::string_view name) {
    for (;;) {
        // A stored value outside the limits, such as 0, is offered as 1.0. Both limits are
        // exclusive, so 0.1 and 1.0 pass while 0.09 and 1.01 are refused, and the stored value
        // stays as it was until a typed one passes.
        double value = adjustment > ADJUST_ABOVE && adjustment < ADJUST_BELOW ? adjustment : 1.0;
        if (!ask_real_value(value, name)) return;
        if (value > ADJUST_ABOVE && value < ADJUST_BELOW) {
            adjustment = value;
            return;
        }
        (void)show_message_wait(NUMBER_IS_OUT_OF_RANGE);
    }
}

// The menu's outcome: left with ESC, or ended with a printer or without one.
struct MenuOutcome {
    bool left = false;
    // Empty while left is false means another key ended the menu: the title and the last question
    // still follow, but no job.
    std::optional<PrinterChoice> printer;
};

MenuOutcome printer_menu() {
    const PopupLevel level;
    for (;;) {
        // The items are built anew on each pass, so an adjustment just typed shows its new value.
        const KeyCode key = popup_menu(MENU_TITLES, menu_items());
        switch (key) {
        case KEY_ESC: return {true, std::nullopt};
        case '1': case '2': case '3': case '4': case '5':
            popup_menu_close();
            // The digit is the enumerator's value, '3' giving 3, so PrinterChoice must stay
            // numbered in the order of the menu.
            return {false, static_cast<PrinterChoice>(key - '0')};
        case 'H': case 'h': ask_adjustment(settings.print_height_adjust, "Height (.1 - 1.0) "); break;
        case 'W': case 'w': ask_adjustment(settings.print_width_adjust, "Width (.1 - 1.0) "); break;
        case KEY_F1:
            show_help_topic(HelpTopic::printer_menu);
            restore_screen();
            break;
        default: popup_menu_close(); return {false, std::nullopt};
        }
    }
}

// The title bar: false when left with ESC; E edits the title.
bool title_kept_or_edited() {
    const std::string bar = "Title:[" + print_title.substr(0, TITLE_SHOWN_LENGTH) + "] |Continue |Edit |ESC";
    const KeyCode key = command_prompt(BarChoice::any_key, bar);
    if (key == KEY_ESC) return false;
    if (key == 'E') {
        show_prompt_line("Enter the new title: ");
        (void)input_line(print_title, static_cast<int>(PRINT_TITLE_LENGTH));
        // Keeps what stands before the first carriage return; with none, find gives npos and the
        // whole title stays.
        print_title = print_title.substr(0, print_title.find('\r'));
    }
    return true;
}

}  // namespace

void print_map(PrintKind kind, const std::function<void()>& draw_over_map) {
    if (!printer_ready()) {
        (void)show_message_wait(PRINTER_NOT_ON_NOTICE);
        return;
    }
    thick_points = false;
    save_screen();
    const MenuOutcome menu = printer_menu();
    if (menu.left || !title_kept_or_edited()) return;
    show_prompt_line("To begin printing, press [Y]  (ESC will stop the printer): ");
    if (!read_yes_key()) return;

    restore_screen();
    if (kind == PrintKind::route && draw_over_map) draw_over_map();
    show_prompt_line(print_title);
    ega_reset_write_mode();
    if (menu.printer) (void)print_on_printer(*menu.printer, {kind, draw_over_map});
    redraw_map_keep_labels();
}
