// The command loop, where the program spends its life between commands: the map cursor follows the keys, and
// the hot key of either menu bar starts its command, which runs to its end and comes back here. Two bars share
// the message line; space (or each bar's last item, " ... ") switches the one shown, and the hot keys of both
// are taken whichever is shown.
//
// Wired so far: Zoom, View, F1-Help, Quit and the bar switch, with the cursor keys and the function keys'
// cursor steps. The other hot keys do nothing until their commands stand.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::string_view MAIN_BAR_1 =
    "|Street |Place |Identify |Move |Zoom |Route |Editor |F1-Help |Quit | ... ";
inline constexpr std::string_view MAIN_BAR_2 = "|View |Files |Options |*print |DOS |Label |+x,y |$clear | ... ";
inline constexpr std::string_view QUIT_QUESTION = "Do you want to quit?";

// The bar shown, 1 or 2; any other value is shown as bar 1 and becomes 1.
extern std::uint8_t main_bar;

// Clears the message line and draws bar main_bar, its highlighted item kept.
void show_main_menu_bar();

// Returns when Quit is confirmed, or when the user asked to quit (the window closed, a signal).
void main_command_loop();
