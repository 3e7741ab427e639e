// The BIOS clock (interrupt 1Ah, function 00h): a tick count that grows 1193182 / 65536 times a second (about
// 18.2), counted from the start of the run as though it began at midnight, and back to 0 after a day.
#pragma once

#include <cstdint>

#include "platform/pc/host.h"

inline constexpr std::uint32_t BIOS_TICKS_PER_DAY = 0x1800B0;

[[nodiscard]] std::uint32_t clock_bios_ticks();

// The host time at which a tick count (counted without the daily wrap) begins.
[[nodiscard]] HostMilliseconds clock_tick_start(std::int64_t tick);

// A pause until the tick count changes.
void clock_pause_until_next_tick();
