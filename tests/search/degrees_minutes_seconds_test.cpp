// Angles split into degrees, minutes and seconds, and read back from what a user types.
#include "search/degrees_minutes_seconds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

struct SplitCase {
    double value;
    double degrees, minutes, seconds;
};

TEST(SplitDegrees, PutsTheSignOnTheDegreesAndCutsTheSeconds) {
    const SplitCase cases[] = {
        {40.5, 40, 30, 0},
        {-0.5, -0.0, 30, 0},
        {37.7749, 37, 46, 29},          // 29.64 seconds
        {-122.4194, -122, 25, 9},       // 9.84 seconds
        {0, 0, 0, 0},
        {1 + 23.0 / 60, 1, 23, 0},      // the fraction times 60 rounds up to 23 whole minutes
        {-(7 + 46.0 / 60), -7, 46, 0},
    };
    for (const SplitCase& c : cases) {
        const DegreesMinutesSeconds split = split_degrees(c.value);
        EXPECT_EQ(split.degrees, c.degrees) << c.value;
        EXPECT_EQ(std::signbit(split.degrees), std::signbit(c.degrees)) << c.value;
        EXPECT_EQ(split.minutes, c.minutes) << c.value;
        EXPECT_EQ(split.seconds, c.seconds) << c.value;
        EXPECT_FALSE(std::signbit(split.seconds)) << c.value;
    }
}

// Over every whole minute and second of a half circle: never a negative part or one of 60, and the parts
// never add up to more than the angle, nor to a second or more less.
TEST(SplitDegrees, GivesMinutesAndSecondsFrom0To59ThatAddUpToTheAngle) {
    for (int degrees = 0; degrees <= 180; ++degrees) {
        for (int seconds_in = 0; seconds_in < 3600; ++seconds_in) {
            for (const double sign : {1.0, -1.0}) {
                const double value = sign * (degrees + seconds_in / 3600.0);
                const DegreesMinutesSeconds split = split_degrees(value);
                ASSERT_TRUE(split.minutes >= 0 && split.minutes <= 59 && !std::signbit(split.minutes)) << value;
                ASSERT_TRUE(split.seconds >= 0 && split.seconds <= 59 && !std::signbit(split.seconds)) << value;
                const double sum = std::fabs(split.degrees) + split.minutes / 60 + split.seconds / 3600;
                ASSERT_LE(sum, std::fabs(value) + 1e-9) << value;
                ASSERT_GT(sum + 1.0 / 3600, std::fabs(value) - 1e-9) << value;
            }
        }
    }
}

TEST(DegreesMinutesSecondsEntry, TakesTheSignOfTheTypedDegreesAlsoForMinusZero) {
    struct Case {
        std::string_view entry;
        double degrees;
    };
    const Case cases[] = {
        {"40:30:00", 40.5},
        {"-73 30", -73.5},
        {"-0 30", -0.5},
        {"-0:30", -0.5},
        {"-0,30,36", -0.51},
        {"-0.0:30", -0.5},
        {"0 30", 0.5},
        {"+0 30", 0.5},
        {"37 46 29.64", 37.7749},
        {"  122.5  ", 122.5},
        {"40", 40},
        {"40abc 30", 40},  // reading stops at what is no number
        {"40-30", 39.5},    // the minus belongs to the minutes
        {"1e1 .5 6", 10 + 0.5 / 60 + 6.0 / 3600},
        {"inf 30", 0},     // no inf, nan or hexadecimal forms
        {"nan", 0},
        {"0x10", 0},
        {"- 30", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = read_degrees_minutes_seconds(c.entry);
        ASSERT_TRUE(value) << c.entry;
        EXPECT_NEAR(*value, c.degrees, 1e-12) << c.entry;
    }
}

TEST(DegreesMinutesSecondsEntry, GivesNothingForANumberBeyondTheRangeOfADouble) {
    EXPECT_FALSE(read_degrees_minutes_seconds("1e999"));
    EXPECT_FALSE(read_degrees_minutes_seconds("40 30 -1e400"));
}

}  // namespace
