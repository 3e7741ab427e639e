#include "platform/pc/waiting.h"

#include <cstdint>

#include "platform/pc/bios_keys.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer_port.h"
#include "platform/pc/quit_requests.h"
#include "platform/pc/screen_image.h"
#include "platform/pc/video.h"

namespace {

std::uint64_t input_arrivals = 0;

void prepare_to_wait() {
    [[maybe_unused]] const bool written = flush_printer_port();  // a failure is reported by the next status
    present_changed_screen();
}

// The first request not yet reported is reported now; from the second request on, an ESC answers, and the host
// is only polled, so that its window stays responsive while the program winds up.
std::optional<WaitOutcome> answer_quit_request() {
    const bool unreported = take_unreported_quit_request();
    if (quit_request_count() >= 2) {
        current_host().poll();
        if (!keyboard_key_waiting()) deliver_key_word(BIOS_KEY_ESC);
        return WaitOutcome::input;
    }
    if (unreported) return WaitOutcome::quit_requested;
    return std::nullopt;
}

WaitOutcome wait_for_input_or_deadline(std::optional<HostMilliseconds> deadline) {
    prepare_to_wait();
    if (const std::optional<WaitOutcome> answer = answer_quit_request()) return *answer;
    if (keyboard_key_waiting()) return WaitOutcome::input;
    const std::uint64_t arrivals_before = input_arrivals;
    for (;;) {
        if (deadline && current_host().now() >= *deadline) return WaitOutcome::timed_out;
        current_host().wait(WaitPurpose::input, deadline);
        if (const std::optional<WaitOutcome> answer = answer_quit_request()) return *answer;
        if (input_arrivals != arrivals_before) return WaitOutcome::input;
        present_changed_screen();
    }
}

}  // namespace

WaitOutcome wait_for_input() { return wait_for_input_or_deadline(std::nullopt); }

WaitOutcome wait_for_input_until(HostMilliseconds deadline) { return wait_for_input_or_deadline(deadline); }

void pause_until(HostMilliseconds deadline) {
    prepare_to_wait();
    while (current_host().now() < deadline) current_host().wait(WaitPurpose::time, deadline);
}

HostMilliseconds host_now() { return current_host().now(); }

void present_changed_screen() {
    if (!screen_changed()) return;
    forget_screen_change();
    current_host().present(capture_screen());
}

void note_input_arrived() { ++input_arrivals; }
