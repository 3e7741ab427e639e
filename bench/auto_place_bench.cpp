// Times KARTOVA's /AP run on a set and a place file: start-up, the placing of every place without a position,
// the place file written back and the shutdown, through run_kartova on a host that presents nothing and answers
// any wait for input with a request to quit, so that a notice cannot hold the run. Pauses pass at once.
//
// Usage: auto-place-bench SET.KV1 PLACES.PL. Run it in a scratch folder on a copy of the place file: the run
// writes the file back, and kartova.set and kartova.txt beside it.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "mapdata/place_table.h"
#include "platform/pc/host.h"
#include "platform/pc/quit_requests.h"
#include "shell/kartova_program.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoWaitHost final : public Host {
public:
    bool show_screen(VideoMode) override { return true; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override {
        if (purpose == WaitPurpose::time) {
            if (deadline && *deadline > clock_) clock_ = *deadline;
            return;
        }
        ++input_waits_;
        request_quit();
    }
    void poll() override {}
    HostMilliseconds now() override { return clock_; }

    [[nodiscard]] int input_waits() const { return input_waits_; }

private:
    HostMilliseconds clock_ = 0;
    int input_waits_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: auto-place-bench SET.KV1 PLACES.PL\n");
        return 2;
    }
    const std::vector<std::string> arguments = {argv[1], argv[2], "/AP"};
    NoWaitHost host;
    install_host(host);
    const Clock::time_point start = Clock::now();
    const int status = run_kartova(arguments);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    int located = 0;
    for (const PlaceRecord& place : places_in_use()) located += place.x >= 1 && place.y >= 1;
    if (status != 0 || host.input_waits() != 0) {
        std::fprintf(stderr, "auto-place-bench: status %d after %d waits for input\n", status, host.input_waits());
        return 1;
    }
    std::printf("/AP of %d places (%d with a position after it) on %s: %.3f s\n", place_count, located, argv[1],
                seconds);
    return 0;
}
