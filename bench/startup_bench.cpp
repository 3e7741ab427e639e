// Times KARTOVA's start-up with a set named on the command line, up to the first drawn Main Map: the run goes
// through run_kartova on a headless host, which notes the time at the first wait for input (the command loop's,
// once the map stands) and answers it with a request to quit. Pauses pass at once on the host's clock.
//
// Usage: startup-bench SET.KV1 [more arguments of KARTOVA]. Run it in a scratch folder: like KARTOVA, it reads
// and writes kartova.set there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "platform/pc/quit_requests.h"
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Without a data file named, the title screen would wait for a key before any map.
    if (!args_name_data_files(arguments)) {
        std::fprintf(stderr, "usage: startup-bench SET.KV1 [arguments]\n");
        return 2;
    }
    const Clock::time_point start = Clock::now();
    StartUpHost host(start);
    install_host(host);
    const int status = run_kartova(arguments);
    const std::optional<Clock::time_point> drawn = host.first_input_wait();
    if (!drawn) {
        std::fprintf(stderr, "startup-bench: KARTOVA ended (status %d) without waiting for a key\n", status);
        return 1;
    }
    std::printf("start-up to the first drawn Main Map (%s): %.3f s\n", argv[1],
                std::chrono::duration<double>(*drawn - start).count());
    return 0;
}
