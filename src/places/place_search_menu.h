// The Place Search menu, which P opens in the command loop while places are loaded: the place name search in
// show mode, the lists of the places in view (all of them, by type pattern or by name pattern) on the text page
// with their tokens then marked on the map, and the place names written onto the map.
//
// The marks are drawn with the settings' default token, whose colour the menu first sets for the adapter: pink
// on EGA, XOR on CGA and Hercules, so that a mark on a one-colour screen can be seen over anything. That colour
// stays in the settings and is saved with them.
#pragma once

#include <string_view>

inline constexpr std::string_view PLACE_TYPE_PROMPT = "Enter the type of place: ";
inline constexpr std::string_view PLACE_LIST_NAME_PROMPT = "Place Name Search - enter name: ";
inline constexpr std::string_view PLACES_NOTHING_FOUND = "*** Nothing Found ***";

// Every way out leaves the map screen as it was saved, with the place names saved into it when the user keeps
// them; the command bar is the caller's.
void place_search_menu();
