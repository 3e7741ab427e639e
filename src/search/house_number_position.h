// Where a house number lies on a street: whether a street's address record holds the number, on which side,
// and the point of the segment that the number stands for. Each side of a street carries the numbers from its
// end A to its end B, in either order, all of the parity of its A number; the number is placed in proportion
// between them. These rules draw nothing; the house number search and the placing of places by address stand
// on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

enum class StreetSide { left, right };

// "LEFT" or "RIGHT", as the address marker takes the side.
[[nodiscard]] std::string_view street_side_text(StreetSide side);

// True when the side numbered from a to b holds the number: a has its parity and it lies between a and b,
// both included, in either order. A side numbered 0 to 0 holds the number 0.
[[nodiscard]] bool side_holds_house_number(std::int32_t a, std::int32_t b, std::int32_t house_number);

// True when either side of the address holds the number, the left one tested first.
[[nodiscard]] bool address_in_range(const AddressRecord& address, std::int32_t house_number);

// The side on which the number is placed: the first of left and right whose range holds it, a side numbered
// from 0 at end A to another number at end B only when no other side holds it. Nothing exactly when
// address_in_range does not hold. A side is never chosen for its parity alone, so a number never lands beyond
// the segment, nor in the middle of a side numbered 0 to 0 that is not its own.
[[nodiscard]] std::optional<StreetSide> side_for_house_number(const AddressRecord& address,
                                                              std::int32_t house_number);

struct HouseNumberPlace {
    StreetSide side = StreetSide::left;
    Point point;  // on the segment, before the marker moves it off the street
    friend bool operator==(const HouseNumberPlace&, const HouseNumberPlace&) = default;
};

// The point of the segment from a to b for the number on its side: at r = (h - side's A number) / (side's B
// number - side's A number) of the way from a, each coordinate truncated; the middle when both numbers are
// equal. Nothing when no side is chosen.
[[nodiscard]] std::optional<HouseNumberPlace> place_house_number(Point a, Point b, const AddressRecord& address,
                                                                 std::int32_t house_number);
