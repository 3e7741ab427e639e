// The counts of KV-STAT: the streets of a box by type, with house numbers and with zip codes.
#pragma once

#include <array>
#include <cstdint>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

struct StreetTally {
    std::array<std::int32_t, 16> by_type{};
    std::int32_t with_addresses = 0;
    std::int32_t with_zip_codes = 0;
    std::int32_t total = 0;
};

// A street counts when it is not deleted and has an end inside the box (edges included), or, in inverse
// mode, both ends outside it.
[[nodiscard]] bool street_in_tally_box(const StreetRecord& street, Box box, bool inverse);

// Adds one counted street with its address record (the empty address when it has none).
void classify_street(const StreetRecord& street, const AddressRecord& address, StreetTally& tally);

// Counts the first `street_count` streets; `addresses` is null when the set has no address file.
[[nodiscard]] StreetTally tally_streets(const StreetFile& streets, std::int32_t street_count,
                                        const AddressFile* addresses, Box box, bool inverse);
