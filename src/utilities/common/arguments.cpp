/*
 * Turns command line words into a base name or a box for the utilities, reporting bad input by an
 * empty result and leaving the message to the caller.
 */
#include "utilities/common/arguments.h"

#include "common/base/geometry.h"
#include "platform/files/path.h"
#include "utilities/common/numbers.h"

std::string base_name_argument(std::string_view argument) { return cut_name_at_first_dot(argument); }

bool base_name_is_empty(std::string_view base) { return last_path_component(base).empty(); }

std::optional<BoxArgument> parse_box_arguments(std::span<const std::string_view> values) {
    if (values.size() < 4) return std::nullopt;
    std::int16_t box[4];
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<std::int16_t> value = leading_int16(values[i]);
        if (!value) return std::nullopt;
        box[i] = *value;
    }
    BoxArgument argument;
    // The values -5 10 20 30 give inverse mode and the box 5, 10, 20, 30. A first value of 0 does
    // not select inverse mode.
    if (box[0] < 0) {
        argument.inverse = true;
        box[0] = static_cast<std::int16_t>(-box[0]);
    }
    argument.box = Box{box[0], box[1], box[2], box[3]};
    normalize_box(argument.box);
    return argument;
}
