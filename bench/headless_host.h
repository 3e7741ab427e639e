// A host for the benchmarks: it shows every screen, presents nothing and never waits, so that only the
// drawing is timed.
#pragma once

#include <optional>

#include "platform/pc/host.h"

class HeadlessHost final : public Host {
public:
    bool show_screen(VideoMode) override { return true; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose, std::optional<HostMilliseconds>) override {}
    void poll() override {}
    HostMilliseconds now() override { return 0; }
};
