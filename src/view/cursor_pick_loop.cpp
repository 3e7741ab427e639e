#include "view/cursor_pick_loop.h"

#include <algorithm>

#include "common/console/command_bar.h"
#include "common/console/message_line.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/map_rendering.h"
#include "view/view_control.h"
#include "view/view_window.h"

PickSideCommands pick_side_commands{};

namespace {

constexpr KeyCode BAR_SWITCH_KEY = ' ';
constexpr KeyCode VIEW_ITEM_KEY = 'V';

std::string_view bar_text(PickBar bar, std::string_view caller_bar) {
    return bar == PickBar::caller ? caller_bar : OTHER_COMMANDS_BAR;
}

// After a scroll redrew the map under the cursor: the bar again, its View item highlighted.
void show_bar_after_scroll(std::string_view text) {
    menu_bar_parse(text);
    const auto view_item = std::ranges::find(command_bar.hotkeys, VIEW_ITEM_KEY);
    if (view_item != command_bar.hotkeys.end())
        command_bar.item = static_cast<int>(view_item - command_bar.hotkeys.begin()) + 1;
    menu_bar_draw();
}

void show_bar_highlighting(std::string_view text, KeyCode key) {
    menu_bar_parse(text);
    menu_bar_highlight_key(key);
    menu_bar_draw();
}

void say_no_places_in_memory() {
    show_prompt_line(NO_PLACES_IN_MEMORY);
    wait_key_or_click();
}

// The side command of the key; false for keys that are none, and for commands not wired (the bar then stays
// as it is).
bool run_side_command(KeyCode key, PickBar& current_bar) {
    const PickSideCommands& side = pick_side_commands;
    switch (key) {
    case BAR_SWITCH_KEY:
        current_bar = current_bar == PickBar::caller ? PickBar::other_commands : PickBar::caller;
        return true;
    case 'I':
        if (!side.identify_under_cursor) return false;
        side.identify_under_cursor();
        erase_last_text();
        current_bar = PickBar::other_commands;
        return true;
    case 'S':
        if (!side.street_search_menu) return false;
        side.street_search_menu();
        return true;
    case 'P':
        if (place_count == 0)
            say_no_places_in_memory();
        else if (side.find_place_by_name)
            side.find_place_by_name();
        else
            return false;
        return true;
    case 'M':
        if (!side.move_cursor) return false;
        if (side.move_cursor()) save_screen();
        current_bar = PickBar::other_commands;
        return true;
    case 'Z':
        zoom_command();
        current_bar = PickBar::other_commands;
        return true;
    case VIEW_ITEM_KEY:
        view_menu();
        current_bar = PickBar::other_commands;
        return true;
    default: return false;
    }
}

}  // namespace

void cursor_pick_loop(KeyCode& key, std::string_view caller_bar, PickBar& current_bar) {
    const Point shown_at = map_cursor;
    draw_map_cursor(shown_at);
    key = read_cursor_loop_key();
    if (auto_scroll_in_use(settings) && map_redrawn_by_scroll) {
        map_redrawn_by_scroll = false;
        show_bar_after_scroll(bar_text(current_bar, caller_bar));
    } else {
        draw_map_cursor(shown_at);
    }
    menu_bar_highlight_key(key);
    const KeyCode command = upper_case_key(key);
    if (command == 'J') {
        if (pick_side_commands.snap_cursor_to_street_end) pick_side_commands.snap_cursor_to_street_end();
        return;
    }
    if (run_side_command(command, current_bar)) show_bar_highlighting(bar_text(current_bar, caller_bar), command);
}
