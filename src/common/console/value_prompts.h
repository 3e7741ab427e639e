// Asking the user for one number on the message line, showing the old value: whole numbers in the map's
// range, and real numbers, read as decimal_numbers.h reads them ("12abc" is 12).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::int64_t ASKED_INT_MIN = 1;
inline constexpr std::int64_t ASKED_INT_MAX = 32000;
inline constexpr int NUMBER_ENTRY_LENGTH = 15;
inline constexpr std::string_view NOT_A_VALID_NUMBER = "Not a valid number.";
inline constexpr std::string_view NUMBER_OUT_OF_RANGE = "The number is out of range.";

// "Old Value: %d, Enter %s (ESC to exit): ". True when a number from 1 to 32000 was stored; an empty entry
// changes nothing, anything else is reported with a notice.
[[nodiscard]] bool ask_int_value(std::int16_t& value, std::string_view name);
// "Old Value: %lf, Enter %s (ESC to exit): ". Any real number is stored.
[[nodiscard]] bool ask_real_value(double& value, std::string_view name);
// "Enter %s (ESC to exit): ".
[[nodiscard]] bool ask_real(double& value, std::string_view name);
