#include "platform/pc/host.h"

#include <chrono>
#include <thread>

#include "platform/pc/child_shell.h"
#include "platform/pc/quit_requests.h"

namespace {

// Before the program installs a host: nothing can be shown, and nothing will ever be typed, so a wait for input
// asks the program to end rather than wait for ever.
class HostWithoutScreen final : public Host {
public:
    bool show_screen(VideoMode) override { return false; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override {
        if (purpose == WaitPurpose::input) {
            request_quit();
            return;
        }
        if (deadline) std::this_thread::sleep_for(std::chrono::milliseconds(*deadline - now()));
    }
    void poll() override {}
    HostMilliseconds now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

HostWithoutScreen host_without_screen;
Host* installed_host = &host_without_screen;

}  // namespace

bool Host::run_child_shell() { return run_login_shell(); }

void install_host(Host& host) { installed_host = &host; }

void remove_host() { installed_host = &host_without_screen; }

Host& current_host() { return *installed_host; }
