/*
 * Parses by moving an index over the text: white space, sign and digits are each skipped by a
 * bounds-checked step, and a number exists only if the digit step advanced. Integers are then
 * accumulated by hand and clamped, while reals are only delimited here and converted by
 * from_chars. Text after the number is ignored.
 */
#include "common/base/decimal_numbers.h"

#include <charconv>
#include <limits>

#include "common/base/strings.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_white_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_white_space(text[at])) ++at;
    return at;
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

}  // namespace

std::optional<std::int64_t> read_leading_integer(std::string_view text) {
    std::size_t at = skip_white_space(text, 0);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t end = skip_digits(text, at);
    // A sign without a digit, as in "-" or "+x", is no number.
    if (end == at) return std::nullopt;
    constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (std::size_t i = at; i < end; ++i) {
        const int digit = text[i] - '0';
        // The test comes before the multiplication, so the sum never overflows. At
        // 922337203685477580 a next digit 7 gives exactly LIMIT, while an 8 exceeds (LIMIT - 8) /
        // 10 and clamps. Further digits then keep it at LIMIT, and a negative number stops at
        // -LIMIT.
        magnitude = magnitude > (LIMIT - digit) / 10 ? LIMIT : magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

ScannedReal scan_decimal_real(std::string_view text, std::size_t& position) {
    const std::size_t start = skip_white_space(text, position);
    std::size_t at = start;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t digits_start = at;
    at = skip_digits(text, at);
    std::size_t digit_count = at - digits_start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = skip_digits(text, fraction);
        digit_count += at - fraction;
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers and "." is
    // not.
    if (digit_count == 0) return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        // An exponent counts only with a digit: "12e+" is read as 12 and the position stays before
        // the "e".
        if (const std::size_t end = skip_digits(text, exponent); end > exponent) at = end;
    }
    // from_chars takes no plus sign and never the locale's decimal point. A number beyond the range of a
    // double is no valid entry: it would be stored as infinity.
    const std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = 0;
    // The caller's position is left unmoved here, as it is when no number is found.
    if (std::from_chars(text.data() + from, text.data() + at, value).ec != std::errc{})
        return {.outcome = ScanOutcome::out_of_range};
    position = at;
    return {.outcome = ScanOutcome::number, .value = value};
}

std::optional<double> read_leading_real(std::string_view text) {
    std::size_t position = 0;
    const ScannedReal scanned = scan_decimal_real(text, position);
    if (scanned.outcome != ScanOutcome::number) return std::nullopt;
    return scanned.value;
}
