// The cursor loop of the commands that ask the user to point at the map: one pass moves the cursor by keys or
// the mouse until a key comes, and runs the side commands that help to find the point (Identify, Street,
// Place, Move, Zoom, View, Join) without leaving the command. The caller shows its own bar and acts on its own
// keys after each pass; space switches the message line between the caller's bar and the bar of the side
// commands. select_point_prompt is the whole loop for a command that wants one point.
//
// The side commands that live above the view (search, places) come from pick_side_commands, which start-up
// fills; one that is not filled is no command yet.
#pragma once

#include <string_view>

#include "common/console/keys.h"

inline constexpr std::string_view OTHER_COMMANDS_BAR =
    "(other commands): |Identify |Street |Place |Move  |Zoom  |View |Join | ...";

enum class PickBar { caller, other_commands };

struct PickSideCommands {
    void (*identify_under_cursor)() = nullptr;
    void (*street_search_menu)() = nullptr;
    void (*find_place_by_name)() = nullptr;  // in show mode
    bool (*move_cursor)() = nullptr;         // true when it moved the cursor
    void (*snap_cursor_to_street_end)() = nullptr;
};
extern PickSideCommands pick_side_commands;

// One pass, drawing the cursor cross while it waits; the key that ended it.
[[nodiscard]] KeyCode cursor_pick_loop(std::string_view caller_bar, PickBar& current_bar);

// Lets the user point at the map with the side commands at hand: true for F1 (select), false for ESC. The
// cursor stays where the user left it either way.
bool select_point_prompt(std::string_view prompt);
