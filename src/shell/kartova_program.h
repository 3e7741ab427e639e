// KARTOVA's entry and exit: choosing the adapter, the start values, the settings, the title screen, the mouse,
// the files of the command line, the command loop, and the one shutdown that every ending but a missing
// adapter goes through, so that the settings are always written back (unless the file was there but could not be
// read: then the run says so at start-up, uses the defaults, and leaves the file as it was). A quit requested by closing the window
// or by a signal ends the command loop at its next wait and leads through the same shutdown.
//
// The options /AP and /Z= are read and end the program after start-up, without the command loop; the work they
// ask for (automatic placing, showing the located places) is not done yet.
#pragma once

#include <span>
#include <string>
#include <string_view>

inline constexpr int EXIT_STATUS_DONE = 0;
inline constexpr int EXIT_STATUS_NO_ADAPTER = 1;

inline constexpr std::string_view PLACE_NOT_FOUND = "Place not found.";
inline constexpr std::string_view FAREWELL_TEXT = "bye!";

// The whole run, given the arguments after the program's name; the exit status.
[[nodiscard]] int run_kartova(std::span<const std::string> arguments);

// The shutdown: the place table written back when it was changed, the temporary files removed, the sets closed, the start-up video mode back, the settings
// written (but not over a file that could not be read), FAREWELL_TEXT on the terminal. Returns EXIT_STATUS_DONE.
[[nodiscard]] int exit_program();
