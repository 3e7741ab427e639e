// The parts of a utility's command line that several utilities share: base names and the box.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/base/geometry.h"

// The argument as a base name: its last component cut at the first ".".
[[nodiscard]] std::string base_name_argument(std::string_view argument);

// True when the base name gives its files no name of their own ("", ".kv1" cut, or a folder ending in "/"):
// they would be hidden files named by their extension alone. Such an output name is refused with the usage.
[[nodiscard]] bool base_name_is_empty(std::string_view base);

struct BoxArgument {
    Box box{0, 0, 32000, 32000};  // normalised
    bool inverse = false;          // the first value was given negative
};

// Four "%d" values; a negative first value selects inverse mode and is made positive. Nothing when a
// value is missing or not a number.
[[nodiscard]] std::optional<BoxArgument> parse_box_arguments(std::span<const std::string_view> values);
