// What each redraw shows of the streets and places: street types switched on and off, their line colours and
// names, whether and how large street and place names are printed, and the ten place token setups that decide
// which places are drawn with which symbol, fill, colour and size. Every choice is a field of the settings
// record, so it lasts from run to run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/keys.h"
#include "mapdata/settings_in_use.h"

// The pop-up of the setup menus: ESC without showing it once the user has asked to quit, so that every menu of
// the setup closes on the way to the shutdown.
[[nodiscard]] KeyCode setup_popup_menu(const std::vector<std::string>& titles, const std::vector<std::string>& items);

// The name of a colour number 0 to 15 ("background" ... "bright white"); empty for any other number.
[[nodiscard]] std::string_view color_name(int color);
[[nodiscard]] std::string_view token_symbol_name(TokenSymbol symbol);

// The " --- Setup Streets ---" pop-up, until ESC.
void setup_streets();
// Its sub-pop-ups, each listing the sixteen types.
void setup_street_lines();
void setup_street_colors();
void rename_street_types();
// Asks for the type's new name on the message line; an empty entry keeps the old one.
void prompt_type_name(int street_type);

// The " --- Setup Places ---" pop-up, until ESC; the map is redrawn when anything changed.
void setup_places();
// The place setup's row of token setup 0 to 9.
[[nodiscard]] std::string format_token_slot_row(int setup_number);
// The pop-up of one token setup; true when something was changed (or the pop-up was left by an empty size).
[[nodiscard]] bool edit_place_token_setup(int setup_number);
// The symbol chosen, none on ESC.
[[nodiscard]] std::optional<TokenSymbol> select_token_shape();
