#include "platform/pc/clock.h"

#include "platform/pc/waiting.h"

namespace {

// A tick is 65536 periods of the timer's 1193182 Hz clock.
constexpr std::int64_t TIMER_HZ = 1193182;
constexpr std::int64_t PERIODS_PER_TICK = 65536;
constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

std::int64_t ticks_at(HostMilliseconds time) { return time * TIMER_HZ / (PERIODS_PER_TICK * MILLISECONDS_PER_SECOND); }

}  // namespace

std::uint32_t clock_bios_ticks() { return static_cast<std::uint32_t>(ticks_at(host_now()) % BIOS_TICKS_PER_DAY); }

HostMilliseconds clock_tick_start(std::int64_t tick) {
    // The first whole millisecond at which ticks_at reaches the tick.
    const std::int64_t divisor = TIMER_HZ;
    return (tick * PERIODS_PER_TICK * MILLISECONDS_PER_SECOND + divisor - 1) / divisor;
}

void clock_pause_until_next_tick() { pause_until(clock_tick_start(ticks_at(host_now()) + 1)); }
