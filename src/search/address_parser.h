// Taking a typed or stored address line apart into house number, direction prefix and street-name pattern, the
// pattern in the form in which street names are stored: upper case, the street-type word reduced to its first
// letter, so that MAIN ROAD, MAIN RD and MAIN RD. all look for MAIN R. The name search, the house number search
// and the placing of places by address all go through it; it draws nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ParsedAddress {
    // Read wide: a number that does not fit 32 bits is kept as read (as the largest of its sign beyond 64
    // bits), so that a caller can refuse it instead of taking whatever a narrower read would leave.
    std::int64_t house_number = 0;
    std::string direction_prefix;  // N, S, E, W, NE, SE, NW, SW, or empty
    std::string name_pattern;      // upper case, no leading or trailing blanks; may be empty
    friend bool operator==(const ParsedAddress&, const ParsedAddress&) = default;
};

// Nothing when the line does not begin with a number (after white space, with an optional sign).
//
// The line ends at its first "," or "#"; line ends, tabs and full stops count as blanks, except that a dotted
// compass word right after the number (N.E.) is first taken as its short form. The first word, the one that
// holds the number, is dropped. Of what is left, a last word that is a street-type word is set aside when
// another word stays (the rest is then rejoined with single blanks); then a first word that is a compass word
// is the direction prefix when another word follows it. A single word is always the name.
[[nodiscard]] std::optional<ParsedAddress> parse_street_address(std::string_view line);

[[nodiscard]] bool house_number_fits_32_bits(const ParsedAddress& address);
