#include "utilities/common/parallel_work.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

// The helper threads, started as the first passes want them and kept for the later ones: starting threads
// for every pass would cost more than a short pass. Each helper joins every pass that is on when it wakes.
struct HelperPool {
    std::mutex mutex;
    std::condition_variable pass_ready;
    std::condition_variable pass_done;
    SharedTasks* tasks = nullptr;  // the pass that helpers may join; nothing between passes
    std::uint64_t pass = 0;        // counts the passes, so that a helper joins each once
    size_t joined = 0;             // helpers working on the pass
    size_t started = 0;
    bool running = false;          // from the start of a pass to its end
};

// Never destroyed: its helpers still wait in it while the program ends.
HelperPool& helper_pool() {
    static HelperPool* const pool = new HelperPool;
    return *pool;
}

void* run_passes_on_helper(void* pool) {
    HelperPool& helpers = *static_cast<HelperPool*>(pool);
    std::uint64_t last_pass = 0;
    std::unique_lock<std::mutex> lock(helpers.mutex);
    for (;;) {
        helpers.pass_ready.wait(lock, [&] { return helpers.tasks && helpers.pass != last_pass; });
        last_pass = helpers.pass;
        SharedTasks& tasks = *helpers.tasks;
        ++helpers.joined;
        lock.unlock();
        run_shared_tasks(tasks);
        lock.lock();
        if (--helpers.joined == 0) helpers.pass_done.notify_all();
    }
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
    run_in_parallel_beside(count, task, {});
}

void run_in_parallel_beside(size_t count, const std::function<void(size_t task)>& task,
                            const std::function<void()>& beside) {
    SharedTasks tasks;
    tasks.count = count;
    tasks.task = &task;
    HelperPool& helpers = helper_pool();
    std::unique_lock<std::mutex> lock(helpers.mutex);
    // A pass started inside a task, or beside another pass, runs on its own thread alone.
    if (helpers.running || count < 2) {
        lock.unlock();
        if (beside) beside();
        run_shared_tasks(tasks);
        return;
    }
    const size_t wanted = std::min(count, work_thread_count()) - 1;
    while (helpers.started < wanted) {
        pthread_t helper;
        if (::pthread_create(&helper, nullptr, run_passes_on_helper, &helpers) != 0) break;
        ::pthread_detach(helper);
        ++helpers.started;
    }
    helpers.running = true;
    helpers.tasks = &tasks;
    ++helpers.pass;
    lock.unlock();
    helpers.pass_ready.notify_all();
    if (beside) beside();
    run_shared_tasks(tasks);
    lock.lock();
    // No helper joins the pass from now on; those that did finish their tasks.
    helpers.tasks = nullptr;
    helpers.pass_done.wait(lock, [&] { return helpers.joined == 0; });
    helpers.running = false;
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
