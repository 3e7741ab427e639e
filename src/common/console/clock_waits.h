// The BIOS clock as the console uses it: 18.2 ticks a second, for pauses measured in ticks.
#pragma once

#include <cstdint>

// The low word of the BIOS tick count.
[[nodiscard]] std::uint16_t read_clock_ticks();

// Waits |trunc(seconds x 18.2)| changes of the tick count; what is typed meanwhile stays for later.
void wait_seconds_ticks(double seconds);
void delay_seconds(double seconds);
