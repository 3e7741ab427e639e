// Numbers read from typed and stored text as the PC's C library read them with "%ld" and "%lf", but wide and
// checked: the number at the start of a text after white space, and only decimal forms (no "inf", "nan" or
// hexadecimal), never in the locale's way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The whole number at the start of the text, after white space, with an optional sign; nothing when no digit
// comes there. A number too large for 64 bits is taken as the largest (or smallest) of them.
[[nodiscard]] std::optional<std::int64_t> read_leading_integer(std::string_view text);

// The decimal real number at the start of the text, after white space: sign, digits with an optional point
// and fraction, an optional exponent; nothing when no digit comes there, or beyond the range of a double.
[[nodiscard]] std::optional<double> read_leading_real(std::string_view text);

enum class ScanOutcome { number, no_number, out_of_range };

struct ScannedReal {
    ScanOutcome outcome = ScanOutcome::no_number;
    double value = 0;  // -0 for "-0"
};

// One real number as read_leading_real reads it, from the position on; the position moves past a number read,
// so that "%lf %lf" is two calls.
[[nodiscard]] ScannedReal scan_decimal_real(std::string_view text, std::size_t& position);
