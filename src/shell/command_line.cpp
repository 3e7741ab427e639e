/*
 * Sorts the arguments into data files and options and reads the values they carry. The data file
 * test comes first in the option search, so a path can never pass for an option.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/base/strings.h"
#include "platform/files/path.h"

namespace {

std::string upper_cased(std::string_view text) {
    std::string upper(text);
    upper_case(upper);
    return upper;
}

bool begins_with_ignoring_case(std::string_view text, std::string_view start) {
    // The size test rejects an argument shorter than the option: "/CG" is not "/CGA".
    return text.size() >= start.size() && equal_ignoring_case(text.substr(0, start.size()), start);
}

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DataFileKind data_file_kind(std::string_view argument) {
    const std::string name = upper_cased(last_path_component(argument));
    // A name that holds both, such as "a.pl.kv1", counts as a street file set because this test
    // comes first.
    if (name.find(".KV") != std::string::npos) return DataFileKind::street_set;
    if (name.find(".PL") != std::string::npos) return DataFileKind::place_file;
    return DataFileKind::none;
}

bool args_name_data_files(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments)
        if (data_file_kind(argument) != DataFileKind::none) return true;
    return false;
}

std::optional<std::string> find_option(std::span<const std::string> arguments, std::string_view option) {
    for (const std::string& argument : arguments) {
        if (data_file_kind(argument) != DataFileKind::none) continue;
        // The whole argument is returned, not just the option, so that a value behind it, as in
        // "/Z=500", reaches the caller.
        if (begins_with_ignoring_case(argument, option)) return upper_cased(argument);
    }
    return std::nullopt;
}

std::string street_set_base_name(std::string_view argument) {
    const std::string cut = cut_name_at_first_dot(argument);
    // For "../v1.2/city" this is 12 - 4 = 8, the length of "../v1.2/", which keeps its case.
    const std::size_t folder_length = cut.size() - last_path_component(cut).size();
    return cut.substr(0, folder_length) + upper_cased(std::string_view(cut).substr(folder_length));
}

std::optional<int> located_places_width(std::string_view option_argument) {
    // The min keeps substr from throwing when the text is shorter than the option; the empty rest
    // then gives no number.
    std::string_view text = option_argument.substr(std::min(option_argument.size(), OPTION_LOCATED_PLACES.size()));
    while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !is_decimal_digit(text.front())) return std::nullopt;
    std::int64_t value = 0;
    for (; !text.empty() && is_decimal_digit(text.front()); text.remove_prefix(1)) {
        value = value * 10 + (text.front() - '0');
        // Lets 32768 through because the sign is not applied yet: "/Z=-32768" is valid, while
        // "/Z=32768" fails the range test below. Stopping here also keeps a long row of digits
        // from overflowing value.
        if (value > std::numeric_limits<std::int16_t>::max() + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
