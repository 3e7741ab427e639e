// How the program waits. A loop that waits for the user calls wait_for_input (or wait_for_input_until, for a
// blink or a timeout) whenever its poll found nothing: the host then blocks until input or the deadline, so an
// idle program uses no processor time. Long work only polls (keyboard_bios_peek_key): it neither sleeps nor
// waits. Before every wait the screen is presented when it has changed, and the printer's pending bytes are
// written out.
#pragma once

#include <optional>

#include "platform/pc/host.h"

enum class WaitOutcome {
    input,           // input arrived (or waited already in the keyboard buffer)
    timed_out,       // the deadline passed first
    quit_requested,  // the user asked to quit since the last wait (reported once; see quit_requests.h)
};

[[nodiscard]] WaitOutcome wait_for_input();
[[nodiscard]] WaitOutcome wait_for_input_until(HostMilliseconds deadline);

// A pause: blocks until the deadline whatever is typed; what is typed stays in the buffers.
void pause_until(HostMilliseconds deadline);

[[nodiscard]] HostMilliseconds host_now();

// Presents the screen when it changed since it was last presented.
void present_changed_screen();

// For the feeds of the keyboard and the mouse: input has arrived, so a wait may end.
void note_input_arrived();
