// Text helpers shared by the map program and the street-file utilities: counting, cutting and trimming 8-bit
// texts, and the street-name pattern matcher behind every name search, with the two word tables that the
// address parser uses. Only byte values count: the code page and the locale are never consulted, and a text of
// any length gives the same results.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Bytes 9-13 and 32.
[[nodiscard]] bool is_white_space(char c);
// Bytes 33-126: letters, digits and punctuation. Control bytes and bytes above 126 are not visible.
[[nodiscard]] bool is_visible_char(char c);

// Upper-casing changes a-z only; bytes above 127 stay as they are.
[[nodiscard]] char upper_case_letter(char c);
void upper_case(std::string& text);

[[nodiscard]] std::size_t count_char(std::string_view text, char c);

// Replaces every old_char by new_char and returns the length the text had before. A new_char of 0 ends the
// text at the first old_char, as a terminator would.
std::size_t replace_char(std::string& text, char old_char, char new_char);

enum class WordExtent { word_only, to_end_of_line };

// The n-th word (from 1; n of 1 or less gives the first) of a line whose words are separated by white space,
// or, with to_end_of_line, everything from the start of that word on, inner and trailing white space included.
// A line with fewer than n words gives an empty text.
[[nodiscard]] std::string get_word(std::string_view line, int n, WordExtent extent = WordExtent::word_only);

// Words between the first and the last visible character, separated by runs of blanks and tabs.
[[nodiscard]] std::size_t count_words(std::string_view line);

void remove_blanks(std::string& text);  // removes every white-space byte
void trim_left(std::string& text);      // removes the leading bytes that are not visible characters
void trim_right(std::string& text);     // removes the trailing bytes that are not visible characters

// For the street-file utilities' names and texts: removes leading and trailing white space, control bytes and
// 127, but keeps bytes above 127, so that a name ending in a code-page letter survives.
void trim_control_and_space(std::string& text);

// Replaces each of A E I O U, either case, by the replacement; Y is no vowel.
void vowels_to_blanks(std::string& text, char replacement);

// True when the name begins with what the pattern describes: "?" takes any byte or the end of the name, "*"
// accepts whatever follows, every other byte must be equal. The empty pattern matches every name.
[[nodiscard]] bool pattern_prefix_match(std::string_view name, std::string_view pattern);

// The street-name pattern of every name search, without regard to case: a plain pattern is a prefix pattern
// (trailing blanks count); "*" first looks for the rest anywhere in the name; "@" first compares the
// consonant skeletons of both (vowels and blanks dropped), and may itself be followed by "*".
[[nodiscard]] bool name_matches(std::string_view name, std::string_view pattern);

// Both upper-case the word in place first, so that the caller is left with the form that was compared.
[[nodiscard]] bool is_street_type_word(std::string& word);
// Replaces a compass word (NORTH, N., N ...) by its group's short form.
[[nodiscard]] bool normalize_direction(std::string& word);

// The words that may end a street name (RD, ROAD, AVE ...), upper-case.
extern const std::array<std::string_view, 101> street_type_words;

struct CompassWordGroup {
    std::string_view short_form;  // also accepted as input
    std::array<std::string_view, 2> variants;
};
// N, S, E, W, NE, SE, NW, SW, in that order.
extern const std::array<CompassWordGroup, 8> compass_word_groups;
