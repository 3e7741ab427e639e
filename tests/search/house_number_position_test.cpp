// Where a house number lies on a street: the side that holds it and the point in proportion along the segment,
// each figure worked by hand.
#include "search/house_number_position.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

void PrintTo(const HouseNumberPlace& place, std::ostream* out) {
    *out << street_side_text(place.side) << " (" << place.point.x << ", " << place.point.y << ")";
}

namespace {

AddressRecord numbered(std::int32_t left_a, std::int32_t left_b, std::int32_t right_a, std::int32_t right_b) {
    AddressRecord address = empty_address_record();
    address.left_a = left_a, address.left_b = left_b, address.right_a = right_a, address.right_b = right_b;
    return address;
}

struct Case {
    const char* what;
    AddressRecord address;
    std::int32_t house_number;
    bool in_range;
    std::optional<HouseNumberPlace> place;
};

constexpr Point EAST_A{1000, 1000};
constexpr Point EAST_B{1100, 1000};

TEST(HouseNumberPosition, TheSideThatHoldsTheNumberAndThePointInProportionOnTheStreet) {
    const Case cases[] = {
        {"150: left, r = 0.5", numbered(100, 200, 101, 201), 150, true,
         HouseNumberPlace{StreetSide::left, {1050, 1000}}},
        {"176: left, r = 0.76, trunc(1076.0)", numbered(100, 200, 101, 201), 176, true,
         HouseNumberPlace{StreetSide::left, {1076, 1000}}},
        {"151: right, r = 0.5", numbered(100, 200, 101, 201), 151, true,
         HouseNumberPlace{StreetSide::right, {1050, 1000}}},
        {"201: the right side's B end", numbered(100, 200, 101, 201), 201, true,
         HouseNumberPlace{StreetSide::right, {1100, 1000}}},
        {"falling side: (150 - 200) / (100 - 200) = 0.5", numbered(200, 100, 101, 201), 150, true,
         HouseNumberPlace{StreetSide::left, {1050, 1000}}},
        {"202: beyond both sides", numbered(100, 200, 101, 201), 202, false, std::nullopt},
        {"a left side from 0 is taken last, when the odd right side does not hold 10: r = 10 / 20",
         numbered(0, 20, 1, 19), 10, true, HouseNumberPlace{StreetSide::left, {1050, 1000}}},
        {"a left side from 0 is left out; the right side holds 10: r = 8 / 28", numbered(0, 20, 2, 30), 10, true,
         HouseNumberPlace{StreetSide::right, {1028, 1000}}},
        {"house number 0 on sides numbered 0 to 0: the middle of the left side", numbered(0, 0, 0, 0), 0, true,
         HouseNumberPlace{StreetSide::left, {1050, 1000}}},
        {"both sides hold it: left first", numbered(100, 200, 100, 300), 150, true,
         HouseNumberPlace{StreetSide::left, {1050, 1000}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(address_in_range(c.address, c.house_number), c.in_range) << c.what;
        EXPECT_EQ(place_house_number(EAST_A, EAST_B, c.address, c.house_number), c.place) << c.what;
    }
}

// A side of the house number's parity is taken only when its range holds the number: otherwise the point would
// lie beyond the segment, or, for a side numbered 0 to 0, in the middle of a side that has no houses.
TEST(HouseNumberPosition, ASideOfTheRightParityIsTakenOnlyWhenItsRangeHoldsTheNumber) {
    const Case cases[] = {
        {"one-sided street: 120 on the right, r = 0.2, not the middle of the bare left", numbered(0, 0, 100, 200),
         120, true, HouseNumberPlace{StreetSide::right, {1020, 1000}}},
        {"one-sided street, numbers on the left: 111 stays there", numbered(101, 201, 0, 0), 111, true,
         HouseNumberPlace{StreetSide::left, {1010, 1000}}},
        {"both even: 250 on the right, r = 48 / 98 = 0.4898, not r = 1.5 on the left", numbered(100, 200, 202, 300),
         250, true, HouseNumberPlace{StreetSide::right, {1048, 1000}}},
        {"both even, falling right side: 290 at r = (290 - 300) / (202 - 300) = 0.102", numbered(100, 200, 300, 202),
         290, true, HouseNumberPlace{StreetSide::right, {1010, 1000}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(address_in_range(c.address, c.house_number), c.in_range) << c.what;
        EXPECT_EQ(place_house_number(EAST_A, EAST_B, c.address, c.house_number), c.place) << c.what;
    }
}

// On a slanting segment both coordinates go in proportion and are truncated toward zero.
TEST(HouseNumberPosition, BothCoordinatesAreTruncatedOnASlantingStreet) {
    // r = (25 - 1) / 98 = 0.2449: x = 2000 + 24.49, y = 3000 - 48.98.
    EXPECT_EQ(place_house_number({2000, 3000}, {2100, 2800}, numbered(1, 99, 0, 0), 25),
              (HouseNumberPlace{StreetSide::left, {2024, 2951}}));
    // A one-point segment: the middle is the point itself.
    EXPECT_EQ(place_house_number({2000, 3000}, {2000, 3000}, numbered(1, 99, 0, 0), 25),
              (HouseNumberPlace{StreetSide::left, {2000, 3000}}));
}

}  // namespace
