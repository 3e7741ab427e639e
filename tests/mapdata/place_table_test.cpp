// The place table: its capacity of exactly 1000 places and the fields cut to their widths.
#include "mapdata/place_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table is global and outlives a test, so it is emptied on both sides of each one; a count
// left by an earlier test would shift the indexes used here.
class PlaceTable : public ::testing::Test {
protected:
    void SetUp() override { clear_places(); }
    void TearDown() override { clear_places(); }
};

TEST_F(PlaceTable, HoldsExactlyAThousandPlacesAndRefusesTheNext) {
    for (int i = 0; i < 1000; ++i) {
        // Coordinates run from 1 to 1000, which fits 16 bits; place 999 therefore lies at (1000,
        // 1000), as checked below.
        const auto coord = static_cast<std::int16_t>(i + 1);
        ASSERT_TRUE(append_place(place_record({coord, coord}, "HOTEL", "INN " + std::to_string(i))));
    }
    EXPECT_FALSE(append_place(place_record({5, 5}, "PARK", "LATE")));
    ASSERT_EQ(place_count, 1000);
    EXPECT_EQ(places_in_use().size(), 1000u);
    EXPECT_EQ(place_table[999].name, "INN 999");
    EXPECT_EQ(place_table[999].point(), (Point{1000, 1000}));
    clear_places();
    EXPECT_EQ(place_count, 0);
    // After a refusal and a clear, filling starts again at index 0.
    EXPECT_TRUE(append_place(place_record({5, 5}, "PARK", "FIRST")));
    EXPECT_EQ(place_table[0].name, "FIRST");
}

TEST_F(PlaceTable, TypeAndNameAreCutToFiveAndTwentyNineCharacters) {
    PlaceRecord place = place_record({1, 2}, "RESTAURANT", "THE GRAND HOTEL BY THE RIVERSIDE");
    EXPECT_EQ(place.type, "RESTA");
    EXPECT_EQ(place.name, "THE GRAND HOTEL BY THE RIVERS");
    EXPECT_TRUE(place.not_drawn);
    EXPECT_EQ(place.text_offset, -1);
    // Assigning the fields directly bypasses the cutting done by place_record, so this shows that
    // append_place cuts for itself.
    place.type = "MUSEUMS";
    place.name = std::string(40, 'N');
    ASSERT_TRUE(append_place(place));
    EXPECT_EQ(place_table[0].type, "MUSEU");
    EXPECT_EQ(place_table[0].name, std::string(29, 'N'));
}

}  // namespace
