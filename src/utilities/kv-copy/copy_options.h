// The command line of KV-COPY after its two base names: the box, the street types and the sub flag.
//
// The box is read from the first four of these arguments when the first of them is neither a type list
// (it holds a "(") nor "/SUB". A type list runs from the first argument with a "(" to the first with a ")";
// an argument that begins with "/SUB" (in any case) asks for the input to be named as the sub-filename.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "utilities/kv-copy/street_copy.h"

struct CopyOptions {
    StreetChoice choice;
    bool names_sub_filename = false;  // /SUB
};

// Nothing when the box is begun but one of its four values is missing or no "%d" number.
[[nodiscard]] std::optional<CopyOptions> parse_copy_options(std::span<const std::string_view> options);

// The types that a list such as "(1,2)" names: once "(", "," and ")" are blanks and a blank is added at
// its end, each number 0 to 15 that stands between two blanks.
[[nodiscard]] std::array<bool, STREET_TYPE_COUNT> parse_type_list(std::string_view text);
