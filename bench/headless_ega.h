// What the drawing benchmarks share: a set opened in area A on an EGA screen that nobody sees, with the
// settings of the current folder, and the best time of a few rounds of work.
#pragma once

#include <chrono>
#include <string>

#include "common/display/adapter.h"
#include "common/display/map_frame.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "platform/pc/graphics_library.h"
#include "view/view_window.h"

#include "headless_host.h"

// On the host installed, which shows the EGA screen.
[[nodiscard]] inline bool open_set_on_ega(const std::string& set_name) {
    if (graphics_set_video_mode(GRAPHICS_MODE_EGA) == 0) return false;
    adapter_code = Adapter::ega;
    set_map_aspect();
    set_map_clip_window();
    [[maybe_unused]] const SettingsFileState found = read_settings();  // the defaults serve as well
    area_descriptor(AreaNumber::A).base_name = set_name;
    return open_street_set(AreaNumber::A);
}

[[nodiscard]] inline bool open_set_on_headless_ega(const std::string& set_name) {
    static HeadlessHost host;
    install_host(host);
    return open_set_on_ega(set_name);
}

inline constexpr int BENCH_ROUNDS = 5;

// The best of BENCH_ROUNDS timings of work, each after an untimed prepare.
template <typename Prepare, typename Work> double best_seconds(Prepare prepare, Work work) {
    using Clock = std::chrono::steady_clock;
    double best = 0;
    for (int round = 0; round < BENCH_ROUNDS; ++round) {
        prepare();
        const Clock::time_point start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (round == 0 || seconds < best) best = seconds;
    }
    return best;
}
