// Numbers read the way the C library's conversions read them, but wide and range-checked: a number that
// does not fit the field it is read into is no number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// "%d" / "%ld": skips white space, then an optional sign and at least one decimal digit. On success the
// position moves past the number; the bytes after it are not looked at.
[[nodiscard]] std::optional<std::int64_t> scan_integer(std::string_view text, size_t& position);
[[nodiscard]] std::optional<std::int16_t> scan_int16(std::string_view text, size_t& position);
[[nodiscard]] std::optional<std::int32_t> scan_int32(std::string_view text, size_t& position);

// "%lf" in decimal forms only: sign, digits with an optional point, an optional exponent. No inf, nan or
// hexadecimal forms.
[[nodiscard]] std::optional<double> scan_double(std::string_view text, size_t& position);

// "%s": skips white space and takes the word up to the next white space; nothing at the end of the text.
[[nodiscard]] std::optional<std::string_view> scan_word(std::string_view text, size_t& position);

// The same conversions on a whole argument, from its start.
[[nodiscard]] std::optional<std::int16_t> leading_int16(std::string_view text);

[[nodiscard]] bool is_scan_space(char c);
