/*
 * Counts requests to quit and remembers how many were reported. A signal handler adds to the
 * atomic count and writes a byte to a pipe, whose read end a waiting host can watch.
 */
#include "platform/pc/quit_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> request_count{0};
int requests_reported = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

int wake_pipe_read = -1;
int wake_pipe_write = -1;

void on_quit_signal(int) {
    // The write below may change errno under the code that was interrupted.
    const int saved_errno = errno;
    request_quit();
    if (wake_pipe_write >= 0) {
        const char byte = 'q';
        [[maybe_unused]] const ssize_t ignored = ::write(wake_pipe_write, &byte, 1);
    }
    errno = saved_errno;
}

}  // namespace

void request_quit() { request_count.fetch_add(1, std::memory_order_relaxed); }

int quit_request_count() { return request_count.load(std::memory_order_relaxed); }

bool quit_requested() { return quit_request_count() > 0; }

bool take_unreported_quit_request() {
    const int requests = quit_request_count();
    if (requests <= requests_reported) return false;
    // Catches up in one step: several requests since the last call give true once.
    requests_reported = requests;
    return true;
}

void forget_quit_requests() {
    request_count.store(0, std::memory_order_relaxed);
    requests_reported = 0;
}

void install_quit_signal_handlers() {
    if (wake_pipe_read < 0) {
        int ends[2];
        // Non-blocking on both ends: a full pipe cannot hang the handler, and draining ends when
        // the pipe is empty. It is created before the handlers that use it are installed.
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
            wake_pipe_read = ends[0];
            wake_pipe_write = ends[1];
        }
    }
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal_number, &action, nullptr);
}

int quit_signal_fd() { return wake_pipe_read; }

void drain_quit_signal_fd() {
    if (wake_pipe_read < 0) return;
    std::array<char, 64> bytes{};
    while (::read(wake_pipe_read, bytes.data(), bytes.size()) > 0) {
    }
}
