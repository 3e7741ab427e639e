/*
 * Pins down how the text helpers class bytes, trim and split lines, match names against patterns,
 * and recognise street types and directions. Many helpers change the string they are given, so the
 * tests pass a local string and then compare its contents. Two ideas of what to strip are kept
 * apart: one goes by visible bytes, 33 to 126, the other spares bytes above 127. The last test
 * repeats several checks on texts hundreds of characters long.
 */
#include "common/base/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Each;
using ::testing::Not;

TEST(CharacterClasses, OnlyTheNamedBytesCount) {
    struct Case {
        int byte;
        bool white;
        bool visible;
    };
    // The rows sit on both sides of each boundary: white space is 9 to 13 and 32, visible is 33 to
    // 126. Bytes such as 0 or 127 belong to neither class, so one test is not the opposite of the
    // other.
    const std::vector<Case> cases = {
        {0, false, false},    {8, false, false},  {9, true, false},     {13, true, false},
        {14, false, false},   {31, false, false}, {32, true, false},    {33, false, true},
        {126, false, true},   {127, false, false}, {128, false, false}, {0xE9, false, false},
        {255, false, false},
    };
    for (const Case& c : cases) {
        // Where char is signed, 128 and above become negative here. The classes must come out the
        // same on either kind of platform.
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(is_white_space(byte), c.white) << c.byte;
        EXPECT_EQ(is_visible_char(byte), c.visible) << c.byte;
    }
}

TEST(UpperCase, ChangesOnlyAsciiLetters) {
    // The backquote and the brace are the neighbours of a and z in ASCII, so a range wrong by one
    // at either end would change them.
    std::string text = "main st. \xe4\xe9 `{ z";
    upper_case(text);
    EXPECT_EQ(text, "MAIN ST. \xe4\xe9 `{ Z");
}

TEST(ReplaceChar, ReplacesEveryOccurrenceAndReturnsTheOldLength) {
    std::string text = "X,Y,Z";
    EXPECT_EQ(count_char(text, ','), 2u);
    // The result is the length of the text, 5, not the number of replacements, which is 2.
    EXPECT_EQ(replace_char(text, ',', ';'), 5u);
    EXPECT_EQ(text, "X;Y;Z");
}

TEST(ReplaceChar, ANulEndsTheTextAtTheFirstOccurrence) {
    std::string text = "X,Y,Z";
    EXPECT_EQ(replace_char(text, ',', '\0'), 5u);
    // The comparison takes in the string's size, so it needs a real cut from 5 characters to 1; a
    // NUL merely stored inside the string would fail.
    EXPECT_EQ(text, "X");
}

