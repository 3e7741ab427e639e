// The seam between the PC stand-in and the machine that shows its screen and feeds its input: the window of the
// shipped program (platform/sdl) or the scripted machine of the tests. The program installs one of them at start;
// until then a host without a screen stands in, on which no mode can be set and a wait for input asks to quit.
//
// The PC calls the host; the host answers by delivering input through the feeds of the keyboard
// (deliver_key_word), the mouse (deliver_mouse_buttons, deliver_mouse_motion) and the quit requests
// (request_quit), and by presenting what capture_screen() shows when asked.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/screen_image.h"
#include "platform/pc/video.h"

// Milliseconds on the host's clock, counted from a start of its own.
using HostMilliseconds = std::int64_t;

// What a wait is for: input that the user gives, or time that has to pass (a pause; keys typed meanwhile are
// kept for later, and the scripted machine hands over none).
enum class WaitPurpose { input, time };

class Host {
public:
    virtual ~Host() = default;

    // Shows a screen for the mode (a window of the right shape); false when the host has no working display.
    [[nodiscard]] virtual bool show_screen(VideoMode mode) = 0;
    // The start-up mode: no screen is shown, and the terminal is the user's again.
    virtual void hide_screen() = 0;
    // Shows the screen as it is now; called only when it changed.
    virtual void present(const ScreenImage& screen) = 0;
    // Blocks until the host has delivered input or the deadline has passed, whichever comes first. Without a
    // deadline it blocks until input. An idle host uses no processor time meanwhile.
    virtual void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) = 0;
    // Called at every poll of the keyboard during long work. Must return at once: it never sleeps, and it may
    // deliver input that has arrived and present a changed screen now and then.
    virtual void poll() = 0;
    [[nodiscard]] virtual HostMilliseconds now() = 0;
    // Hands the terminal to the user's login shell (platform/pc/child_shell.h) and returns when it has ended; the
    // caller has set the start-up mode. False when the shell could not be started. A host that stands in for the
    // user's machine stands in for the shell too.
    [[nodiscard]] virtual bool run_child_shell();
};

// The host stays installed until another one is, or until remove_host puts back the host without a screen.
void install_host(Host& host);
void remove_host();
[[nodiscard]] Host& current_host();
