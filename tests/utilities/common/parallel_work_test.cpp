#include "utilities/common/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

TEST(ParallelWork, RunsEveryTaskOnce) {
    for (const size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
        std::vector<std::atomic<int>> runs(count);
        run_in_parallel(count, [&](size_t task) { ++runs[task]; });
        for (size_t task = 0; task < count; ++task) EXPECT_EQ(runs[task], 1) << count << " tasks";
    }
}

// The work beside a pass runs once on the calling thread; passes follow each other on the same helpers, and
// a pass that a task starts runs too.
TEST(ParallelWork, RunsTheWorkBesideOnThisThreadAndPassesStartedInsideTasks) {
    const std::thread::id caller = std::this_thread::get_id();
    for (int pass = 0; pass < 50; ++pass) {
        std::vector<std::atomic<int>> runs(40);
        int beside = 0;
        run_in_parallel_beside(
            runs.size(), [&](size_t task) { ++runs[task]; },
            [&] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                ++beside;
            });
        EXPECT_EQ(beside, 1);
        for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1) << "pass " << pass;
    }
    std::atomic<int> inner{0};
    run_in_parallel(8, [&](size_t) { run_in_parallel(5, [&](size_t) { ++inner; }); });
    EXPECT_EQ(inner, 40);
}

TEST(ParallelWork, CutsItemsIntoChunksThatCoverThemOnce) {
    for (const size_t items : {size_t{0}, size_t{1}, MIN_CHUNK_ITEMS + 1, size_t{1000003}}) {
        size_t next = 0;
        for (const WorkChunk& chunk : work_chunks(items)) {
            EXPECT_EQ(chunk.begin, next);
            EXPECT_GT(chunk.end, chunk.begin);
            next = chunk.end;
        }
        EXPECT_EQ(next, items);
    }
}

// However the threads take from it, the count shows what one thread counting one by one would show.
TEST(ParallelWork, ShowsEachMultipleOnceAndInOrderWhoeverCountsDown) {
    std::vector<long> shown;
    SharedCountdown countdown(12345, 100, [&](long value) { shown.push_back(value); });
    run_in_parallel(500, [&](size_t task) { countdown.count_down(static_cast<long>(task % 7) * 13 + 1); });
    long taken = 0;
    for (size_t task = 0; task < 500; ++task) taken += static_cast<long>(task % 7) * 13 + 1;
    EXPECT_EQ(countdown.value(), 12345 - taken);

    std::vector<long> expected;
    for (long value = 12344; value >= 12345 - taken; --value)
        if (value % 100 == 0) expected.push_back(value);
    EXPECT_EQ(shown, expected);
}
