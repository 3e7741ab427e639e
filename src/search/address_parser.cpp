/*
 * Works one copy of the line down in a fixed order: the tail is cut, a dotted direction folded,
 * full stops blanked, the number read, and then the street-type word and the direction are taken
 * off the two ends of the name. Each step relies on the form the step before it left, so the order
 * matters. Nothing is kept between calls.
 */
#include "search/address_parser.h"

#include <algorithm>
#include <limits>

#include "common/base/strings.h"
#include "common/console/value_prompts.h"

namespace {

std::string line_up_to_comma_or_hash(std::string_view line) {
    std::string text(line.substr(0, line.find_first_of(",#")));
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    }
    return text;
}

// Once its full stops are blanks, N.E. would be the two words N and E: the first a direction, the second the
// start of the name. Folded first, it stays the one direction NE.
void fold_dotted_compass_word_after_number(std::string& text) {
    auto skip = [&text](std::size_t at, bool white) {
        while (at < text.size() && is_white_space(text[at]) == white) ++at;
        return at;
    };
    // Passes leading blanks, the number and the blanks behind it. With nothing after the number,
    // start and end both stand at the end of the text and the word is empty.
    const std::size_t start = skip(skip(skip(0, true), false), true);
    const std::size_t end = skip(start, false);
    std::string word = text.substr(start, end - start);
    if (word.find('.') == std::string::npos || !normalize_direction(word)) return;
    text.replace(start, end - start, word);
}

std::string first_words_joined(std::string_view text, std::size_t count) {
    std::string joined;
    for (std::size_t word = 1; word <= count; ++word) {
        if (word > 1) joined += ' ';
        joined += get_word(text, static_cast<int>(word));
    }
    return joined;
}

}  // namespace

std::optional<ParsedAddress> parse_street_address(std::string_view line) {
    std::string text = line_up_to_comma_or_hash(line);
    fold_dotted_compass_word_after_number(text);
    std::replace(text.begin(), text.end(), '.', ' ');

    const std::optional<std::int64_t> number = read_leading_integer(text);
    if (!number) return std::nullopt;
    ParsedAddress address;
    address.house_number = *number;

    std::string name = get_word(text, 2, WordExtent::to_end_of_line);
    std::size_t words = count_words(name);
    std::string type_letter;
    // For 100 N ROAD the type letter is R and words drops to 1, so the direction test below is
    // passed over and the pattern becomes N R.
    if (words >= 2) {
        std::string last = get_word(name, static_cast<int>(words));
        if (is_street_type_word(last)) {
            type_letter = last.substr(0, 1);
            name = first_words_joined(name, --words);
        }
    }
    if (words >= 2) {
        std::string first = get_word(name, 1);
        if (normalize_direction(first)) {
            address.direction_prefix = first;
            name = get_word(name, 2, WordExtent::to_end_of_line);
        }
    }
    if (words == 0) name.clear();

    // Without a type word this adds just a blank, which trim_right takes off again.
    name += ' ' + type_letter;
    upper_case(name);
    trim_left(name);
    trim_right(name);
    address.name_pattern = name;
    return address;
}

bool house_number_fits_32_bits(const ParsedAddress& address) {
    return address.house_number >= std::numeric_limits<std::int32_t>::min() &&
           address.house_number <= std::numeric_limits<std::int32_t>::max();
}
