// Any bytes taken as the streets of a set for the two passes of the utilities whose work depends on where
// the streets lie: KV-SORT's key sort, held to a plain stable sort, and KV-NODE's pair loop, held to the
// loop over every pair. The crafted inputs that once made them slow (keys against the middle pivot,
// identical segments, parallel and long diagonals) are in the corpus.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "every_pair_pass.h"
#include "mapdata/format/street_files.h"
#include "utilities/kv-node/address_image.h"
#include "utilities/kv-node/node_pass.h"
#include "utilities/kv-sort/key_sort.h"

namespace {

// The reference loop is quadratic in the streets and the pieces they are cut into: some tens of streets meet
// every case of the pair test and keep a run short.
constexpr size_t MOST_NODE_STREETS = 32;
constexpr size_t STREET_BYTES = 8;  // xa, ya, xb, yb

std::int16_t int16_at(const std::uint8_t* data) { return static_cast<std::int16_t>(data[0] | data[1] << 8); }

void check_key_sort(const std::uint8_t* data, size_t size) {
    std::vector<SortKey> keys;
    for (size_t at = 0; at + 2 <= size; at += 2)
        keys.push_back({static_cast<std::int32_t>(keys.size()), int16_at(data + at)});
    std::vector<SortKey> expected = keys;
    std::stable_sort(expected.begin(), expected.end(), [](const SortKey& a, const SortKey& b) { return a.key < b.key; });
    SharedCountdown progress(0, SORT_PROGRESS_STEP, nullptr);
    sort_keys_by_counting(keys, progress);
    if (keys != expected || progress.value() != -static_cast<long>(keys.size())) std::abort();
}

void check_node_pass(const std::uint8_t* data, size_t size) {
    std::vector<StreetRecord> streets;
    for (size_t at = 0; at + STREET_BYTES <= size && streets.size() < MOST_NODE_STREETS; at += STREET_BYTES)
        streets.push_back({int16_at(data + at), int16_at(data + at + 2), int16_at(data + at + 4),
                           int16_at(data + at + 6), static_cast<std::int32_t>(streets.size() % 7),
                           static_cast<std::uint16_t>(0x0303 | (streets.size() % 3) << 10)});
    StreetFile kv1;
    AddressFile kv2;
    for (size_t k = 0; k < streets.size(); ++k) {
        encode_street_record(streets[k], kv1.append());
        AddressRecord address = empty_address_record();
        address.left_a = static_cast<std::int32_t>(100 + 2 * k);
        address.left_b = static_cast<std::int32_t>(198 + 2 * k);
        encode_address_record(address, kv2.append());
    }
    StreetFileHeader header = new_street_file_header();
    header.street_max = static_cast<std::int32_t>(streets.size());
    kv1.set_header(encode_street_file_header(header));
    FileBytes expected_kv1 = kv1.bytes();
    FileBytes expected_kv2 = kv2.bytes();
    every_pair_node_pass(expected_kv1, expected_kv2);

    AddressImage addresses(kv2.bytes());
    if (create_street_nodes(streets, addresses, [](long) {}) != NodeOutcome::Done) std::abort();
    StreetFile cut = *StreetFile::from_bytes(expected_kv1);
    if (cut.record_count() != streets.size()) std::abort();
    for (size_t k = 0; k < streets.size(); ++k)
        if (decode_street_record(cut.record(k)) != streets[k]) std::abort();
    if (addresses.bytes() != expected_kv2) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    check_key_sort(data, size);
    check_node_pass(data, size);
    return 0;
}
