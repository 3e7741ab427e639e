#include "utilities/kv-sort/key_sort.h"

#include <gtest/gtest.h>

#include <random>

#include "literal_key_file_sort.h"

namespace {

std::vector<std::int32_t> sorted_order(const std::vector<std::int16_t>& keys, long* steps) {
    std::vector<SortKey> sort_keys;
    for (size_t i = 0; i < keys.size(); ++i) sort_keys.push_back({static_cast<std::int32_t>(i), keys[i]});
    SharedCountdown progress(0, SORT_PROGRESS_STEP, nullptr);
    partition_sort_keys(sort_keys, progress);
    *steps = -progress.value();
    std::vector<std::int32_t> order;
    for (const SortKey& key : sort_keys) order.push_back(key.street);
    return order;
}

}  // namespace

// Equal keys are where the order could go astray: few distinct keys, many of each, and negative ones.
TEST(KeySort, LeavesEqualKeysInTheOrderOfTheKeyFileSort) {
    std::mt19937 random(20240229);
    for (const int size : {1, 2, 3, 7, 64, 1000, 20000, 300000}) {
        for (const int distinct : {1, 2, 3, 10, 1000, 65536}) {
            std::uniform_int_distribution<int> key(-distinct / 2, (distinct - 1) / 2);
            std::vector<std::int16_t> keys;
            for (int i = 0; i < size; ++i) keys.push_back(static_cast<std::int16_t>(key(random)));
            long literal_steps = 0, steps = 0;
            const std::vector<std::int32_t> expected = literal_sort_order(keys, &literal_steps);
            EXPECT_EQ(sorted_order(keys, &steps), expected) << size << " keys, " << distinct << " values";
            EXPECT_EQ(steps, literal_steps) << size << " keys, " << distinct << " values";
        }
    }
}

TEST(KeySort, SortsOrderedAndReversedKeysAsTheKeyFileSortDoes) {
    for (const bool descending : {false, true}) {
        std::vector<std::int16_t> keys;
        for (int i = 0; i < 30000; ++i) keys.push_back(static_cast<std::int16_t>(descending ? 30000 - i : i - 15000));
        long literal_steps = 0, steps = 0;
        EXPECT_EQ(sorted_order(keys, &steps), literal_sort_order(keys, &literal_steps));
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
    partition_sort_keys(keys, progress);
    ASSERT_FALSE(shown.empty());
    for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], 500 - 100 * static_cast<long>(k));
}
