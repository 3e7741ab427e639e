/*
 * Cuts, trims, counts and matches texts byte by byte, editing strings in place and reading the
 * rest through views. name_matches prepares upper-case copies of name and pattern, then hands them
 * to a substring search or to pattern_prefix_match. The two word lookups upper-case the caller's
 * word and compare it whole with a constant table, so the table entries must be upper-case
 * themselves.
 */
#include "common/base/strings.h"

#include <algorithm>

// The array size must equal the number of words: a larger size would leave empty entries at the
// end, and an empty word would then pass as a street type.
const std::array<std::string_view, 101> street_type_words = {
    "AL", "ALLEY", "ARC", "ARCADE", "AVE", "AV", "AVENUE", "AVENIDA", "BLVD", "BLV", "BOULEVARD", "BR", "BRANCH",
    "BRDG", "BRIDGE", "BYP", "BYPASS", "CALLE", "CSWY", "CAUSEWAY", "CTR", "CENTER", "CIR", "CIRCLE", "COM",
    "COMMON", "CT", "COURT", "CV", "COVE", "CRES", "CRESCENT", "CRSG", "CROSSING", "DR", "DRIVE", "EXWY", "EXP",
    "EXPRWY", "EXPRESSWAY", "FRWY", "FY", "FREEWAY", "GDNS", "GARDENS", "HWY", "HY", "HIGHWAY", "LANE", "LN",
    "LOOP", "MALL", "MNR", "MANOR", "MEWS", "MTWY", "MOTORWAY", "OVAL", "OVPS", "OVERPASS", "PK", "PARK", "PKWY",
    "PARKWAY", "PASS", "PATH", "PIKE", "PL", "PLACE", "PLZ", "PLAZA", "PT", "POINT", "RAMP", "RD", "ROAD", "ROW",
    "ROE", "RUE", "SKWY", "SKYWAY", "SQ", "SQUARE", "ST", "STREET", "TER", "TERRACE", "THWY", "THROUGHWAY",
    "TFWY", "TRAFFICWAY", "TRL", "TRAIL", "TPKE", "TURNPIKE", "UNP", "UNDERPASS", "WALK", "WALL", "WY", "WAY",
};

// Forms are compared whole, so "N.E." is known but "N.E" without its last point is not. No form
// stands in two groups, so the order does not affect a lookup.
const std::array<CompassWordGroup, 8> compass_word_groups = {{
    {"N", {"N.", "NORTH"}},
    {"S", {"S.", "SOUTH"}},
    {"E", {"E.", "EAST"}},
    {"W", {"W.", "WEST"}},
    {"NE", {"N.E.", "NORTHEAST"}},
    {"SE", {"S.E.", "SOUTHEAST"}},
    {"NW", {"N.W.", "NORTHWEST"}},
    {"SW", {"S.W.", "SOUTHWEST"}},
}};

namespace {

// Stops at text.size() at the latest, as skip_word does, so the two can be chained and the result
// still be given to substr, which throws only beyond the size.
std::size_t skip_white_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_white_space(text[at])) ++at;
    return at;
}

std::size_t skip_word(std::string_view text, std::size_t at) {
    while (at < text.size() && !is_white_space(text[at])) ++at;
    return at;
}

bool is_control_or_space(char c) {
    // Where char is signed, a byte above 127 would be negative without this cast, pass the test
    // for 32 or less, and be trimmed away.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 32 || byte == 127;
}

template <typename Predicate>
void trim_front(std::string& text, Predicate remove) {
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), remove));
}

template <typename Predicate>
void trim_back(std::string& text, Predicate remove) {
    // base() points just past the last byte that is kept; when none is kept it is the beginning,
    // and the whole text goes.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), remove).base(), text.end());
}

bool is_not_visible(char c) { return !is_visible_char(c); }

}  // namespace

bool is_white_space(char c) { return c == ' ' || (c >= 9 && c <= 13); }

bool is_visible_char(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 33 && byte <= 126;
}

char upper_case_letter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void upper_case(std::string& text) {
    for (char& c : text) c = upper_case_letter(c);
}

