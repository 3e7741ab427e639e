// What Auto-Place reads in a place's text: the zip code of the second line, the street address of the first, and
// the first "@LL" line that gives two numbers; lines longer than 79 characters are read whole.
#include "places/place_position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlaceZipCode, IsTheLastWordBeforeTheFirstHyphenWhenItBeginsWithANumber) {
    const struct {
        const char* line;
        const char* zip;
    } cases[] = {
        {"San Francisco, CA 94112", "94112"},
        {"San Francisco, CA 94102-1234", "94102"},  // nine digits with a hyphen after the fifth
        {"San Francisco,CA,94110", "94110"},        // commas part the words
        {"Oakland CA 946123", "94612"},             // cut to five
        {"Suite 12 - Oakland CA", "12"},            // the line ends at the hyphen
        {"94110 San Francisco", ""},
        {"San Francisco, CA", ""},
        {"Box 7a", "7a"},  // "%ld" reads the 7
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(place_zip_code(c.line), c.zip) << c.line;
}

TEST(PlaceAddress, IsTheFirstLineParsedWithTheZipOfTheSecond) {
    const std::vector<std::string> text = {"131 S Hill Blvd", "San Francisco, CA 94112", "more"};
    const std::optional<AddressQuery> address = place_address_of_text(text);
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, (AddressQuery{131, "S", "HILL B", "94112"}));

    const std::vector<std::string> one_line = {"822 Howard St"};
    EXPECT_EQ(place_address_of_text(one_line), (AddressQuery{822, "", "HOWARD S", ""}));

    const std::vector<std::vector<std::string>> no_address = {
        {},
        {"Main Street 12", "San Francisco, CA 94112"},
        {"", "822 Howard St"},  // only the first line is an address line
        {"99999999999 Howard St"},
    };
    for (const auto& lines : no_address) EXPECT_FALSE(place_address_of_text(lines)) << lines.size();
}

TEST(PlaceAddress, LinesLongerThan79CharactersAreReadWhole) {
    const std::string far_out(90, ' ');
    const std::vector<std::string> text = {far_out + "1301 Sunset Blvd", far_out + "San Francisco, CA 94122"};
    EXPECT_EQ(place_address_of_text(text), (AddressQuery{1301, "", "SUNSET B", "94122"}));
}

TEST(PlaceLatLong, IsTheFirstAtLLLineThatGivesTwoNumbers) {
    const std::vector<std::string> text = {
        "@ll 1 2",            // upper case only
        " @LL 3 4",           // at the line start only
        "@LL 37.5",           // one number
        "@LL north -122.4",   // no number
        "@LL 37.734420 -122.438392",
        "@LL 5 6",
    };
    const std::optional<LatLong> position = place_latlong_of_text(text);
    ASSERT_TRUE(position);
    EXPECT_DOUBLE_EQ(position->latitude, 37.734420);
    EXPECT_DOUBLE_EQ(position->longitude, -122.438392);

    // The numbers are read from the fifth character: "@LL" and one more character come before them.
    const std::vector<std::string> glued = {"@LL:40.1,-74.9"};
    EXPECT_FALSE(place_latlong_of_text(glued));  // "%lf %lf" stops at the comma
    const std::vector<std::string> tight = {"@LL:40.1 -74.9", std::string(100, ' ')};
    ASSERT_TRUE(place_latlong_of_text(tight));
    EXPECT_DOUBLE_EQ(place_latlong_of_text(tight)->longitude, -74.9);
    const std::vector<std::string> short_lines = {"@LL", "@LL "};
    EXPECT_FALSE(place_latlong_of_text(short_lines));
}

}  // namespace
