// The walk behind the house number search: every name of the areas A, B and C that matches the street-name
// pattern, and of each such name every street whose address holds the house number, with the direction
// prefix and the zip code when they are given. It draws nothing: what it shows while it reads the names, and
// how it learns of ESC, come from the caller's dialogue, and each street found goes to the caller's visitor.
//
// Collecting, the way the placing of places by address asks, leaves the streets found in streets_near_cursor
// (search/nearest.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "mapdata/street_numbers.h"

struct AddressQuery {
    std::int32_t house_number = 0;  // not negative
    std::string direction_prefix;   // upper case, at most 2 characters; empty: any
    std::string name_pattern;       // as the address parser gives it; empty matches every name
    std::string zip_code;           // at most 5 characters; empty: any
    friend bool operator==(const AddressQuery&, const AddressQuery&) = default;
};

// The names counted between two progress texts.
inline constexpr std::int32_t ADDRESS_WALK_PROGRESS_NAMES = 500;

struct AddressWalkDialogue {
    // Asked at every name and at every street of a matching name that is not deleted.
    std::function<bool()> escape_pressed = [] { return false; };
    // Every ADDRESS_WALK_PROGRESS_NAMES names, with the names counted so far.
    std::function<void(std::int32_t names_counted)> show_names_counted = [](std::int32_t) {};
    // Each matching name, upper case, before its streets are walked.
    std::function<void(std::string_view name)> show_matching_name = [](std::string_view) {};
};

enum class AfterAddressHit { next_street, next_name, stop };
enum class AddressWalkEnd { walked, stopped, cancelled };  // to the last name, by the visitor, by ESC

// Walks the names of the areas in order and the streets of each matching name by the name index, street types
// switched off left out where a name is found by scanning. A street is a hit when it is not deleted, has an
// address record, holds the number on a side (address_in_range), and, when they are given, has the prefix as
// its left or right direction and the zip as its left or right zip, each text compared whole; prefix and zip
// need not be on the side that holds the number. The visitor is called with each hit in walking order. The
// bands of the areas are computed for the view again at the end.
[[nodiscard]] AddressWalkEnd walk_address_hits(const AddressQuery& query, const AddressWalkDialogue& dialogue,
                                               const std::function<AfterAddressHit(StreetNumber)>& visit);

// Collects the first 19 hits in walking order into streets_near_cursor, ended by -1; with a zip code, at most
// the first hit of each name. The walk goes to the last name even when the list is full. Nothing is shown but
// what the dialogue shows. walked, or cancelled on ESC with the hits found so far listed.
[[nodiscard]] AddressWalkEnd collect_address_streets(const AddressQuery& query,
                                                     const AddressWalkDialogue& dialogue = {});

// The number of streets listed in streets_near_cursor.
[[nodiscard]] int streets_near_cursor_count();