std::size_t count_char(std::string_view text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

std::size_t replace_char(std::string& text, char old_char, char new_char) {
    const std::size_t length_before = text.size();
    if (new_char == '\0') {
        const std::size_t first = text.find(old_char);
        // Cutting "AB/CD" at "/" leaves "AB" but still returns 5. A text without old_char stays
        // whole.
        if (first != std::string::npos) text.resize(first);
        return length_before;
    }
    std::replace(text.begin(), text.end(), old_char, new_char);
    return length_before;
}

std::string get_word(std::string_view line, int n, WordExtent extent) {
    std::size_t at = skip_white_space(line, 0);
    // In " MAIN  ST E" the second word starts at index 7: word_only gives "ST", to_end_of_line "ST
    // E". Past the last word the index rests at the end, which yields the empty text.
    for (int word = 1; word < n; ++word) at = skip_white_space(line, skip_word(line, at));
    if (extent == WordExtent::to_end_of_line) return std::string(line.substr(at));
    return std::string(line.substr(at, skip_word(line, at) - at));
}

std::size_t count_words(std::string_view line) {
    const auto first = std::find_if(line.begin(), line.end(), is_visible_char);
    // With no visible character, first is the end and last the beginning, so the loop does not run
    // and the count is 0.
    const auto last = std::find_if(line.rbegin(), line.rend(), is_visible_char).base();
    std::size_t words = 0;
    bool in_word = false;
    for (auto at = first; at < last; ++at) {
        // Narrower than the white space of get_word: a line feed between two letters keeps them
        // one word here, but splits them there.
        const bool separator = *at == ' ' || *at == '\t';
        if (!separator && !in_word) ++words;
        in_word = !separator;
    }
    return words;
}

void remove_blanks(std::string& text) { std::erase_if(text, is_white_space); }

void trim_left(std::string& text) { trim_front(text, is_not_visible); }

void trim_right(std::string& text) { trim_back(text, is_not_visible); }

void trim_control_and_space(std::string& text) {
    trim_back(text, is_control_or_space);
    trim_front(text, is_control_or_space);
}

void vowels_to_blanks(std::string& text, char replacement) {
    constexpr std::string_view vowels = "AaEeIiOoUu";
    for (char& c : text) {
        if (vowels.find(c) != std::string_view::npos) c = replacement;
    }
}

// "OAK" matches "OAK AVE", and "OAK?" matches "OAK" itself. Nothing after a "*" is looked at, so
// "A*Z" accepts every name that starts with A.
bool pattern_prefix_match(std::string_view name, std::string_view pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '*') return true;
        if (pattern[at] == '?') continue;
        if (at >= name.size() || name[at] != pattern[at]) return false;
    }
    return true;
}

bool name_matches(std::string_view name, std::string_view pattern) {
    std::string prepared_name(name);
    std::string prepared_pattern(pattern);
    upper_case(prepared_name);
    upper_case(prepared_pattern);
    trim_left(prepared_name);
    trim_left(prepared_pattern);

    if (prepared_pattern.starts_with('@')) {
        prepared_pattern.erase(0, 1);
        trim_left(prepared_pattern);
        // Vowels become blanks so that remove_blanks drops them together with the real ones.
        // "@MAPLE" becomes "MPL" and the name "MAPLE ST" becomes "MPLST", which it matches as a
        // prefix. Trailing blanks of the pattern are lost here too.
        vowels_to_blanks(prepared_name, ' ');
        vowels_to_blanks(prepared_pattern, ' ');
        remove_blanks(prepared_name);
        remove_blanks(prepared_pattern);
    }
    // A leading "*" has to be taken before pattern_prefix_match, which would accept every name at
    // it.
    if (prepared_pattern.starts_with('*')) {
        // Inside the rest "?" and "*" stand for themselves.
        prepared_pattern.erase(0, 1);
        trim_left(prepared_pattern);
        // A lone "*" leaves an empty rest, which is found in every name.
        return prepared_name.find(prepared_pattern) != std::string::npos;
    }
    return pattern_prefix_match(prepared_name, prepared_pattern);
}

bool is_street_type_word(std::string& word) {
    upper_case(word);
    return std::find(street_type_words.begin(), street_type_words.end(), word) != street_type_words.end();
}

bool normalize_direction(std::string& word) {
    upper_case(word);
    for (const CompassWordGroup& group : compass_word_groups) {
        if (word == group.short_form || std::find(group.variants.begin(), group.variants.end(), word) !=
                                            group.variants.end()) {
            // "north" becomes "N"; a word that is in no group is left upper-cased only.
            word = group.short_form;
            return true;
        }
    }
    return false;
}
