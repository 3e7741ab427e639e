#include "search/degrees_minutes_seconds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/base/strings.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

enum class ScanOutcome { number, no_number, out_of_range };

struct ScannedReal {
    ScanOutcome outcome = ScanOutcome::no_number;
    double value = 0;  // -0 for "-0"
};

// One "%lf" from the position on, which moves past the number read.
ScannedReal scan_decimal_real(std::string_view text, std::size_t& position) {
    std::size_t at = position;
    while (at < text.size() && is_white_space(text[at])) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // from_chars alone would take inf and nan as well.
    const bool starts_number = at < text.size() && (is_digit(text[at]) || (text[at] == '.' && at + 1 < text.size() &&
                                                                            is_digit(text[at + 1])));
    if (!starts_number) return {};
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), magnitude);
    if (error != std::errc{}) return {.outcome = ScanOutcome::out_of_range};
    position = static_cast<std::size_t>(end - text.data());
    return {.outcome = ScanOutcome::number, .value = negative ? -magnitude : magnitude};
}

}  // namespace

DegreesMinutesSeconds split_degrees(double degrees) {
    const double magnitude = std::fabs(degrees);
    const double whole_degrees = std::floor(magnitude);
    const double whole_minutes = std::floor((magnitude - whole_degrees) * 60);
    double whole_seconds = std::floor((magnitude - whole_degrees - whole_minutes / 60) * 3600);
    // When the fraction times 60 rounds up to a whole number of minutes (1 23/60 degrees), the fraction less
    // those minutes / 60 is a few units of the last place below zero: the angle is that many whole minutes.
    if (whole_seconds < 0) whole_seconds = 0;
    return {degrees < 0 ? -whole_degrees : whole_degrees, whole_minutes, whole_seconds};
}

std::optional<double> read_degrees_minutes_seconds(std::string_view entry) {
    std::string text(entry);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::replace(text.begin(), text.end(), ':', ' ');
    double parts[3] = {0, 0, 0};
    std::size_t position = 0;
    for (double& part : parts) {
        const ScannedReal scanned = scan_decimal_real(text, position);
        if (scanned.outcome == ScanOutcome::out_of_range) return std::nullopt;
        if (scanned.outcome == ScanOutcome::no_number) break;
        part = scanned.value;
    }
    const auto [degrees, minutes, seconds] = parts;
    if (std::signbit(degrees)) return degrees - minutes / 60 - seconds / 3600;
    return degrees + minutes / 60 + seconds / 3600;
}
