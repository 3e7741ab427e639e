// Numbers read the way the C library's conversions read them, but wide and range-checked: a number that
// does not fit the field it is read into is no number.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

[[nodiscard]] inline bool is_scan_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "%d" / "%ld": skips white space, then an optional sign and at least one decimal digit. On success the
// position moves past the number; the bytes after it are not looked at. The value is held below 2^40
// while it is read: far beyond any field, and no overflow however long the digits run. These are inline
// because the street lines of a large city are made of little else.
[[nodiscard]] inline bool scan_integer_value(std::string_view text, size_t& position, std::int64_t& value) {
    size_t at = position;
    while (at < text.size() && is_scan_space(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || static_cast<unsigned>(text[at] - '0') > 9) return false;
    constexpr std::int64_t CEILING = std::int64_t{1} << 40;
    std::int64_t read = 0;
    while (at < text.size() && static_cast<unsigned>(text[at] - '0') <= 9) {
        read = read * 10 + (text[at++] - '0');
        if (read > CEILING) read = CEILING;
    }
    position = at;
    value = negative ? -read : read;
    return true;
}

template <typename T>
[[nodiscard]] inline std::optional<T> scan_narrow_integer(std::string_view text, size_t& position) {
    size_t at = position;
    std::int64_t value = 0;
    if (!scan_integer_value(text, at, value) || value < std::numeric_limits<T>::min() ||
        value > std::numeric_limits<T>::max())
        return std::nullopt;
    position = at;
    return static_cast<T>(value);
}

[[nodiscard]] inline std::optional<std::int64_t> scan_integer(std::string_view text, size_t& position) {
    std::int64_t value = 0;
    if (!scan_integer_value(text, position, value)) return std::nullopt;
    return value;
}
[[nodiscard]] inline std::optional<std::int16_t> scan_int16(std::string_view text, size_t& position) {
    return scan_narrow_integer<std::int16_t>(text, position);
}
[[nodiscard]] inline std::optional<std::int32_t> scan_int32(std::string_view text, size_t& position) {
    return scan_narrow_integer<std::int32_t>(text, position);
}

// "%lf" in decimal forms only: sign, digits with an optional point, an optional exponent. No inf, nan or
// hexadecimal forms.
[[nodiscard]] std::optional<double> scan_double(std::string_view text, size_t& position);

// "%s": skips white space and takes the word up to the next white space; nothing at the end of the text.
// Inline for the street lines, as the integers are.
[[nodiscard]] inline std::optional<std::string_view> scan_word(std::string_view text, size_t& position) {
    size_t at = position;
    while (at < text.size() && is_scan_space(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !is_scan_space(text[at])) ++at;
    if (at == start) return std::nullopt;
    position = at;
    return text.substr(start, at - start);
}

// The same conversions on a whole argument, from its start.
[[nodiscard]] std::optional<std::int16_t> leading_int16(std::string_view text);

