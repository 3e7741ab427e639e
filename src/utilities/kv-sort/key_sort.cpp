#include "utilities/kv-sort/key_sort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr size_t KEY_VALUES = size_t{1} << 16;
// A chunk counts its keys in a table of every key value, so a chunk is given many more keys than that.
constexpr size_t SMALLEST_COUNTED_CHUNK = 4 * KEY_VALUES;

size_t value_index(std::int16_t key) {
    return static_cast<size_t>(static_cast<int>(key) - std::numeric_limits<std::int16_t>::min());
}

std::vector<WorkChunk> counting_chunks(size_t keys) {
    const size_t chunks = std::clamp<size_t>(keys / SMALLEST_COUNTED_CHUNK, 1, MAX_WORK_THREADS);
    std::vector<WorkChunk> cut;
    for (size_t c = 0; c < chunks; ++c) cut.push_back({keys * c / chunks, keys * (c + 1) / chunks});
    return cut;
}

}  // namespace

long initial_sort_progress(std::int32_t street_count) {
    if (street_count <= 0) return 0;
    return static_cast<long>(street_count * std::log10(static_cast<double>(street_count)));
}

void sort_keys_by_counting(std::vector<SortKey>& keys, SharedCountdown& progress) {
    if (keys.empty()) return;
    const std::vector<WorkChunk> chunks = counting_chunks(keys.size());
    // starts[c][v]: where chunk c puts its first key of value v. Keys of one value go chunk after chunk, so
    // that equal keys keep their order.
    std::vector<std::vector<std::uint32_t>> starts(chunks.size(), std::vector<std::uint32_t>(KEY_VALUES, 0));
    run_in_parallel(chunks.size(), [&](size_t c) {
        for (size_t k = chunks[c].begin; k < chunks[c].end; ++k) ++starts[c][value_index(keys[k].key)];
    });
    std::uint32_t next = 0;
    for (size_t v = 0; v < KEY_VALUES; ++v) {
        for (std::vector<std::uint32_t>& chunk_starts : starts) {
            const std::uint32_t count = chunk_starts[v];
            chunk_starts[v] = next;
            next += count;
        }
    }
    std::vector<SortKey> sorted(keys.size());
    run_in_parallel(chunks.size(), [&](size_t c) {
        std::vector<std::uint32_t>& at = starts[c];
        for (size_t k = chunks[c].begin; k < chunks[c].end; ++k) sorted[at[value_index(keys[k].key)]++] = keys[k];
        progress.count_down(static_cast<long>(chunks[c].end - chunks[c].begin));
    });
    keys.swap(sorted);
}
