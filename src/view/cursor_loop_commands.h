// The commands that every loop pointing at the map offers alike: space switches between the loop's two bars,
// Z zooms, V opens the View menu, and P says that no places are in memory while none are. Each loop brings
// its own bars; which one a command leaves on the message line is the loop's affair.
#pragma once

#include <functional>
#include <string_view>

#include "common/console/keys.h"

inline constexpr std::string_view NO_PLACES_IN_MEMORY =
    "No places are in memory now - you need to read a place file first.";

struct CursorLoopBars {
    std::function<void()> switch_bar;                 // space
    std::function<void()> take_bar_after_view_change;  // after Zoom and the View menu
    std::function<void(KeyCode)> show_highlighting;   // the current bar, the key's item highlighted
};

// "No places are in memory now ..." on the message line, and a wait for a key or a mouse button.
void say_no_places_in_memory();

// Runs the shared command of the key (upper case), then shows the loop's bar with the key highlighted. False,
// nothing done, for every other key, and for P while places are loaded.
[[nodiscard]] bool run_shared_cursor_command(KeyCode command, const CursorLoopBars& bars);
