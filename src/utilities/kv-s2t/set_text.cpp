#include "utilities/kv-s2t/set_text.h"

#include <algorithm>

namespace {

std::int32_t count_streets_kept(const StreetFile& streets, std::int32_t first, std::int32_t end) {
    std::int32_t kept = 0;
    for (std::int32_t i = first; i < end; ++i)
        if (!decode_street_record(streets.record(static_cast<size_t>(i))).deleted()) ++kept;
    return kept;
}

}  // namespace

StreetTextCounts street_text_counts(const StreetFile& streets, const StreetFileHeader& header) {
    const std::int32_t sorted_end = std::min(header.sort_max, header.street_max);
    const std::int32_t sorted_kept = count_streets_kept(streets, 0, sorted_end);
    return StreetTextCounts{sorted_kept, sorted_kept + count_streets_kept(streets, sorted_end, header.street_max)};
}

AddressRecord address_of_street(const AddressFile* addresses, std::int32_t street) {
    const auto index = static_cast<size_t>(street);
    if (!addresses || index >= addresses->record_count()) return empty_address_record();
    return decode_address_record(addresses->record(index));
}
