#include "search/house_number_position.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MIDDLE = 0.5;

bool same_parity(std::int32_t first, std::int32_t second) { return ((first ^ second) & 1) == 0; }

// A side numbered from 0 at end A to a number at end B is not placed on.
bool side_may_be_placed_on(std::int32_t a, std::int32_t b) { return !(a == 0 && b != 0); }

std::int16_t along(std::int16_t from, std::int16_t to, double part) {
    // Both ends are map coordinates and the part lies from 0 to 1, so the point fits 16 bits.
    return static_cast<std::int16_t>(std::trunc(from + part * (to - from)));
}

}  // namespace

std::string_view street_side_text(StreetSide side) { return side == StreetSide::left ? "LEFT" : "RIGHT"; }

bool side_holds_house_number(std::int32_t a, std::int32_t b, std::int32_t house_number) {
    return same_parity(a, house_number) && std::min(a, b) <= house_number && house_number <= std::max(a, b);
}

bool address_in_range(const AddressRecord& address, std::int32_t house_number) {
    return side_holds_house_number(address.left_a, address.left_b, house_number) ||
           side_holds_house_number(address.right_a, address.right_b, house_number);
}

std::optional<StreetSide> side_for_house_number(const AddressRecord& address, std::int32_t house_number) {
    const auto qualifies = [house_number](std::int32_t a, std::int32_t b) {
        return side_may_be_placed_on(a, b) && side_holds_house_number(a, b, house_number);
    };
    if (qualifies(address.left_a, address.left_b)) return StreetSide::left;
    if (qualifies(address.right_a, address.right_b)) return StreetSide::right;
    // Then the side whose range holds the number, even one numbered from 0: every street that holds the number
    // has it placed.
    if (side_holds_house_number(address.left_a, address.left_b, house_number)) return StreetSide::left;
    if (side_holds_house_number(address.right_a, address.right_b, house_number)) return StreetSide::right;
    return std::nullopt;
}

std::optional<HouseNumberPlace> place_house_number(Point a, Point b, const AddressRecord& address,
                                                   std::int32_t house_number) {
    const std::optional<StreetSide> side = side_for_house_number(address, house_number);
    if (!side) return std::nullopt;
    const bool left = *side == StreetSide::left;
    const double first = left ? address.left_a : address.right_a;
    const double last = left ? address.left_b : address.right_b;
    const double part = first == last ? MIDDLE : (house_number - first) / (last - first);
    return HouseNumberPlace{*side, {along(a.x, b.x, part), along(a.y, b.y, part)}};
}
