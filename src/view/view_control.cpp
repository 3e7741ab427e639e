/*
 * Turns keys into changes of the shared map_view.window and map_cursor, then has the map drawn
 * again. A direction key becomes a pair of signs, which cursor moves multiply by cursor_step and
 * half-screen scrolls apply to each axis. Zooming sizes a separate box around the cursor and sets
 * the window from it only when the user accepts. The window is set before redraw_map, so that the
 * drawing shows the new view.
 */
#include "view/view_control.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/base/kept_value.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/cursor_loop.h"
#include "view/map_rendering.h"
#include "view/mouse_tracking.h"
#include "view/screen_images.h"
#include "view/view_window.h"

namespace {

// Signs only, -1, 0 or 1 on each axis; up is -1, as y grows down the screen.
struct Direction {
    int dx = 0;
    int dy = 0;
};

// The way a direction key points: the arrows and the keypad's keys and digits.
std::optional<Direction> key_direction(KeyCode key) {
    switch (key) {
    case KEY_UP: case '8': return Direction{0, -1};
    case KEY_DOWN: case '2': return Direction{0, 1};
    case KEY_LEFT: case '4': return Direction{-1, 0};
    case KEY_RIGHT: case '6': return Direction{1, 0};
    case KEY_HOME: case '7': return Direction{-1, -1};
    case KEY_PGUP: case '9': return Direction{1, -1};
    case KEY_END: case '1': return Direction{-1, 1};
    case KEY_PGDN: case '3': return Direction{1, 1};
    default: return std::nullopt;
    }
}

// Moves one axis of the view by half its extent: the edge it moves towards goes first, and the other follows
// at the full extent, both limited to the map.
void scroll_axis(std::int16_t& low, std::int16_t& high, int direction, std::int64_t half_extent) {
    // The far edge is measured from the already limited near edge, so the extent survives at the
    // map's border: 100..1100 moved back by a half of 500 gives low -400, limited to 1, and high
    // 1001.
    if (direction < 0) {
        low = clamp_map_coord(low - half_extent);
        high = clamp_map_coord(low + 2 * half_extent);
    } else if (direction > 0) {
        high = clamp_map_coord(high + half_extent);
        low = clamp_map_coord(high - 2 * half_extent);
    }
}

struct ZoomBox {
    int half_width = 0;
    int half_height = 0;
};

constexpr int SMALLEST_ZOOM_HALF_WIDTH = 10;
constexpr double ZOOM_BOX_START_PART = 0.1;
constexpr double ZOOM_BOX_GROWTH = 1.25;
constexpr double ZOOM_BOX_SHRINK = 0.75;

ZoomBox starting_zoom_box() {
    const Box& view = map_view.window;
    ZoomBox box{static_cast<int>((view.x2 - view.x1) * ZOOM_BOX_START_PART),
                static_cast<int>((view.y2 - view.y1) * ZOOM_BOX_START_PART)};
    // In a view 80 wide a tenth is 8, so the half width starts at 10 and the height comes from the
    // aspect instead.
    if (box.half_width < SMALLEST_ZOOM_HALF_WIDTH)
        box = {SMALLEST_ZOOM_HALF_WIDTH, static_cast<int>(SMALLEST_ZOOM_HALF_WIDTH / map_aspect)};
    return box;
}

// The height follows from the limited width. The limits are the view's full extents but the sizes
// are halves, so the box may become twice the view. From 10 the half width goes to 12, then 15.
void grow_zoom_box(ZoomBox& box) {
    const Box& view = map_view.window;
    box.half_width = std::min<int>(clamp_map_coord(static_cast<std::int64_t>(box.half_width * ZOOM_BOX_GROWTH)),
                                   view.x2 - view.x1);
    box.half_height = std::min<int>(static_cast<int>(box.half_width / map_aspect), view.y2 - view.y1);
}

void shrink_zoom_box(ZoomBox& box) {
    // A half width of 12 would shrink to 9 and is held at 10.
    const double shrunk = box.half_width * ZOOM_BOX_SHRINK;
    box.half_width = shrunk > SMALLEST_ZOOM_HALF_WIDTH ? static_cast<int>(shrunk) : SMALLEST_ZOOM_HALF_WIDTH;
    box.half_height = static_cast<int>(box.half_width / map_aspect);
}

void set_view_around_cursor(std::int64_t half_width, std::int64_t half_height) {
    set_view_limited(map_cursor.x - half_width, map_cursor.y - half_height, map_cursor.x + half_width,
                     map_cursor.y + half_height);
}

constexpr std::string_view ZOOM_BAR = "Zoom: |Continue |+larger |-smaller |Backwards zoom |F1-Help |ESC ";

const std::vector<std::string> VIEW_MENU_TITLES = {"--- View Screen ---"};
// The cases in view_menu follow the first characters of these items, so a renumbered or renamed
// item needs its case changed too.
const std::vector<std::string> VIEW_MENU_ITEMS = {
    "Restore Screen Image", "Save Screen Image",   "1. Main Map",         "2. Redraw screen",
    "3. Up    1/2 screen",  "4. Down  1/2 screen", "5. Left  1/2 screen", "6. Right 1/2 screen",
    "7. Center at Cursor",  "F1 Help",             "ESC"};

}  // namespace

