// The display adapter the program runs on: the one the command line forces, else the first of EGA, CGA and
// Hercules whose graphics mode can be set.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Sets the graphics mode and adapter_code. False when no adapter works, a forced one included: the screen is
// then still the terminal's.
[[nodiscard]] bool choose_adapter(std::span<const std::string> arguments);

// What a PC without a supported adapter is told, on the terminal.
inline constexpr std::string_view NO_ADAPTER_TEXT =
    "\n This video monitor and/or card may not be supported by KARTOVA."
    "\n If you are using a Hercules compatible monochrome system, run"
    "\n the utility KV-HERC before starting KARTOVA."
    "\n Refer to your owner's manual for other possible solutions.";
void report_no_adapter();
