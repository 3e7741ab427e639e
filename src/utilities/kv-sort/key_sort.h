// The sort of KV-SORT: the streets' keys put in ascending order by the partitioning quicksort whose exchanges
// decide where streets with equal keys end. Its order is part of the output, so it is kept exactly; only the
// recursion is replaced by stacks of ranges, so that no input can exhaust the program's stack, and the ranges
// are shared among the cores, which cannot change the order: two ranges never overlap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/kv-sort/parallel_work.h"

// A street of the input .kv1 and its smaller y.
struct SortKey {
    std::int32_t street = 0;
    std::int16_t key = 0;
    bool operator==(const SortKey&) const = default;
};

// The sort's running count, which only shows that it is running: it starts at street count x log10(street
// count), truncated, goes down by one at every exchange step, and is shown at each multiple of this.
inline constexpr long SORT_PROGRESS_STEP = 100;
[[nodiscard]] long initial_sort_progress(std::int32_t street_count);

// One key for each of the first `street_count` streets, deleted ones included, in file order.
[[nodiscard]] std::vector<SortKey> street_sort_keys(const StreetFile& streets, std::int32_t street_count);

// Sorts the keys, comparing them as signed 16-bit numbers, and counts its exchange steps down on `progress`.
// Each range is partitioned around the key in its middle ((lo + hi) / 2): i runs up over keys below the
// pivot and j down over keys above it, each held within the range, the two are exchanged while i <= j, and
// the ranges lo..j and i..hi are then sorted in turn.
void partition_sort_keys(std::span<SortKey> keys, SharedCountdown& progress);
