/*
 * Starts child processes, reads their output through a pipe under a time limit, and drives a
 * virtual display with shell commands. The display's server is itself such a child: the first line
 * it prints becomes the display name, which is then put in front of each xdotool or import
 * command. Idleness is judged separately, by sampling processor time from /proc until it stops
 * growing.
 */
#include "support/real_window.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

bool program_on_path(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

int run_command(const std::string& command) { return std::system(command.c_str()); }

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           int output_fd, const std::filesystem::path& folder) {
    int ends[2];
    // Close-on-exec drops both pipe ends at exec, while the dup2 copy lacks the flag and survives.
    // A child started later therefore cannot hold this pipe open and delay its end of file. If the
    // pipe fails, pid_ and output_ stay -1.
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(ends[1], output_fd);
        const int null = ::open("/dev/null", O_WRONLY);
        // When descriptor 2 is the one being read, it already leads to the pipe and must not be
        // redirected.
        if (output_fd != 2) ::dup2(null, 2);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        // putenv keeps the pointer instead of copying; the strings live on in the child's memory
        // until exec.
        for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    // A child already reaped is left alone, since its number may belong to another process by now.
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
}

// Serves the buffer before reading, because one read may bring several lines: after "12\nab" it
// returns "12" and keeps "ab" for the next call.
std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds patience) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // Worked out anew each round, so patience limits the whole call and not each read.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
        if (left.count() <= 0 || output_ < 0) return std::nullopt;
        pollfd readable{output_, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[256];
        const ssize_t got = ::read(output_, bytes, sizeof bytes);
        // At end of output an unfinished last line stays in the buffer, where read_to_end can
        // fetch it.
        if (got <= 0) return std::nullopt;
        buffer_.append(bytes, static_cast<std::size_t>(got));
    }
}

std::string ChildProcess::read_to_end(std::chrono::milliseconds patience) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
        if (left.count() <= 0 || output_ < 0) break;
        pollfd readable{output_, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[256];
        const ssize_t got = ::read(output_, bytes, sizeof bytes);
        if (got <= 0) break;
        buffer_.append(bytes, static_cast<std::size_t>(got));
    }
    // Includes what read_line left over, and empties the buffer; after a timeout this is only what
    // had arrived.
    return std::exchange(buffer_, {});
}

// Polls every 10 ms without blocking. Success reaps the child, so ask for the status once: a later
// call would wait out its patience and return -1.
int ChildProcess::wait_for_exit(std::chrono::milliseconds patience) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < give_up) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        ::usleep(10'000);
    }
    return -1;
}

void ChildProcess::signal(int number) const { ::kill(pid_, number); }

// Xvfb writes the number it picked to the descriptor given.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}) {
    // A line "99" becomes ":99"; with no line the name stays empty, which started() reports.
    if (const std::optional<std::string> number = server_.read_line()) name_ = ":" + *number;
}

// A shell assignment in front of a command holds for that simple command only, so a pipeline or
// list would not get it throughout.
std::string VirtualDisplay::on_display(const std::string& command) const {
    return "DISPLAY=" + name_ + " " + command;
}

// A window that is found before it is mapped cannot take the focus yet: then it is asked again.
bool VirtualDisplay::focus_program_window() const {
    const std::string focus = on_display("xdotool search --sync --name '^KARTOVA' windowfocus --sync >/dev/null 2>&1");
    for (int tries = 0; tries < 50; ++tries) {
        if (run_command(focus) == 0) return true;
        ::usleep(100'000);
    }
    return false;
}

bool VirtualDisplay::screenshot(const std::filesystem::path& png) const {
    return run_command(on_display("import -window root '" + png.string() + "'")) == 0;
}

std::optional<double> process_cpu_seconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The fields after the command name, which is in parentheses and may hold blanks: the state is field 3,
    // the user and system times fields 14 and 15.
    const std::size_t name_end = stat.rfind(')');
    // The last parenthesis is searched for because the name may contain one too, as in "7 (a) b) S
    // 1".
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(name_end + 1));
    std::string field;
    double ticks = 0;
    // Counting starts at 3 because the cut text begins with the state.
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14) ticks += std::strtod(field.c_str(), nullptr);
    // The stream has failed if the line ended before field 15.
    if (!fields) return std::nullopt;
    // With 100 ticks a second, 250 ticks give 2.5 seconds.
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

namespace {

// The processor time of the process and of its children (a program run under strace is strace's child).
std::optional<double> cpu_seconds_with_children(pid_t pid) {
    std::optional<double> total = process_cpu_seconds(pid);
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child = 0; total && children >> child;) {
        // A child may end between being listed and being read; it is then left out, whereas an
        // unreadable parent makes the whole result empty.
        const std::optional<double> used = process_cpu_seconds(child);
        if (used) *total += *used;
    }
    return total;
}

}  // namespace

bool wait_until_idle(pid_t pid, std::chrono::milliseconds patience) {
    constexpr int QUIET_ROUNDS = 3;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<double> last = cpu_seconds_with_children(pid);
    for (int quiet = 0; quiet < QUIET_ROUNDS;) {
        if (!last || std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(100'000);
        const std::optional<double> now = cpu_seconds_with_children(pid);
        // Exact comparison works because unchanged tick counts give the same sum. Any change
        // restarts the count, so three equal samples in a row, at least 0.3 seconds, are needed. A
        // process that vanishes leaves no value, and the next round returns false.
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return true;
}
