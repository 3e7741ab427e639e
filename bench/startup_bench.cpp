// Times KARTOVA's start-up with a set named on the command line, up to the first drawn Main Map: the run goes
// through run_kartova, and the first wait for input (the command loop's, once the map stands and has been
// presented) notes the time and is answered with a request to quit.
//
// Usage: startup-bench [--window] SET.KV1 [more arguments of KARTOVA]. Without --window the host is headless
// and pauses pass at once on its clock; with it the run is KARTOVA's own in its real window, on the display of
// DISPLAY, so that the process timed from its start to its end is the first map of the real program. Run it in
// a scratch folder: like KARTOVA, it reads and writes kartova.set there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "platform/pc/quit_requests.h"
#include "platform/sdl/window_host.h"
#include "shell/command_line.h"
#include "shell/kartova_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows every screen and presents nothing; a pause ends at once by moving the host's clock to its deadline.
class StartUpHost final : public Host {
public:
    explicit StartUpHost(Clock::time_point start) : start_(start) {}

    bool show_screen(VideoMode) override { return true; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override {
        if (purpose == WaitPurpose::time) {
            if (deadline) skipped_ += std::max<HostMilliseconds>(0, *deadline - now());
            return;
        }
        if (!first_input_wait_) first_input_wait_ = Clock::now();
        request_quit();
    }
    void poll() override {}
    HostMilliseconds now() override {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
        return elapsed.count() + skipped_;
    }

    [[nodiscard]] std::optional<Clock::time_point> first_input_wait() const { return first_input_wait_; }

private:
    Clock::time_point start_;
    HostMilliseconds skipped_ = 0;
    std::optional<Clock::time_point> first_input_wait_;
};

// The window, but its first wait for input asks to quit.
class FirstMapInWindow final : public Host {
public:
    explicit FirstMapInWindow(Host& window) : window_(window) {}

    bool show_screen(VideoMode mode) override { return window_.show_screen(mode); }
    void hide_screen() override { window_.hide_screen(); }
    void present(const ScreenImage& screen) override { window_.present(screen); }
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override {
        if (purpose == WaitPurpose::time || first_input_wait_) {
            window_.wait(purpose, deadline);
            return;
        }
        first_input_wait_ = Clock::now();
        request_quit();
    }
    void poll() override { window_.poll(); }
    HostMilliseconds now() override { return window_.now(); }

    [[nodiscard]] std::optional<Clock::time_point> first_input_wait() const { return first_input_wait_; }

private:
    Host& window_;
    std::optional<Clock::time_point> first_input_wait_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool in_window = !arguments.empty() && arguments.front() == "--window";
    if (in_window) arguments.erase(arguments.begin());
    // Without a data file named, the title screen would wait for a key before any map.
    if (!args_name_data_files(arguments)) {
        std::fprintf(stderr, "usage: startup-bench [--window] SET.KV1 [arguments]\n");
        return 2;
    }
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> drawn;
    int status = 0;
    if (in_window) {
        install_window_host();
        FirstMapInWindow host(current_host());
        install_host(host);
        status = run_kartova(arguments);
        drawn = host.first_input_wait();
    } else {
        StartUpHost host(start);
        install_host(host);
        status = run_kartova(arguments);
        drawn = host.first_input_wait();
    }
    if (!drawn) {
        std::fprintf(stderr, "startup-bench: KARTOVA ended (status %d) without waiting for a key\n", status);
        return 1;
    }
    std::printf("start-up to the first drawn Main Map%s (%s): %.3f s\n", in_window ? " in the window" : "",
                arguments.front().c_str(), std::chrono::duration<double>(*drawn - start).count());
    return 0;
}
