#include "common/console/value_prompts.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "common/base/strings.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_white_space(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) ++at;
    return at;
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

std::string entry_prompt(std::string_view name) { return "Enter " + std::string(name) + " (ESC to exit): "; }

std::string old_value_prompt(std::string_view old_value, std::string_view name) {
    return "Old Value: " + std::string(old_value) + ", " + entry_prompt(name);
}

std::string typed_entry(const std::string& prompt) {
    show_prompt_line(prompt);
    std::string entry;
    input_line(entry, NUMBER_ENTRY_LENGTH);
    return entry;
}

bool ask_real_with_prompt(double& value, const std::string& prompt) {
    const std::string entry = typed_entry(prompt);
    if (entry.empty()) return false;
    const std::optional<double> number = read_leading_real(entry);
    if (!number) {
        show_message_wait(NOT_A_VALID_NUMBER);
        return false;
    }
    value = *number;
    return true;
}

}  // namespace

std::optional<std::int64_t> read_leading_integer(std::string_view text) {
    std::size_t at = skip_white_space(text);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t end = skip_digits(text, at);
    if (end == at) return std::nullopt;
    constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (std::size_t i = at; i < end; ++i) {
        const int digit = text[i] - '0';
        magnitude = magnitude > (LIMIT - digit) / 10 ? LIMIT : magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<double> read_leading_real(std::string_view text) {
    std::size_t at = skip_white_space(text);
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t digits_start = at;
    at = skip_digits(text, at);
    std::size_t digit_count = at - digits_start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = skip_digits(text, fraction);
        digit_count += at - fraction;
    }
    if (digit_count == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        if (const std::size_t end = skip_digits(text, exponent); end > exponent) at = end;
    }
    // from_chars takes no plus sign and never the locale's decimal point. A number beyond the range of a
    // double is no valid entry: it would be stored as infinity.
    const std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = 0;
    if (std::from_chars(text.data() + from, text.data() + at, value).ec != std::errc{}) return std::nullopt;
    return value;
}

bool ask_int_value(std::int16_t& value, std::string_view name) {
    const std::string entry = typed_entry(old_value_prompt(std::to_string(value), name));
    if (entry.empty()) return false;
    const std::optional<std::int64_t> number = read_leading_integer(entry);
    if (!number) {
        show_message_wait(NOT_A_VALID_NUMBER);
        return false;
    }
    if (*number < ASKED_INT_MIN || *number > ASKED_INT_MAX) {
        show_message_wait(NUMBER_OUT_OF_RANGE);
        return false;
    }
    value = static_cast<std::int16_t>(*number);
    return true;
}

bool ask_real_value(double& value, std::string_view name) {
    char old_value[400];
    std::snprintf(old_value, sizeof old_value, "%f", value);
    return ask_real_with_prompt(value, old_value_prompt(old_value, name));
}

bool ask_real(double& value, std::string_view name) { return ask_real_with_prompt(value, entry_prompt(name)); }
