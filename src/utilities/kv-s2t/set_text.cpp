/*
 * Supplies the text writer with counts found by decoding the street records, not taken from the
 * header, and with an address for each street, even one without a record.
 */
#include "utilities/kv-s2t/set_text.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "utilities/common/parallel_work.h"

namespace {

// Counted on the cores, a chunk each.
std::int32_t count_streets_kept(const StreetFile& streets, std::int32_t first, std::int32_t end) {
    const std::vector<WorkChunk> chunks = work_chunks(static_cast<size_t>(std::max(end - first, 0)));
    // Each chunk adds only to its own slot, so the threads need no lock.
    std::vector<std::int32_t> kept(chunks.size(), 0);
    run_in_parallel(chunks.size(), [&](size_t c) {
        for (size_t i = chunks[c].begin; i < chunks[c].end; ++i)
            if (!decode_street_record(streets.record(static_cast<size_t>(first) + i)).deleted()) ++kept[c];
    });
    return std::accumulate(kept.begin(), kept.end(), std::int32_t{0});
}

}  // namespace

StreetTextCounts street_text_counts(const StreetFile& streets, const StreetFileHeader& header) {
    // With sort_max 500 and street_max 300 this gives 300, so the second range is empty and both
    // counts are equal.
    const std::int32_t sorted_end = std::min(header.sort_max, header.street_max);
    const std::int32_t sorted_kept = count_streets_kept(streets, 0, sorted_end);
    return StreetTextCounts{sorted_kept, sorted_kept + count_streets_kept(streets, sorted_end, header.street_max)};
}

AddressRecord address_of_street(const AddressFile* addresses, std::int32_t street) {
    const auto index = static_cast<size_t>(street);
    // A negative street becomes a huge index and also gets the empty address.
    if (!addresses || index >= addresses->record_count()) return empty_address_record();
    return decode_address_record(addresses->record(index));
}
