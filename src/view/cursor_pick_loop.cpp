/*
 * Lets the user point at the map while side commands run from the same key wait. Each pass goes
 * through cursor_loop_round, then tries the key as the join command, as a shared command and last
 * as a side command, and hands it back whichever took it. The caller's PickBar carries the choice
 * of bar from one pass to the next, and select_point_prompt repeats passes until F1 or ESC.
 */
#include "view/cursor_pick_loop.h"

#include <algorithm>
#include <string>

#include "common/console/command_bar.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "view/cursor_loop.h"
#include "view/cursor_loop_commands.h"
#include "view/map_rendering.h"

PickSideCommands pick_side_commands{};

namespace {

constexpr KeyCode VIEW_ITEM_KEY = 'V';

std::string_view bar_text(PickBar bar, std::string_view caller_bar) {
    return bar == PickBar::caller ? caller_bar : OTHER_COMMANDS_BAR;
}

// After a scroll redrew the map under the cursor: the bar again, its View item highlighted.
void show_bar_after_scroll(std::string_view text) {
    menu_bar_parse(text);
    const auto view_item = std::ranges::find(command_bar.hotkeys, VIEW_ITEM_KEY);
    // The bar's item counts from 1, so a hotkey found at index 2 gives item 3. A bar without a
    // View item keeps the item as it stood after the parse.
    if (view_item != command_bar.hotkeys.end())
        command_bar.item = static_cast<int>(view_item - command_bar.hotkeys.begin()) + 1;
    menu_bar_draw();
}

void show_bar_highlighting(std::string_view text, KeyCode key) {
    menu_bar_parse(text);
    menu_bar_highlight_key(key);
    menu_bar_draw();
}

// The side command of the key that only this loop offers; false for keys that are none, and for commands not
// wired (the bar then stays as it is).
bool run_side_command(KeyCode key, PickBar& current_bar) {
    const PickSideCommands& side = pick_side_commands;
    switch (key) {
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
        if (!side.find_place_by_name) return false;
        side.find_place_by_name();
        return true;
    case 'M':
        if (!side.move_cursor) return false;
        // The screen is saved only when the cursor did move; the bar changes to the other commands
        // either way.
        if (side.move_cursor()) save_screen();
        current_bar = PickBar::other_commands;
        return true;
    default: return false;
    }
}

}  // namespace

KeyCode cursor_pick_loop(std::string_view caller_bar, PickBar& current_bar) {
    const KeyCode key = cursor_loop_round(
        {draw_map_cursor, [&] { show_bar_after_scroll(bar_text(current_bar, caller_bar)); }});
    menu_bar_highlight_key(key);
    const KeyCode command = upper_case_key(key);
    // J returns before the bar is parsed and shown again, and counts as handled even when its
    // command is not wired.
    if (command == 'J') {
        if (pick_side_commands.snap_cursor_to_street_end) pick_side_commands.snap_cursor_to_street_end();
        return key;
    }
    // Looks at current_bar when called, not when made: after space has switched the bar, this same
    // callback shows the new one.
    const auto show_highlighting = [&](KeyCode highlighted) {
        show_bar_highlighting(bar_text(current_bar, caller_bar), highlighted);
    };
    const CursorLoopBars bars{
        .switch_bar = [&] {
            current_bar = current_bar == PickBar::caller ? PickBar::other_commands : PickBar::caller;
        },
        .take_bar_after_view_change = [&] { current_bar = PickBar::other_commands; },
        .show_highlighting = show_highlighting,
    };
    // The shared commands must come first: P gets past them only while places are loaded, so the
    // search by name below does not start without places.
    if (run_shared_cursor_command(command, bars)) return key;
    if (run_side_command(command, current_bar)) show_highlighting(command);
    return key;
}

bool select_point_prompt(std::string_view prompt) {
    const std::string bar = std::string(prompt) + " |F1=select |ESC | ...more... ";
    menu_bar_parse(bar);
    menu_bar_draw();
    PickBar current = PickBar::caller;
    for (;;) {
        // Any other key, and the KEY_NONE of a mouse movement, just starts another pass.
        const KeyCode key = cursor_pick_loop(bar, current);
        if (key == KEY_F1) return true;
        if (key == KEY_ESC) return false;
    }
}
