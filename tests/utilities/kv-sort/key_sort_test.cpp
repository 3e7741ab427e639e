#include "utilities/kv-sort/key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::vector<SortKey> keys_of(const std::vector<std::int16_t>& values) {
    std::vector<SortKey> keys;
    for (size_t i = 0; i < values.size(); ++i) keys.push_back({static_cast<std::int32_t>(i), values[i]});
    return keys;
}

// The order of a stable sort by key, written the plain way.
std::vector<SortKey> stably_sorted(std::vector<SortKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return a.key < b.key; });
    return keys;
}

long counted_sort(std::vector<SortKey>& keys) {
    SharedCountdown progress(0, SORT_PROGRESS_STEP, nullptr);
    sort_keys_by_counting(keys, progress);
    return -progress.value();
}

// The keys that make a quicksort on the middle key split off one key at a time: the middle key of every range
// is the largest in it. Below them, the keys of an ordinary city.
std::vector<std::int16_t> keys_against_the_middle_pivot(int count, int arranged) {
    std::vector<int> values(static_cast<size_t>(count), -1);
    std::vector<int> slots(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) slots[static_cast<size_t>(k)] = k;
    for (int step = 0; step < arranged; ++step) {
        const int hi = count - 1 - step;
        values[static_cast<size_t>(slots[static_cast<size_t>(hi / 2)])] = 32767 - step;
        std::swap(slots[static_cast<size_t>(hi / 2)], slots[static_cast<size_t>(hi)]);
    }
    std::mt19937 random(7);
    std::vector<std::int16_t> keys;
    for (const int value : values)
        keys.push_back(static_cast<std::int16_t>(value >= 0 ? value : static_cast<int>(random() % 20000) - 10000));
    return keys;
}

}  // namespace

// Equal keys are where the order could go astray: few distinct keys, many of each, and negative ones; sizes
// on both sides of the one that shares the counting among threads.
TEST(KeySort, PutsKeysInSignedOrderAndEqualKeysInTheirOrder) {
    std::mt19937 random(20240229);
    for (const int size : {1, 2, 3, 7, 64, 1000, 300000, 1000003}) {
        for (const int distinct : {1, 2, 3, 10, 1000, 65536}) {
            std::uniform_int_distribution<int> key(-distinct / 2, (distinct - 1) / 2);
            std::vector<std::int16_t> values;
            for (int i = 0; i < size; ++i) values.push_back(static_cast<std::int16_t>(key(random)));
            std::vector<SortKey> keys = keys_of(values);
            EXPECT_EQ(counted_sort(keys), size) << size << " keys, " << distinct << " values";
            EXPECT_EQ(keys, stably_sorted(keys_of(values))) << size << " keys, " << distinct << " values";
        }
    }
}

// Keys already in order, reversed, at both ends of the 16-bit range, and arranged against a middle pivot.
TEST(KeySort, SortsOrderedReversedExtremeAndCraftedKeys) {
    std::vector<std::vector<std::int16_t>> cases(4);
    for (int i = 0; i < 30000; ++i) {
        cases[0].push_back(static_cast<std::int16_t>(i - 15000));
        cases[1].push_back(static_cast<std::int16_t>(15000 - i));
        cases[2].push_back(static_cast<std::int16_t>(i % 2 == 0 ? -32768 : 32767));
    }
    cases[3] = keys_against_the_middle_pivot(600000, 30000);
    for (size_t c = 0; c < cases.size(); ++c) {
        std::vector<SortKey> keys = keys_of(cases[c]);
        (void)counted_sort(keys);
        EXPECT_EQ(keys, stably_sorted(keys_of(cases[c]))) << "case " << c;
    }
}

TEST(KeySort, ShowsItsCountAtEachMultipleOfTheStep) {
    EXPECT_EQ(initial_sort_progress(0), 0);
    EXPECT_EQ(initial_sort_progress(1), 0);
    EXPECT_EQ(initial_sort_progress(250), 599);  // 250 x 2.39794
    std::vector<SortKey> keys;
    for (std::int32_t i = 0; i < 250; ++i) keys.push_back({i, static_cast<std::int16_t>((i * 37) % 11)});
    std::vector<long> shown;
    SharedCountdown progress(599, SORT_PROGRESS_STEP, [&](long count) { shown.push_back(count); });
    sort_keys_by_counting(keys, progress);
    EXPECT_EQ(shown, (std::vector<long>{500, 400}));
}
