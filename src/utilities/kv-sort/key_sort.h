// The sort of KV-SORT: the keys of the streets of the sorted part put in ascending order by counting. Its time
// is linear in the streets whatever their keys are, and streets with equal keys keep their file order, so that
// the output is the same on every run and on every machine, however the work is shared among the cores.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "utilities/common/parallel_work.h"

// A street of the input .kv1 and its smaller y.
struct SortKey {
    std::int32_t street = 0;
    std::int16_t key = 0;
    bool operator==(const SortKey&) const = default;
};

// The sort's running count, which only shows that it is running: it starts at street count x log10(street
// count), truncated, goes down by one for every key put in place, and is shown at each multiple of this.
inline constexpr long SORT_PROGRESS_STEP = 100;
[[nodiscard]] long initial_sort_progress(std::int32_t street_count);

// Sorts the keys, comparing them as signed 16-bit numbers; equal keys stay in the order they were given in.
// Counts down on `progress` once for every key.
void sort_keys_by_counting(std::vector<SortKey>& keys, SharedCountdown& progress);
