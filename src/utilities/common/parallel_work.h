// Work shared among the processor's cores, for the passes of the utilities over a whole set or text, and the
// countdown that the sharing threads keep together. What a pass writes never depends on how its work was
// shared: each task writes only its own records.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// Runs task(0) to task(count - 1), each once, on this thread and on helper threads (as many as the machine
// has cores, at most MAX_WORK_THREADS in all); returns when all have run. The helpers are started once and
// wait between passes. Where no helper thread can be started, or a task starts a pass of its own, this
// thread runs them all.
inline constexpr size_t MAX_WORK_THREADS = 16;
void run_in_parallel(size_t count, const std::function<void(size_t task)>& task);

// The same, while this thread first does `beside` (work that must stay on it, such as the writing of what
// an earlier pass made) and then joins the helpers on the tasks that are left.
void run_in_parallel_beside(size_t count, const std::function<void(size_t task)>& task,
                            const std::function<void()>& beside);

// A run of items [begin, end) that one task works on.
struct WorkChunk {
    size_t begin = 0;
    size_t end = 0;
};

// The items cut into chunks of at least MIN_CHUNK_ITEMS (fewer items give one chunk, none give none), enough
// of them to keep every thread busy.
inline constexpr size_t MIN_CHUNK_ITEMS = 16384;
[[nodiscard]] std::vector<WorkChunk> work_chunks(size_t items);

// A count that several threads bring down together. Every multiple of `step` that it reaches is shown once,
// in descending order, as a single thread counting one by one would have shown it.
class SharedCountdown {
public:
    // `show` may be empty.
    SharedCountdown(long start, long step, std::function<void(long value)> show);
    SharedCountdown(const SharedCountdown&) = delete;
    SharedCountdown& operator=(const SharedCountdown&) = delete;

    void count_down(long amount);
    [[nodiscard]] long value() const;

private:
    mutable std::mutex mutex_;
    long value_;
    long step_;
    std::function<void(long)> show_;
};