void move_cursor_by_key(KeyCode key) {
    track_mouse_cursor();
    if (key >= KEY_F1 && key <= KEY_F10) {
        cursor_step_key = key;
        return;
    }
    const std::optional<Direction> direction = key_direction(key);
    if (!direction) return;
    const int step = cursor_step();
    const int x = map_cursor.x + direction->dx * step;
    const int y = map_cursor.y + direction->dy * step;
    if (cursor_move_allowed_scrolling_map(x, y)) set_cursor_limited(x, y);
}

bool cursor_move_allowed_scrolling_map(int x, int y) {
    if (x <= 0 || y <= 0) return false;
    map_redrawn_by_scroll = false;
    const Box& view = map_view.window;
    if (x >= view.x1 + 1 && x <= view.x2 - 1 && y >= view.y1 + 1 && y <= view.y2 - 1) return true;
    if (!auto_scroll_in_use(settings)) return false;
    // Centres at the cursor's present place, not at x and y, which are not tested against the new
    // view; move_cursor_by_key stores the point afterwards.
    [[maybe_unused]] const bool centred = center_view_at_cursor();
    redraw_map();
    map_redrawn_by_scroll = true;
    return true;
}

bool scroll_half_screen(KeyCode key) {
    menu_bar_highlight_key(key);
    const std::optional<Direction> direction = key_direction(key);
    if (!direction) return false;
    Box& view = map_view.window;
    const auto half_width = static_cast<std::int64_t>((view.x2 - view.x1) * 0.5);
    const auto half_height = static_cast<std::int64_t>((view.y2 - view.y1) * 0.5);
    scroll_axis(view.y1, view.y2, direction->dy, half_height);
    scroll_axis(view.x1, view.x2, direction->dx, half_width);
    redraw_map();
    return true;
}

void zoom_command() {
    const KeptValue step_kept{cursor_step_key, function_key(2)};
    ZoomBox box = starting_zoom_box();
    // The box is captured by reference, so a size changed by + or - shows at the next drawing.
    const CursorLoop loop{[&](Point at) { draw_zoom_box(at, box.half_width, box.half_height); }, menu_bar_draw};
    menu_bar_parse(ZOOM_BAR);
    menu_bar_draw();
    for (;;) {
        const KeyCode key = cursor_loop_round(loop);
        menu_bar_highlight_key(key);
        switch (key) {
        case KEY_ESC: restore_screen(); return;
        case '+': grow_zoom_box(box); break;
        case '-': shrink_zoom_box(box); break;
        case 'B': case 'b': {
            const Box& view = map_view.window;
            // The full width serves as the half width, which doubles the view: 1000..3000 with the
            // cursor at 2000 asks for 0..4000 and is stored as 1..4000. It is copied first, as
            // view refers to the window about to be overwritten.
            const std::int16_t half_width = clamp_map_coord(view.x2 - view.x1);
            set_view_around_cursor(half_width, static_cast<std::int64_t>(half_width / map_aspect));
            redraw_map();
            return;
        }
        case 'C': case 'c':
            set_view_around_cursor(box.half_width, box.half_height);
            redraw_map();
            return;
        case KEY_F1:
            show_help_topic(HelpTopic::zoom);
            restore_screen();
            menu_bar_draw();
            break;
        default: break;
        }
    }
}

void view_menu() {
    KeyCode choice = KEY_NONE;
    do {
        {
            // The inner block ends this level before the chosen command runs, so the command's own
            // menus and drawing fall outside it.
            const PopupLevel level;
            choice = popup_menu(VIEW_MENU_TITLES, VIEW_MENU_ITEMS);
            popup_menu_close();
        }
        switch (choice) {
        case 'R':
        case 'r': restore_screen_menu(); break;
        case 'S':
        case 's': save_screen_menu(); break;
        case '1': show_main_map(); break;
        case '2': redraw_map(); break;
        // scroll_half_screen takes keypad digits, not menu numbers: item 3, up, is passed as 8.
        case '3': scroll_half_screen('8'); break;
        case '4': scroll_half_screen('2'); break;
        case '5': scroll_half_screen('4'); break;
        case '6': scroll_half_screen('6'); break;
        case '7':
            // The limited window is stored even when this is false, so the redraw follows either
            // way.
            if (!center_view_at_cursor())
                show_message_wait("The cursor is too close to the edge of the map to center correctly.");
            redraw_map();
            break;
        case KEY_F1:
            show_help_topic(HelpTopic::view_menu);
            restore_screen();
            break;
        default: break;
        }
    } while (choice == KEY_F1);
}

void show_main_map() {
    fit_main_map();
    redraw_map();
}
