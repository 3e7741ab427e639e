/*
 * Turns the arguments left after the two base names into one CopyOptions. The same span is scanned
 * separately for the box, the type list and the flag, so list and flag may come in either order,
 * while a box counts only at the front.
 */
#include "utilities/kv-copy/copy_options.h"

#include <algorithm>
#include <string>

#include "platform/files/path.h"
#include "utilities/common/arguments.h"

namespace {

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

bool opens_type_list(std::string_view argument) { return contains(argument, '('); }

bool is_sub_option(std::string_view argument) {
    constexpr std::string_view SUB = "/SUB";
    return argument.size() >= SUB.size() && equal_ignoring_case(argument.substr(0, SUB.size()), SUB);
}

bool begins_box(std::span<const std::string_view> options) {
    return !options.empty() && !opens_type_list(options[0]) && !is_sub_option(options[0]);
}

// The arguments of the type list, without separators; an argument with ")" before any "(" ends the scan.
std::string type_list_text(std::span<const std::string_view> options) {
    // Pieces are joined with nothing between them: "(1," and "2)" give "(1,2)", but "(1" and "2)"
    // give "(12)", which names type 12.
    std::string text;
    bool in_list = false;
    for (const std::string_view argument : options) {
        in_list = in_list || opens_type_list(argument);
        if (in_list) text += argument;
        // Tested after the append, so the closing piece is kept.
        if (contains(argument, ')')) break;
    }
    return text;
}

}  // namespace

// The blanks on both sides keep 1 from matching inside 12: "(1,12)" becomes " 1 12  " and sets
// types 1 and 12. Numbers above 15 and other words are ignored.
std::array<bool, STREET_TYPE_COUNT> parse_type_list(std::string_view text) {
    std::string blanked = std::string(text) + " ";
    std::replace_if(blanked.begin(), blanked.end(), [](char c) { return c == ',' || c == '(' || c == ')'; }, ' ');
    std::array<bool, STREET_TYPE_COUNT> types{};
    for (size_t type = 0; type < STREET_TYPE_COUNT; ++type)
        types[type] = blanked.find(" " + std::to_string(type) + " ") != std::string::npos;
    return types;
}

std::optional<CopyOptions> parse_copy_options(std::span<const std::string_view> options) {
    CopyOptions parsed;
    if (begins_box(options)) {
        const std::optional<BoxArgument> box = parse_box_arguments(options);
        if (!box) return std::nullopt;
        parsed.choice.box = box->box;
        parsed.choice.inverse = box->inverse;
    }
    parsed.choice.by_type = std::any_of(options.begin(), options.end(), opens_type_list);
    if (parsed.choice.by_type) parsed.choice.types = parse_type_list(type_list_text(options));
    parsed.names_sub_filename = std::any_of(options.begin(), options.end(), is_sub_option);
    return parsed;
}
