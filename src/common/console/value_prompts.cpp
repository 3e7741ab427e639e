/*
 * Asks for one number on the message line: a prompt is built, the typed text is read back and then
 * parsed. The caller's variable is written only after every check has passed, so a false result
 * leaves it as it was. The two questions for real numbers differ only in their prompt and share
 * one helper.
 */
#include "common/console/value_prompts.h"

#include <cstdio>
#include <string>

#include "common/base/decimal_numbers.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"

namespace {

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

// False covers two cases: an empty entry, which ends silently, and a text without a leading
// number, which shows a notice first.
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

bool ask_int_value(std::int16_t& value, std::string_view name) {
    const std::string entry = typed_entry(old_value_prompt(std::to_string(value), name));
    if (entry.empty()) return false;
    const std::optional<std::int64_t> number = read_leading_integer(entry);
    if (!number) {
        show_message_wait(NOT_A_VALID_NUMBER);
        return false;
    }
    // Tested while the number is still 64 bits wide; narrowed first, 40000 would become -25536.
    if (*number < ASKED_INT_MIN || *number > ASKED_INT_MAX) {
        show_message_wait(NUMBER_OUT_OF_RANGE);
        return false;
    }
    value = static_cast<std::int16_t>(*number);
    return true;
}

bool ask_real_value(double& value, std::string_view name) {
    // With %f the largest double takes 309 digits, a point and six decimals, so a short buffer
    // would cut it.
    char old_value[400];
    std::snprintf(old_value, sizeof old_value, "%f", value);
    return ask_real_with_prompt(value, old_value_prompt(old_value, name));
}

bool ask_real(double& value, std::string_view name) { return ask_real_with_prompt(value, entry_prompt(name)); }
