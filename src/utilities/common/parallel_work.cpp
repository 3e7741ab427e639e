#include "utilities/common/parallel_work.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace {

struct SharedTasks {
    size_t count = 0;
    const std::function<void(size_t)>* task = nullptr;
    std::atomic<size_t> next{0};
};

void run_shared_tasks(SharedTasks& tasks) {
    for (size_t task = tasks.next++; task < tasks.count; task = tasks.next++) (*tasks.task)(task);
}

void* run_shared_tasks_on_helper(void* tasks) {
    run_shared_tasks(*static_cast<SharedTasks*>(tasks));
    return nullptr;
}

// Asked once: the host answers from a file, and a pass asks for every block it shares out.
size_t work_thread_count() {
    static const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MAX_WORK_THREADS);
    return count;
}

// The largest multiple of the step that is not above the value.
long multiple_at_or_below(long value, long step) {
    const long remainder = value % step;
    return value - (remainder < 0 ? remainder + step : remainder);
}

}  // namespace

void run_in_parallel(size_t count, const std::function<void(size_t task)>& task) {
    SharedTasks tasks;
    tasks.count = count;
    tasks.task = &task;
    const size_t helpers = std::min(count, work_thread_count()) - (count > 0 ? 1 : 0);
    std::vector<pthread_t> started;
    for (size_t i = 0; i < helpers; ++i) {
        pthread_t helper;
        if (::pthread_create(&helper, nullptr, run_shared_tasks_on_helper, &tasks) != 0) break;
        started.push_back(helper);
    }
    run_shared_tasks(tasks);
    for (const pthread_t helper : started) ::pthread_join(helper, nullptr);
}

std::vector<WorkChunk> work_chunks(size_t items) {
    constexpr size_t CHUNKS_PER_THREAD = 8;  // so that a slow chunk holds up no thread for long
    const size_t wanted = work_thread_count() * CHUNKS_PER_THREAD;
    const size_t size = std::max(MIN_CHUNK_ITEMS, (items + wanted - 1) / wanted);
    std::vector<WorkChunk> chunks;
    for (size_t begin = 0; begin < items; begin += size) chunks.push_back({begin, std::min(items, begin + size)});
    return chunks;
}

SharedCountdown::SharedCountdown(long start, long step, std::function<void(long value)> show)
    : value_(start), step_(step), show_(std::move(show)) {}

void SharedCountdown::count_down(long amount) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const long from = value_;
    value_ -= amount;
    if (!show_) return;
    for (long shown = multiple_at_or_below(from - 1, step_); shown >= value_; shown -= step_) show_(shown);
}

long SharedCountdown::value() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return value_;
}
