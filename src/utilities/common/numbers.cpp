#include "utilities/common/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void skip_space(std::string_view text, size_t& position) {
    while (position < text.size() && is_scan_space(text[position])) ++position;
}

// Reads "%d" wide; the value is held below 2^40 while reading: far beyond any field, and no overflow however
// long the digits run. A plain result keeps the value in registers on the hot path of the text readers.
bool read_integer(std::string_view text, size_t& position, std::int64_t& value) {
    size_t at = position;
    skip_space(text, at);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || !is_digit(text[at])) return false;
    constexpr std::int64_t CEILING = std::int64_t{1} << 40;
    value = 0;
    while (at < text.size() && is_digit(text[at])) {
        value = value * 10 + (text[at++] - '0');
        if (value > CEILING) value = CEILING;
    }
    position = at;
    if (negative) value = -value;
    return true;
}

template <typename T>
std::optional<T> scan_narrow(std::string_view text, size_t& position) {
    size_t at = position;
    std::int64_t value = 0;
    if (!read_integer(text, at, value) || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return std::nullopt;
    position = at;
    return static_cast<T>(value);
}

}  // namespace

bool is_scan_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::optional<std::int64_t> scan_integer(std::string_view text, size_t& position) {
    std::int64_t value = 0;
    if (!read_integer(text, position, value)) return std::nullopt;
    return value;
}

std::optional<std::int16_t> scan_int16(std::string_view text, size_t& position) {
    return scan_narrow<std::int16_t>(text, position);
}

std::optional<std::int32_t> scan_int32(std::string_view text, size_t& position) {
    return scan_narrow<std::int32_t>(text, position);
}

std::optional<double> scan_double(std::string_view text, size_t& position) {
    size_t at = position;
    skip_space(text, at);
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t digits = 0;
    while (at < text.size() && is_digit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && is_digit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && is_digit(text[exponent])) {
            while (exponent < text.size() && is_digit(text[exponent])) ++exponent;
            at = exponent;
        }
    }
    const std::string number(text.substr(start, at - start));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    position = at;
    return value;
}

std::optional<std::string_view> scan_word(std::string_view text, size_t& position) {
    size_t at = position;
    skip_space(text, at);
    const size_t start = at;
    while (at < text.size() && !is_scan_space(text[at])) ++at;
    if (at == start) return std::nullopt;
    position = at;
    return text.substr(start, at - start);
}

std::optional<std::int16_t> leading_int16(std::string_view text) {
    size_t position = 0;
    return scan_int16(text, position);
}