TEST(GetWord, CountsWordsAcrossAnyWhiteSpace) {
    // The views in the table point into this string, so it has to outlive them.
    const std::string line = "  12  MAIN   AVE ";
    struct Case {
        std::string_view line;
        int n;
        WordExtent extent;
        std::string_view word;
    };
    // Words are numbered from 1, and a smaller number is taken as 1. A number past the last word
    // gives an empty result in both forms. The form that runs to the end of the line starts at the
    // word itself but keeps the inner and trailing blanks.
    const std::vector<Case> cases = {
        {line, 2, WordExtent::word_only, "MAIN"},
        {line, 2, WordExtent::to_end_of_line, "MAIN   AVE "},
        {line, 4, WordExtent::word_only, ""},
        {line, 4, WordExtent::to_end_of_line, ""},
        {line, 1, WordExtent::word_only, "12"},
        {line, 0, WordExtent::word_only, "12"},
        {line, -3, WordExtent::to_end_of_line, "12  MAIN   AVE "},
        {line, 3, WordExtent::word_only, "AVE"},
        {"A\tB\r\nC\vD", 4, WordExtent::word_only, "D"},
        {"", 1, WordExtent::word_only, ""},
        {"   ", 1, WordExtent::to_end_of_line, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(get_word(c.line, c.n, c.extent), c.word) << '"' << c.line << "\" word " << c.n;
    }
}

TEST(CountWords, CountsPiecesBetweenTheVisibleEnds) {
    struct Case {
        std::string_view line;
        std::size_t words;
    };
    // The line is cut to its first and last visible bytes before the pieces are counted. In the
    // last row the outer \xe9 bytes go with their blanks, leaving "A B" and so 2 instead of 4.
    const std::vector<Case> cases = {
        {"X\tY  Z", 3},
        {"   ", 0},
        {"", 0},
        {" MAIN  ST \r\n", 2},
        {"\x01MAIN\x7f", 1},     // control bytes at the ends are trimmed
        {"\xe9\xe9", 0},         // bytes above 126 are not visible
        {"\xe9 A B \xe9", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(count_words(c.line), c.words) << '"' << c.line << '"';
}

TEST(Trimming, TrimLeftAndRightRemoveEveryByteThatIsNotVisible) {
    std::string only_blanks_and_controls = " \x01\t\x7f \x1f";
    trim_left(only_blanks_and_controls);
    EXPECT_EQ(only_blanks_and_controls, "");

    // The leading \xe9 goes although it is a letter in some code pages, because it is not a
    // visible byte. The one at the other end stays until trim_right runs.
    std::string text = "\xe9 MAIN ST \xe9\r\n";
    trim_left(text);
    EXPECT_EQ(text, "MAIN ST \xe9\r\n");
    trim_right(text);
    EXPECT_EQ(text, "MAIN ST");
}

TEST(Trimming, TheUtilitiesTrimKeepsCodePageLetters) {
    // Unlike trim_left and trim_right, this trim keeps \xc4 and \xe9 at the ends. It takes away
    // blanks and control bytes, 127 included.
    std::string name = "\t\x01 \xc4MTERSTRASSE \xe9 \x7f\r\n";
    trim_control_and_space(name);
    EXPECT_EQ(name, "\xc4MTERSTRASSE \xe9");

    // The length is given because the text holds a NUL as its second byte. Without it the string
    // would stop there and hold a single blank.
    std::string nothing = std::string(" \x00\x1f\x7f\r\n", 6);
    trim_control_and_space(nothing);
    EXPECT_EQ(nothing, "");
}

TEST(RemoveBlanks, RemovesAllWhiteSpaceAndNothingElse) {
    std::string text = " A\tB\nC \r\x01\xe9 ";
    remove_blanks(text);
    // Bytes 1 and \xe9 stay: the test here is white space, not visibility.
    EXPECT_EQ(text, "ABC\x01\xe9");
}

TEST(VowelsToBlanks, YIsNoVowel) {
    std::string text = "YORK Avenue";
    vowels_to_blanks(text, '-');
    // Vowels of either case are replaced one for one, so the text keeps its length.
    EXPECT_EQ(text, "Y-RK -v-n--");
}

struct PatternCase {
    std::string_view name;
    std::string_view pattern;
    bool matches;
};

// Takes the matcher as a function pointer so that both pattern functions share one loop. A failure
// is reported at the line below, the same for all rows, so the message has to name the row.
void expect_matches(bool (*match)(std::string_view, std::string_view), const std::vector<PatternCase>& cases) {
    for (const PatternCase& c : cases) {
        EXPECT_EQ(match(c.name, c.pattern), c.matches) << "name \"" << c.name << "\" pattern \"" << c.pattern << '"';
    }
}

TEST(PatternPrefixMatch, QuestionMarkAndStar) {
    expect_matches(pattern_prefix_match, {
                                             {"MAIN AVE", "MA", true},
                                             {"MAIN AVE", "M?IN", true},
                                             {"MOIN", "M?IN", true},
                                             {"MAIN", "MA*X", true},
                                             {"ANY", "", true},
                                             {"", "", true},
                                             {"MA", "MA??", true},
                                             {"MA", "MA?*Z", true},
                                             {"MA", "MA?X", false},
                                             {"MA", "MAX", false},
                                             {"MB", "MA", false},
                                             {"ma", "MA", false},
                                         });
}

// Here case is ignored and leading blanks and control bytes are skipped on both sides, unlike in
// pattern_prefix_match. A trailing blank still counts.
TEST(NameMatches, PrefixPatterns) {
    expect_matches(name_matches, {
                                     {"MAIN AVE", "main", true},
                                     {"main ave", "MAIN A", true},
                                     {"MAIN", "MAIN ", false},  // the pattern's trailing blank must be matched
                                     {"MAIN ", "MAIN ", true},
                                     {"   MAIN", " \x01MA", true},
                                     {"MAIN", "MAI?", true},
                                     {"MAI", "MAI?X", false},
                                     {"MAIN", "MAINS", false},
                                 });
}

// After a leading star the rest is looked for anywhere in the name, with its own leading blanks
// dropped but its trailing ones kept. A lone star matches even an empty name.
TEST(NameMatches, SubstringPatterns) {
    expect_matches(name_matches, {
                                     {"ANY NAME", "*", true},
                                     {"", "*", true},
                                     {"BIG OAK RD", "*OAK", true},
                                     {"BIG OAK RD", "* oak", true},
                                     {"BIG OAK RD", "*OAK RD ", false},
                                     {"BIG OAK RD", "*O?K", false},  // "?" stands for itself here
                                     {"WHO? OAK", "*O? O", true},
                                     {"BIG OAK RD", "*PINE", false},
                                 });
}

// A skeleton leaves out vowels and blanks: MAPLE AVE becomes MPLV, and "@MAPEL" becomes MPL, which
// is its start. "@RK" fails because the comparison begins at the Y of YRK.
TEST(NameMatches, ConsonantSkeletons) {
    expect_matches(name_matches, {
                                     {"MAPLE AVE", "@MPL", true},
                                     {"MAPLE AVE", "@MAPEL", true},
                                     {"maple ave", "@ maple av", true},
                                     {"MAPLE AVE", "@MPLS", false},
                                     {"YORK", "@RK", false},  // the skeleton of YORK is YRK
                                     {"YORK", "@YRK", true},
                                     {"ANY", "@", true},
                                     {"MAPLE AVE", "@*PLV", true},   // the skeleton of the rest, anywhere
                                     {"MAPLE AVE", "*@PL", false},   // "@" after "*" is a plain byte
                                     {"CAFE @MAPLE", "*@MAP", true},
                                 });
}

TEST(StreetTypeWord, UpperCasesTheWordAndComparesWholeWords) {
    struct Case {
        std::string word;
        bool is_type;
        std::string_view after;
    };
    const std::vector<Case> cases = {
        {"rd", true, "RD"},      {"Avenida", true, "AVENIDA"}, {"ROE", true, "ROE"}, {"WAY", true, "WAY"},
        {"RDS", false, "RDS"},   {"R", false, "R"},            {"st.", false, "ST."}, {"", false, ""},
    };
    // The loop takes a copy because the function rewrites the word in place, even when it answers
    // false, as "st." turning into "ST." shows.
    for (Case c : cases) {
        EXPECT_EQ(is_street_type_word(c.word), c.is_type) << c.after;
        EXPECT_EQ(c.word, c.after);
    }
    EXPECT_THAT(street_type_words, Each(Not(std::string_view{})));
}

TEST(NormalizeDirection, GivesTheShortFormOfAnyCompassWord) {
    struct Case {
        std::string word;
        bool is_direction;
        std::string_view after;
    };
    // Dots are dropped here, while is_street_type_word keeps them. Words that are no direction are
    // upper-cased all the same, so "nne" comes back as "NNE".
    const std::vector<Case> cases = {
        {"north", true, "N"},   {"n.e.", true, "NE"},          {"N", true, "N"},     {"s.", true, "S"},
        {"West", true, "W"},    {"southwest", true, "SW"},     {"Nw", true, "NW"},   {"S.E.", true, "SE"},
        {"NORTHERN", false, "NORTHERN"}, {"nne", false, "NNE"}, {"", false, ""},
    };
    for (Case c : cases) {
        EXPECT_EQ(normalize_direction(c.word), c.is_direction) << c.after;
        EXPECT_EQ(c.word, c.after);
    }
}

// Nothing is held in a fixed buffer: the results for long texts are those for short ones.
TEST(LongTexts, HelpersTakeTextsOfAnyLength) {
    const std::string padding(300, 'B');
    const std::string name = padding + " OAK ROAD";

    EXPECT_TRUE(name_matches(name, "*oak"));
    EXPECT_TRUE(name_matches(name, padding + " O?K R"));
    EXPECT_FALSE(name_matches(name, name + "S"));
    // The padding has no vowels, so both skeletons are 300 B's followed by KRD. The 500 leading
    // blanks must not count.
    EXPECT_TRUE(name_matches(std::string(500, ' ') + name, "@" + padding + " K RD"));

    std::string line;
    // Each of the 400 words is preceded by two blanks, which is the 800 that remove_blanks takes
    // out below.
    for (int word = 1; word <= 400; ++word) line += "  W" + std::to_string(word);
    EXPECT_EQ(count_words(line), 400u);
    EXPECT_EQ(get_word(line, 350), "W350");
    EXPECT_EQ(get_word(line, 399, WordExtent::to_end_of_line), "W399  W400");

    std::string padded = std::string(300, ' ') + name + std::string(300, '\x01');
    trim_left(padded);
    trim_right(padded);
    EXPECT_EQ(padded, name);

    std::string spaced = line;
    remove_blanks(spaced);
    EXPECT_EQ(spaced.size(), line.size() - 800);
}

}  // namespace
