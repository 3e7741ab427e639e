#include "utilities/kv-sort/key_sort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

struct KeyRange {
    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = 0;
    [[nodiscard]] std::ptrdiff_t size() const { return hi - lo + 1; }
    [[nodiscard]] bool unsorted() const { return lo < hi; }
};

// The ranges are shared out once there are this many, or once none is larger than the smallest worth sharing.
constexpr size_t SHARED_RANGE_COUNT = 64;
constexpr std::ptrdiff_t SMALLEST_SHARED_RANGE = 32768;

// Counts the exchange steps of one thread and hands them to the shared count in batches, the last when it goes.
class StepTally {
public:
    explicit StepTally(SharedCountdown& progress) : progress_(progress) {}
    StepTally(const StepTally&) = delete;
    StepTally& operator=(const StepTally&) = delete;
    ~StepTally() { hand_over(); }

    void count_step() {
        if (++steps_ == BATCH) hand_over();
    }

private:
    static constexpr long BATCH = 4096;
    void hand_over() {
        if (steps_ > 0) progress_.count_down(steps_);
        steps_ = 0;
    }
    SharedCountdown& progress_;
    long steps_ = 0;
};

// Partitions keys[lo..hi] and gives the ranges still to sort: lo..j and i..hi, where i and j ended.
std::pair<KeyRange, KeyRange> partition_key_range(std::span<SortKey> keys, KeyRange range, StepTally& tally) {
    const auto at = [&](std::ptrdiff_t index) -> SortKey& { return keys[static_cast<size_t>(index)]; };
    const std::int16_t pivot = at((range.lo + range.hi) / 2).key;
    std::ptrdiff_t i = range.lo;
    std::ptrdiff_t j = range.hi;
    do {
        while (at(i).key < pivot && i < range.hi) ++i;
        while (at(j).key > pivot && j > range.lo) --j;
        tally.count_step();
        if (i <= j) {
            std::swap(at(i), at(j));
            ++i;
            --j;
        }
    } while (j >= i);
    return {KeyRange{range.lo, j}, KeyRange{i, range.hi}};
}

// Sorts one range to the end, taking the smaller of each pair of ranges next, so that the stack stays
// within log2 of the range's size.
void sort_key_range(std::span<SortKey> keys, KeyRange range, StepTally& tally) {
    std::vector<KeyRange> pending{range};
    while (!pending.empty()) {
        const KeyRange next = pending.back();
        pending.pop_back();
        const auto [lower, upper] = partition_key_range(keys, next, tally);
        const bool lower_is_larger = lower.size() >= upper.size();
        for (const KeyRange part : {lower_is_larger ? lower : upper, lower_is_larger ? upper : lower})
            if (part.unsorted()) pending.push_back(part);
    }
}

// Partitions the largest range on this thread until the ranges can be shared out; gives them largest first.
std::vector<KeyRange> split_for_sharing(std::span<SortKey> keys, SharedCountdown& progress) {
    const auto smaller = [](KeyRange a, KeyRange b) { return a.size() < b.size(); };
    std::vector<KeyRange> ranges{KeyRange{0, static_cast<std::ptrdiff_t>(keys.size()) - 1}};
    StepTally tally(progress);
    while (!ranges.empty() && ranges.size() < SHARED_RANGE_COUNT) {
        const auto largest = std::max_element(ranges.begin(), ranges.end(), smaller);
        if (largest->size() < SMALLEST_SHARED_RANGE) break;
        const KeyRange range = *largest;
        ranges.erase(largest);
        const auto [lower, upper] = partition_key_range(keys, range, tally);
        for (const KeyRange part : {lower, upper})
            if (part.unsorted()) ranges.push_back(part);
    }
    std::sort(ranges.begin(), ranges.end(), [&](KeyRange a, KeyRange b) { return smaller(b, a); });
    return ranges;
}

}  // namespace

long initial_sort_progress(std::int32_t street_count) {
    if (street_count <= 0) return 0;
    return static_cast<long>(street_count * std::log10(static_cast<double>(street_count)));
}

std::vector<SortKey> street_sort_keys(const StreetFile& streets, std::int32_t street_count) {
    std::vector<SortKey> keys(static_cast<size_t>(street_count));
    for (std::int32_t i = 0; i < street_count; ++i) {
        const StreetRecord street = decode_street_record(streets.record(static_cast<size_t>(i)));
        keys[static_cast<size_t>(i)] = SortKey{i, static_cast<std::int16_t>(street.min_y())};
    }
    return keys;
}

void partition_sort_keys(std::span<SortKey> keys, SharedCountdown& progress) {
    if (keys.empty()) return;
    const std::vector<KeyRange> ranges = split_for_sharing(keys, progress);
    run_in_parallel(ranges.size(), [&](size_t r) {
        StepTally tally(progress);
        sort_key_range(keys, ranges[r], tally);
    });
}
