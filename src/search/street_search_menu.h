// The Street Search menu, which S opens in the command loop and in every loop that points at the map: the
// street name search, the searches by address, by the crossing of two streets and by zip code, the jump along
// a street, and the street names written onto the map. Area A's threshold, which the zip code search may set
// to choose between area A and the sub-file set in area B, is given back on every way out of the menu.
#pragma once

#include <string_view>

inline constexpr std::string_view ZIP_SCOPE_BAR_WITH_SUB_FILE =
    "Search: |Screen area  |Major streets only  |Full search  |F1-help |ESC";
inline constexpr std::string_view ZIP_SCOPE_BAR = "Search: |Screen area  |Full search  |F1-help |ESC";
inline constexpr std::string_view STREET_NAMES_BAR = "Print Street Names |All |Major streets |ESC";
inline constexpr std::string_view CLEAR_NAMES_QUESTION = "Do you want to clear the names? ";

void street_search_menu();
