// The output set of KV-SORT, made from the input set and its sorted keys a block at a time: first the sorted
// part (every street that is not deleted and spans less than SORTED_SPAN_LIMIT in y, in key order), then the
// unsorted tail (the other streets that are not deleted, in file order). Deleted streets are dropped. Each
// street's address record follows it, cleaned of white space.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/kv-sort/key_sort.h"
#include "utilities/common/parallel_work.h"

// Where a street of the input goes.
enum class StreetPart : std::uint8_t { Sorted, Unsorted, Dropped };

// The input set, prepared: its streets, where each goes, and (unless the address files are left out) their
// addresses as the file holds them, each cleaned as it is written.
struct SortInput {
    StreetFile streets;
    std::int32_t street_count = 0;
    std::vector<StreetPart> parts;  // per street
    std::optional<AddressFile> addresses;  // a street beyond its end has the empty address
};

// Dropped when deleted, else sorted when it spans less than SORTED_SPAN_LIMIT in y; found on the cores while
// this thread does `beside`.
[[nodiscard]] std::vector<StreetPart> street_parts(const StreetFile& streets, std::int32_t street_count,
                                                   const std::function<void()>& beside);

// The address of a street as the output holds it: each text cut to its field, white space removed and "."
// put into a text that is then empty.
[[nodiscard]] AddressRecord cleaned_address_record(AddressRecord record);

// What the output files hold besides the records that the passes give out.
struct SortOutput {
    HeaderBytes streets_header{};
    HeaderBytes addresses_header{};  // all of the .kv2 when the input's address file is left out
    std::vector<std::int32_t> unsorted_tail;  // the input streets of the unsorted tail, in file order
    std::int32_t sorted_total = 0;
    std::int32_t unsorted_total = 0;
    std::int32_t deleted_total = 0;
};

// The output's headers (those of the input, with the street counts of the output; without the input's
// address file, that of a new set, in which every street has the empty address), its tail and its totals.
[[nodiscard]] SortOutput start_sort_output(const SortInput& input);

// The records still to go of a pass, counted down before each record: it starts one above the record count.
[[nodiscard]] long pass_countdown_start(size_t records);

// The keys of the streets that go into the sorted part, in file order.
[[nodiscard]] std::vector<SortKey> sorted_part_keys(const SortInput& input);

// Bytes of the output that are ready, in each file's order, given while the cores make the ones after them.
using OutputReady = std::function<void(SetFile file, std::span<const std::uint8_t> bytes)>;

// The .kv1, header and records: the sorted part, the streets of the keys in the keys' order, then the
// unsorted tail in file order. The count goes down by the street count of the input, as a pass over a key for
// every street would bring it down.
void write_streets(const SortInput& input, std::span<const SortKey> keys, const SortOutput& output,
                   SharedCountdown& keys_to_go, const OutputReady& ready);
// The header and the sorted part of the .kv2 (only the header when the input's address file is left out),
// each address cleaned of white space.
void write_sorted_addresses(const SortInput& input, std::span<const SortKey> keys, const SortOutput& output,
                            const OutputReady& ready);
// The unsorted tail of the .kv2, in file order; the count goes down by the street count of the input.
void write_unsorted_addresses(const SortInput& input, const SortOutput& output, SharedCountdown& streets_to_go,
                              const OutputReady& ready);
