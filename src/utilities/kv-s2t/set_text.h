// What KV-S2T writes of a set: the streets that are not deleted, and counts that agree with them, so that
// the text builds the same map again.
#pragma once

#include <cstdint>

#include "mapdata/format/street_files.h"
#include "utilities/common/text_exchange.h"

// Counts the streets among the first `street_max` that are not deleted; `sort_max` counts those of the
// sorted part, which ends at `street_max` at the latest.
[[nodiscard]] StreetTextCounts street_text_counts(const StreetFile& streets, const StreetFileHeader& header);

// Street i's address record, or the empty address when the set has no record for it.
[[nodiscard]] AddressRecord address_of_street(const AddressFile* addresses, std::int32_t street);
