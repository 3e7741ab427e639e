/*
 * Runs the Editor pop-up and the loop in which a street or a place is picked on the map with a box
 * cursor. A choice in the pop-up runs one command and then ends the menu, while the pick loop
 * stays until ESC and puts its command bar back after each command. The box is sized from the
 * current view before every round, so it follows a view that changed in the round before.
 */
#include "editing/editor_menu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/map_parameters.h"
#include "editing/street_editor.h"
#include "editing/street_insertion.h"
#include "places/auto_place.h"
#include "places/place_editor.h"
#include "search/nearest.h"
#include "view/cursor_loop.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> EDITOR_TITLES = {" --- Editor ---"};
const std::vector<std::string> EDITOR_ITEMS = {
    "1. Edit a street.", "2. Edit a place.", "3. Insert a new street.", "4. Insert a new place.", "5. Auto-place.",
    "6. Edit street map parameters.", "F1-Help", "ESC"};

constexpr double EDIT_BOX_PART = 0.01;
constexpr int SMALLEST_EDIT_BOX_HALF = 3;
constexpr std::string_view ONE_MOMENT = "One moment please...";

void show_edit_bar(std::string_view bar) {
    // Parsing comes first, and the item is set before the drawing, so that the bar appears with
    // item 1 current.
    menu_bar_parse(bar);
    command_bar.item = 1;
    menu_bar_draw();
}

void edit_under_cursor(EditTarget target) {
    show_prompt_line(ONE_MOMENT);
    if (target == EditTarget::place) {
        edit_place_under_cursor();
        return;
    }
    (void)collect_streets_near_cursor(map_cursor, street_walk_view());
    // edit_street is given no street, so the search around the cursor has to run before it.
    edit_street();
}

void edit_lost_place(EditTarget target) {
    // The street bar offers no Lost place, but an L typed there still gets this far and is ignored
    // here.
    if (target != EditTarget::place) return;
    if (const std::optional<int> place = select_lost_place()) edit_place(*place);
}

}  // namespace

// The casts drop fractions before the lower limit applies. With a map aspect of 1, a view 2050
// wide and 1250 high gives 20 and 12; one 250 wide gives 2, which is raised to 3, so the box stays
// visible in a close view.
EditBoxSize edit_box_size() {
    const Box& view = map_view.window;
    const auto half_width = static_cast<int>((view.x2 - view.x1) * EDIT_BOX_PART);
    const auto half_height = static_cast<int>((view.y2 - view.y1) * EDIT_BOX_PART * map_aspect);
    return {std::max(half_width, SMALLEST_EDIT_BOX_HALF), std::max(half_height, SMALLEST_EDIT_BOX_HALF)};
}

void select_for_edit(EditTarget target) {
    const std::string_view bar = target == EditTarget::street ? STREET_EDIT_BAR : PLACE_EDIT_BAR;
    show_edit_bar(bar);
    for (;;) {
        const EditBoxSize box = edit_box_size();
        // Both lambdas hold references, so box and bar must live as long as the loop object; all
        // of them last through the round.
        const CursorLoop loop{[&](Point at) { draw_zoom_box(at, box.half_width, box.half_height); },
                              [&] { show_edit_bar(bar); }};
        switch (upper_case_key(cursor_loop_round(loop))) {
        case KEY_ESC: return;
        case 'S':
            edit_under_cursor(target);
            show_edit_bar(bar);
            break;
        case 'L':
            edit_lost_place(target);
            show_edit_bar(bar);
            break;
        case KEY_F1:
            show_help_topic(target == EditTarget::street ? HelpTopic::street_editor : HelpTopic::edit_selection);
            restore_screen();
            show_edit_bar(bar);
            break;
        default: break;
        }
    }
}

void editor_menu() {
    for (;;) {
        const KeyCode key = popup_menu(EDITOR_TITLES, EDITOR_ITEMS);
        if (key == KEY_ESC) return;
        if (key == KEY_F1) {
            show_help_topic(HelpTopic::editor_menu);
            restore_screen();
            continue;
        }
        // Any other key shows the menu again, so the switch below sees 1 to 6 alone.
        if (key < '1' || key > '6') continue;
        // Takes the menu's box off the map before the command works on it.
        restore_screen();
        const PopupLevel level;
        switch (key) {
        case '1': select_for_edit(EditTarget::street); break;
        case '2': select_for_edit(EditTarget::place); break;
        case '3': insert_street(); break;
        case '4': insert_place(); break;
        case '5': auto_place(AutoPlaceRun::from_editor); break;
        case '6': edit_map_parameters(); break;
        default: break;
        }
        return;
    }
}
