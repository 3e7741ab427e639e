// Requests to end the program: the window closed, or the signals SIGINT, SIGTERM and SIGHUP. They never cut the
// program short: the first is reported at the next wait for input (WaitOutcome::quit_requested), where the
// program starts its normal shutdown, so nothing is left half written; from the second on, every wait for input
// is answered with ESC, so that no question of the shutdown can keep the program.
#pragma once

// Safe to call from a signal handler.
void request_quit();
[[nodiscard]] int quit_request_count();
[[nodiscard]] bool quit_requested();

// True once for each request not yet reported (the waits report them).
[[nodiscard]] bool take_unreported_quit_request();

// A machine that starts afresh has had no request.
void forget_quit_requests();

// Makes SIGINT, SIGTERM and SIGHUP request quitting. Each signal also makes quit_signal_fd() readable, so that a
// host blocked in its wait can be woken; drain_quit_signal_fd() empties it.
void install_quit_signal_handlers();
[[nodiscard]] int quit_signal_fd();
void drain_quit_signal_fd();
