/*
 * Runs the clear-memory bar until a choice ends it. Each action asks for its Y before it touches
 * anything, and those that drop map data redraw the map afterwards. ESC and the street and place
 * actions leave the bar, even when the Y is refused, while options and help come back to it.
 */
#include "shell/clear_memory.h"

#include <string>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/screen_save.h"
#include "editing/street_area_select.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "shell/console_settings_hand_over.h"
#include "view/map_rendering.h"

namespace {

constexpr std::string_view CLEAR_MEMORY_BAR = "Clear memory: |All |Streets |Places |Options |F1-Help |ESC ";

bool confirmed(std::string_view question) {
    show_prompt_line(question);
    return read_yes_key();
}

void clear_all() {
    if (!confirmed("Type Y to confirm clearing ALL files: ")) return;
    for (const AreaNumber area : ALL_AREAS) close_street_set(area);
    forget_place_file();
    redraw_map();
}

void clear_one_street_set(AreaNumber area) {
    if (!confirmed("Type Y to confirm clearing file: " + area_descriptor(area).base_name)) return;
    close_street_set(area);
    redraw_map();
}

void clear_place_memory() {
    if (!confirmed("Type Y to confirm clearing Place memory: ")) return;
    forget_place_file();
    redraw_map();
}

void clear_options() {
    if (!confirmed("Type Y to confirm clearing options values: ")) return;
    // The console works from its own copy of some settings, so the defaults have to be handed over
    // as well; without that it would go on with the old values.
    settings_defaults(settings);
    hand_settings_to_console(settings);
    show_message_wait("Options values cleared.");
}

}  // namespace

void clear_memory() {
    for (;;) {
        switch (command_prompt(BarChoice::items_only, CLEAR_MEMORY_BAR)) {
        case KEY_ESC: return;
        case 'A': clear_all(); return;
        case 'S': {
            const std::optional<AreaNumber> area = select_street_area();
            // No area was chosen: break leaves only the switch, and the loop shows the bar again.
            if (!area) break;
            clear_one_street_set(*area);
            return;
        }
        case 'P': clear_place_memory(); return;
        case 'O': clear_options(); break;
        case KEY_F1:
            show_help_topic(HelpTopic::clear_memory);
            restore_screen();
            break;
        default: break;
        }
    }
}
