/*
 * Keeps street marks as packed bits: marking and testing both find their byte and mask through
 * bit_place, so the two agree on the layout.
 */
#include "search/street_marks.h"

#include <algorithm>

#include "mapdata/areas.h"
#include "mapdata/street_walk.h"

namespace {

constexpr int BITS_PER_BYTE = 8;

struct BitPlace {
    std::size_t byte = 0;
    std::uint8_t mask = 0;
};

// Bit 19 lies in byte 2 under mask 8, since 19 / 8 is 2 and 19 % 8 is 3. The number must not be
// negative; both callers test that first.
BitPlace bit_place(StreetNumber number) {
    const auto bit = static_cast<std::size_t>(street_bit_index(number));
    return {bit / BITS_PER_BYTE, static_cast<std::uint8_t>(1U << (bit % BITS_PER_BYTE))};
}

}  // namespace

std::size_t street_mark_bytes_for_loaded_areas() {
    std::size_t streets = 0;
    // A negative street_max counts as no streets, so it cannot reduce the room for the other
    // areas.
    for (const AreaNumber area : ALL_AREAS)
        streets += static_cast<std::size_t>(std::max(area_descriptor(area).header.street_max, 0));
    // The added byte covers the remainder of the division: 15 streets take 2 bytes, 16 take 3.
    return streets / BITS_PER_BYTE + 1;
}

StreetMarks unmarked_streets_of_loaded_areas() {
    return {std::vector<std::uint8_t>(street_mark_bytes_for_loaded_areas(), 0)};
}

void mark_street(StreetMarks& marks, StreetNumber number) {
    if (number.value < 0) return;
    const BitPlace place = bit_place(number);
    if (place.byte < marks.bytes.size()) marks.bytes[place.byte] |= place.mask;
}

bool street_marked(std::span<const std::uint8_t> marks, StreetNumber number) {
    if (number.value < 0) return false;
    const BitPlace place = bit_place(number);
    return place.byte < marks.size() && (marks[place.byte] & place.mask) != 0;
}
