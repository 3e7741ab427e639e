// The numbers that name a memory area and a street of the loaded sets. A street's global number is the base
// of its area (0, 1000000, 2000000) plus its record index, so that one number names a street of any area.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "mapdata/format/street_files.h"

enum class AreaNumber : std::uint8_t { A = 0, B = 1, C = 2 };
inline constexpr std::size_t AREA_COUNT = 3;
// A, B and C in the order in which every walk over the areas takes them.
inline constexpr std::array<AreaNumber, AREA_COUNT> ALL_AREAS = {AreaNumber::A, AreaNumber::B, AreaNumber::C};

// The area's place in the arrays kept per area.
[[nodiscard]] constexpr std::size_t area_index(AreaNumber area) { return static_cast<std::size_t>(area); }

struct StreetNumber {
    std::int32_t value = 0;
    friend auto operator<=>(StreetNumber, StreetNumber) = default;
};

struct StreetLocation {
    std::int32_t index = -1;
    AreaNumber area = AreaNumber::A;
};

[[nodiscard]] constexpr StreetNumber street_number(AreaNumber area, std::int32_t index) {
    return {static_cast<std::int32_t>(area_index(area)) * AREA_STREET_LIMIT + index};
}
// A negative number gives a negative index in area A, which names no street.
[[nodiscard]] constexpr StreetLocation split_street_number(StreetNumber number) {
    if (number.value < AREA_STREET_LIMIT) return {number.value, AreaNumber::A};
    if (number.value < 2 * AREA_STREET_LIMIT) return {number.value - AREA_STREET_LIMIT, AreaNumber::B};
    return {number.value - 2 * AREA_STREET_LIMIT, AreaNumber::C};
}
[[nodiscard]] constexpr bool same_street_area(StreetNumber first, StreetNumber second) {
    return split_street_number(first).area == split_street_number(second).area;
}
