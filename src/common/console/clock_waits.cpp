/*
 * Turns seconds into whole ticks and pauses once for each, dropping the fraction: 0.5 seconds
 * gives 9 pauses, 0.05 none.
 */
#include "common/console/clock_waits.h"

#include <cmath>

#include "platform/pc/clock.h"

namespace {

constexpr double TICKS_PER_SECOND = 18.2;

}  // namespace

std::uint16_t read_clock_ticks() { return static_cast<std::uint16_t>(clock_bios_ticks() & 0xFFFF); }

void wait_seconds_ticks(double seconds) {
    const double ticks = std::fabs(std::trunc(seconds * TICKS_PER_SECOND));
    // Otherwise fmin would prefer the day limit to NaN and wait that long.
    if (std::isnan(ticks)) return;
    // A wait beyond a day of ticks is a day's wait.
    const auto count = static_cast<std::int64_t>(std::fmin(ticks, static_cast<double>(BIOS_TICKS_PER_DAY)));
    for (std::int64_t i = 0; i < count; ++i) clock_pause_until_next_tick();
}

void delay_seconds(double seconds) { wait_seconds_ticks(seconds); }
