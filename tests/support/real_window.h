// A program in a real window, as a person uses it: a virtual X display of its own (Xvfb), keys typed with
// xdotool, screenshots taken with ImageMagick, and the program's standard output read line by line. For the
// tests that a scripted machine cannot stand in for: the window itself, and what the program costs in it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// True when the command is on the PATH; tests that need Xvfb or xdotool are skipped without them.
[[nodiscard]] bool program_on_path(const std::string& name);

// Runs a shell command; its exit status.
int run_command(const std::string& command);

// A child process whose output (standard output, or the descriptor given) is read line by line; standard error
// goes to /dev/null unless it is the one read. It runs in the folder given, or in the test's own. It is killed
// when it has not ended by the time the object goes.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 int output_fd = 1, const std::filesystem::path& folder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output, or nothing when none comes within the time.
    [[nodiscard]] std::optional<std::string> read_line(std::chrono::milliseconds patience = std::chrono::seconds(10));
    // What is left of the output once the child closes it, or once the time is up.
    [[nodiscard]] std::string read_to_end(std::chrono::milliseconds patience = std::chrono::seconds(10));
    // The exit status, or -1 when the child does not end within the time.
    [[nodiscard]] int wait_for_exit(std::chrono::milliseconds patience = std::chrono::seconds(10));
    void signal(int number) const;
    [[nodiscard]] pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool ended_ = false;
    std::string buffer_;
};

// An X display of its own, 1280 x 1024, for one test: a free number is picked by the server.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False when the server did not start.
    [[nodiscard]] bool started() const { return !name_.empty(); }
    // ":n", for DISPLAY.
    [[nodiscard]] const std::string& name() const { return name_; }
    // The shell command run with DISPLAY set to this display.
    [[nodiscard]] std::string on_display(const std::string& command) const;
    // Waits for the window titled KARTOVA and gives it the focus; false when none comes.
    [[nodiscard]] bool focus_program_window() const;
    // The whole display as a PNG; false when the screenshot failed.
    [[nodiscard]] bool screenshot(const std::filesystem::path& png) const;

private:
    ChildProcess server_;
    std::string name_;
};

// The processor time that the process and all its threads have used so far, user and system, in seconds (counted
// in the clock ticks of /proc, a hundredth of a second here); nothing when it cannot be read.
[[nodiscard]] std::optional<double> process_cpu_seconds(pid_t pid);
// Waits until the process (with its children) has used no processor time for a few tenths of a second, as a program does once it
// waits for the user; false when that does not come within the time. Keys typed before it could arrive while
// the window is still taking the focus, and a key down at that moment is taken for one held at Alt-Tab.
[[nodiscard]] bool wait_until_idle(pid_t pid, std::chrono::milliseconds patience = std::chrono::seconds(20));
