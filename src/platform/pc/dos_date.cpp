/*
 * Converts the host's current time to a local date, or gives DosDate's defaults if that fails.
 */
#include "platform/pc/dos_date.h"

#include <ctime>

DosDate dos_get_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    constexpr int TM_YEAR_BASE = 1900;
    return {local.tm_year + TM_YEAR_BASE, local.tm_mon + 1, local.tm_mday};
}
