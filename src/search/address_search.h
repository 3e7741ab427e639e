// The house number search on the screen: the address asked for on the message line, each street that holds it
// shown in turn with the house marked until the user selects one, and the cursor put at a house number of a
// street. The Address item of the Street Search menu and the address of a travel stop run address_search; the
// placing of places by address collects with find_address and places the cursor with address_position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/display/map_symbols.h"
#include "mapdata/street_numbers.h"
#include "search/address_walk.h"

inline constexpr std::string_view HOUSE_NUMBER_PROMPT = "Enter address numbers: ";
inline constexpr std::string_view DIRECTION_PROMPT = "Enter N,S,E,W,NE,NW,SE,SW (if known): ";
inline constexpr std::string_view STREET_NAME_PROMPT = "Enter street name: ";
inline constexpr std::string_view ZIP_CODE_PROMPT = "Enter zip code (if known): ";

enum class AddressSearchEnd {
    selected,   // the user selected a hit; the cursor stands at it
    cancelled,  // the user left: an address not entered, or ESC during the walk
    searched,   // the walk came to its end: in show mode no hit was selected, in collecting mode the hits are listed
};

enum class AddressSearchMode { show_each_hit, collect };

// Asks for the address and shows each hit in turn: selected only when the user selected one.
[[nodiscard]] AddressSearchEnd address_search();

// The four prompts on the message line. Nothing when the house number or the street name is left empty, or
// when the house number is no number or does not fit 32 bits ("Not a valid number."); a negative number counts
// as positive. The name goes through the address parser behind " 100 ", so a typed street-type word is
// reduced to its letter and a typed direction word is dropped.
[[nodiscard]] std::optional<AddressQuery> read_address_input();

// Show mode: each hit alone in streets_near_cursor, shown until the user selects one; "Match not found. (...)"
// when there is none. Collecting mode: collect_address_streets with the names counted and each matching name on
// the message line and ESC from the keyboard. Both show "names:[...]" every 500 names.
[[nodiscard]] AddressSearchEnd find_address(AddressSearchMode mode, const AddressQuery& query);

// Shows each street of streets_near_cursor in turn, thick, with the house marked and framed, and the bar
// " h d name, zip   |Select |Continue": selected for S, searched when every street was passed over with C.
[[nodiscard]] AddressSearchEnd show_address_matches(const AddressQuery& query);

// Puts the cursor at the house number on the street, 2 map units beside it on the side that holds the number,
// and in draw mode marks it with an inverting cross. False, the cursor left, when the street or its address
// cannot be fetched or no side holds the number.
[[nodiscard]] bool address_position(MarkerDrawing drawing, StreetNumber street, std::int32_t house_number);

// "Match not found. (%-ld %-s %-s, %s)" with the number, prefix, pattern and zip.
[[nodiscard]] std::string match_not_found_text(const AddressQuery& query);
