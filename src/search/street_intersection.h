// The intersection of two streets: the user chooses two street names, and the cursor goes to a point where a
// segment of the first name and a segment of the second share an end point (streets that cross without one
// do not meet). The first name's segments are taken in batches of 98, and each batch is compared with only
// those segments of the second name that cross the batch's box, so that the second name's streets are looked
// up once per batch rather than once per segment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapdata/street_numbers.h"

inline constexpr std::size_t INTERSECTION_BATCH_SIZE = 98;
inline constexpr std::string_view INTERSECTION_NOT_FOUND = "Street intersection not found on screen. ";
inline constexpr std::string_view NAMES_MUST_DIFFER = "Street names must be different.";

// A name of one area's .KV3.
struct StreetNameInArea {
    std::int32_t number = 0;
    AreaNumber area = AreaNumber::A;
    friend bool operator==(StreetNameInArea, StreetNameInArea) = default;
};

enum class IntersectionEnd {
    shown,      // the cursor is at the shared point, the view centred there when the point lay outside it
    not_found,  // the user was told so
    same_name,  // the same name of the same area twice; the user was told so
    stopped,    // ESC during the walk
};

// The whole command: the user chooses the first name and then the second with the street name search in its
// choose-only mode; when either choice ends without a name, the command ends.
void intersection_search();

// The search for the two names chosen, from "Street names must be different." on: the first point found is
// marked and named in a notice, then the map screen is restored. The view stays as the search leaves it.
[[nodiscard]] IntersectionEnd intersect_street_names(StreetNameInArea first, StreetNameInArea second);
