// Address lines taken apart into house number, direction prefix and the pattern of stored street names.
#include "search/address_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

struct AddressCase {
    std::string_view line;
    std::int64_t number;
    std::string_view prefix;
    std::string_view pattern;
};

void expect_parsed(std::span<const AddressCase> cases) {
    for (const AddressCase& c : cases) {
        const std::optional<ParsedAddress> parsed = parse_street_address(c.line);
        ASSERT_TRUE(parsed) << "[" << c.line << "]";
        EXPECT_EQ(*parsed, (ParsedAddress{c.number, std::string(c.prefix), std::string(c.pattern)}))
            << "[" << c.line << "] gave " << parsed->house_number << " [" << parsed->direction_prefix << "] ["
            << parsed->name_pattern << "]";
    }
}

TEST(AddressParser, TakesTheTypeWordOffTheEndAndTheDirectionOffTheFrontWhenAWordStays) {
    const AddressCase cases[] = {
        {"12 n. oak avenue", 12, "N", "OAK A"},
        {"100 MAIN", 100, "", "MAIN"},
        {"5 NORTH", 5, "", "NORTH"},  // a single word is the name, never a direction
        {"7 N RD", 7, "", "N R"},     // the type word goes first, and the single word left is the name
        {"12 north st", 12, "", "NORTH S"},
        {"12 st", 12, "", "ST"},      // a single type word stays
        {"2810 sloat blvd", 2810, "", "SLOAT B"},
        {"12 oak st ave", 12, "", "OAK ST A"},
        {"12 n e oak", 12, "N", "E OAK"},
        {"12 Northeast Oak", 12, "NE", "OAK"},
        {"2810", 2810, "", ""},
        {"2810   ", 2810, "", ""},
    };
    expect_parsed(cases);
}

TEST(AddressParser, KeepsTheSpacingOfTheNameUnlessATypeWordWasTakenOff) {
    const AddressCase cases[] = {
        {"3 OAK  HILL", 3, "", "OAK  HILL"},
        {"12 n  oak   hill", 12, "N", "OAK   HILL"},
        {"12 oak   hill  rd", 12, "", "OAK HILL R"},
        {"12\tn\r\nelm\tst", 12, "N", "ELM S"},
        {"  12   elm  ", 12, "", "ELM"},
    };
    expect_parsed(cases);
}

TEST(AddressParser, EndsTheLineAtACommaOrHashAndDropsWhatFollowsTheDigits) {
    const AddressCase cases[] = {
        {"40 ELM,APT 4", 40, "", "ELM"},
        {"40 elm st # 4", 40, "", "ELM S"},
        {"40 ,elm st", 40, "", ""},
        {"12abc oak st", 12, "", "OAK S"},
        {"12.5 oak", 12, "", "5 OAK"},  // the point is a blank, so the fraction is the next word
        {"-5 elm", -5, "", "ELM"},
        {"+5 elm", 5, "", "ELM"},
    };
    expect_parsed(cases);
}

// The name search puts " 100 " in front of the typed name and searches for the pattern that comes back.
TEST(AddressParser, LeavesTheMarksOfANameSearchStanding) {
    const AddressCase cases[] = {
        {" 100 main road", 100, "", "MAIN R"},
        {" 100 main rd.", 100, "", "MAIN R"},
        {" 100 n main rd", 100, "N", "MAIN R"},
        {" 100 north", 100, "", "NORTH"},
        {" 100 ,main", 100, "", ""},
        {" 100 #main", 100, "", ""},
        {" 100 @wuud ave", 100, "", "@WUUD A"},
        {" 100 *1st", 100, "", "*1ST"},
        {" 100 m??le", 100, "", "M??LE"},
    };
    expect_parsed(cases);
}

// Dot by dot, N.E. would be the direction N and a name that begins with E.
TEST(AddressParser, TakesADottedCompassWordAfterTheNumberAsOneDirection) {
    const AddressCase cases[] = {
        {"12 N.E. OAK ST", 12, "NE", "OAK S"},
        {"12 s.w. main", 12, "SW", "MAIN"},
        {"12 n.w.  oak  hill", 12, "NW", "OAK  HILL"},
        {"12 N.E.", 12, "", "NE"},
        {"12 N.E.OAK", 12, "N", "E OAK"},     // no compass word: the dots part it as before
        {"12 oak n.e.", 12, "", "OAK N E"},  // only the word after the number is folded
    };
    expect_parsed(cases);
}

TEST(AddressParser, ReadsTheHouseNumberWideSoThatOneBeyond32BitsCanBeRefused) {
    struct Case {
        std::string_view line;
        std::int64_t number;
        bool fits;
    };
    const Case cases[] = {
        {"2147483647 main", 2147483647, true},
        {"2147483648 main", 2147483648, false},
        {"4294967296 main", 4294967296, false},  // would be 0 in 32 bits
        {"-2147483648 main", -2147483648, true},
        {"-2147483649 main", -2147483649, false},
        {"99999999999999999999999 main", INT64_MAX, false},
    };
    for (const Case& c : cases) {
        const std::optional<ParsedAddress> parsed = parse_street_address(c.line);
        ASSERT_TRUE(parsed) << c.line;
        EXPECT_EQ(parsed->house_number, c.number) << c.line;
        EXPECT_EQ(house_number_fits_32_bits(*parsed), c.fits) << c.line;
        EXPECT_EQ(parsed->name_pattern, "MAIN") << c.line;
    }
}

TEST(AddressParser, GivesNothingForALineThatDoesNotBeginWithANumber) {
    for (const std::string_view line : {"", "   ", "main st", "n 12 main", ",12 main", "#12 main", "- 12 main",
                                        "x12"}) {
        EXPECT_FALSE(parse_street_address(line)) << "[" << line << "]";
    }
}

// Every line made of up to four of these pieces: no crash, and what comes back has the promised form.
TEST(AddressParser, GivesAWellFormedResultForAnyMixOfAwkwardPieces) {
    const std::string_view pieces[] = {"12", " ",  ".",    ",",    "#",    "N.E.", "n",
                                       "RD", "\t", "\x80", "\x01", "-",    std::string_view("\0", 1)};
    const auto is_direction = [](const std::string& prefix) {
        for (const std::string_view form : {"", "N", "S", "E", "W", "NE", "SE", "NW", "SW"}) {
            if (prefix == form) return true;
        }
        return false;
    };
    const std::size_t count = std::size(pieces);
    for (std::size_t code = 0; code < count * count * count * count; ++code) {
        std::string line;
        for (std::size_t rest = code; rest > 0; rest /= count) line += pieces[rest % count];
        const std::optional<ParsedAddress> parsed = parse_street_address(line);
        if (!parsed) continue;
        EXPECT_TRUE(is_direction(parsed->direction_prefix)) << line;
        const std::string& name = parsed->name_pattern;
        if (name.empty()) continue;
        EXPECT_TRUE(name.front() > ' ' && name.front() <= '~' && name.back() > ' ' && name.back() <= '~') << line;
        EXPECT_EQ(name.find_first_of(".,#\t"), std::string::npos) << line;
    }
}

}  // namespace
