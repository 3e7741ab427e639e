/*
 * Reads numbers from the front of a text in the manner of scanf, giving nothing when there is no
 * number. The caller's position moves past the number only on success.
 */
#include "utilities/common/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void skip_space(std::string_view text, size_t& position) {
    while (position < text.size() && is_scan_space(text[position])) ++position;
}

}  // namespace

std::optional<double> scan_double(std::string_view text, size_t& position) {
    size_t at = position;
    skip_space(text, at);
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    // Counts the digits on both sides of the point, so "5." and ".5" are numbers while "." or a
    // lone sign is not.
    size_t digits = 0;
    while (at < text.size() && is_digit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && is_digit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // The exponent is taken only if a digit follows; "2e+" is read as 2 and the position stays
        // at the "e".
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && is_digit(text[exponent])) {
            while (exponent < text.size() && is_digit(text[exponent])) ++exponent;
            at = exponent;
        }
    }
    // strtod needs a terminated string, which a view does not promise.
    const std::string number(text.substr(start, at - start));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    position = at;
    return value;
}

std::optional<std::int16_t> leading_int16(std::string_view text) {
    size_t position = 0;
    return scan_int16(text, position);
}
