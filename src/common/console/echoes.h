// The two echoes of the text output, so that whatever the user sees can be printed or kept: the printer (the
// first parallel port) and the send area, the file kartova.txt in the current folder, which start-up empties.
// Both get a line with its line feeds and carriage returns turned into blanks, in text mode.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

inline constexpr std::string_view SEND_AREA_FILE_NAME = "kartova.txt";
inline constexpr std::string_view SEND_AREA_PROBLEM = "Problem writing to file send area...";

// True when the first parallel printer reports ready (no I/O error, out of paper or acknowledge bit).
[[nodiscard]] bool printer_ready();

// Prints the line when the printer is ready; a printer that is not ready, or fails, is skipped silently.
void printer_echo_line(std::string_view text);

// Appends the line and a blank to the send area. When that fails, SEND_AREA_PROBLEM is shown on the message
// line, and output goes on.
void send_area_echo_line(std::string_view text);

// Sends the bytes to the first parallel printer, for map printing. False when a write failed.
[[nodiscard]] bool printer_send_bytes(std::span<const std::uint8_t> bytes);
