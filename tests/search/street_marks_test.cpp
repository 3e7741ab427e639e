// One bit per street of the three areas, and the nearest street among the marked ones. The bytes of the
// marks are written by hand: bit n in byte n / 8, least significant bit first, area A's streets first, then
// B's, then C's.
#include "search/street_marks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "mapdata/settings.h"
#include "search/nearest.h"
#include "view/shown_streets.h"
#include "view/view_fixture.h"

namespace {

using Marks = std::vector<std::uint8_t>;

std::vector<StreetBytes> streets_along_y(int count, int y) {
    std::vector<StreetBytes> streets;
    for (int i = 0; i < count; ++i) streets.push_back({7000, y, 7100, y, 0});
    return streets;
}

TEST(StreetMarks, HaveABitForEveryStreetOfTheLoadedAreasInTheirOrder) {
    ViewMachine view;
    view.open_set(AreaNumber::A, "a", streets_along_y(100, 6000));
    EXPECT_EQ(unmarked_streets_of_loaded_areas().bytes.size(), 13u);  // B and C not loaded: 100 / 8 + 1
    view.open_set(AreaNumber::B, "b", streets_along_y(50, 6000));
    view.open_set(AreaNumber::C, "c", streets_along_y(30, 6000));
    StreetMarks marks = unmarked_streets_of_loaded_areas();
    ASSERT_EQ(marks.bytes.size(), 23u);  // 180 / 8 + 1
    mark_street(marks, street_number(AreaNumber::C, 0));  // bit 150
    Marks expected(23, 0);
    expected[18] = 0x40;
    EXPECT_EQ(marks.bytes, expected);
    EXPECT_TRUE(street_marked(marks.bytes, StreetNumber{2000000}));
    EXPECT_FALSE(street_marked(marks.bytes, StreetNumber{1000049}));  // bit 149
    // Beyond the bytes nothing is marked, and marking there changes nothing.
    mark_street(marks, street_number(AreaNumber::C, 200));
    EXPECT_EQ(marks.bytes, expected);
    EXPECT_FALSE(street_marked(Marks{}, StreetNumber{0}));
}

// Streets at y 6000 to 6008 and one of area B at 6001, the cursor at 6003: street 1 (type 0) is nearest of all.
TEST(NearestMarkedStreet, IsTheNearestMarkedOneOfTheRouteTypes) {
    ViewMachine view;
    view.open_set(AreaNumber::A, "a",
                  {{7000, 6000, 7400, 6000, 0}, {7000, 6002, 7400, 6002, 0, 0}, {7000, 6004, 7400, 6004, 0, 8},
                   {7000, 6006, 7400, 6006, 0, 7}, {7000, 6008, 7400, 6008, 0, 15}});
    view.open_set(AreaNumber::B, "b", {{7000, 6001, 7400, 6001, 0}});
    compute_view();
    const Point cursor{7200, 6003};
    const std::optional<NearestStreet> any = find_nearest_street(cursor, street_walk_view(), StreetFilter::All);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->number, StreetNumber{1});

    struct Case {
        Marks marks;
        std::optional<StreetNumber> nearest;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{0b0001'0110}, std::nullopt},  // types 0, 8 and 15
        {{0b0000'0001}, StreetNumber{0}},
        {{0b0000'1001}, StreetNumber{0}},  // streets 0 and 3 are both 3 away: the first wins
        {{0b0000'1000}, StreetNumber{3}},
        {{0b0010'1001}, StreetNumber{1000000}},  // area B's street is bit 5
    };
    for (const Case& c : cases) {
        const std::optional<NearestStreet> nearest =
            find_nearest_street(cursor, street_walk_view(), StreetFilter::MarkedOnly, c.marks);
        const int first_byte = c.marks.empty() ? -1 : c.marks[0];
        ASSERT_EQ(nearest.has_value(), c.nearest.has_value()) << first_byte;
        if (nearest) {
            EXPECT_EQ(nearest->number, *c.nearest) << first_byte;
        }
    }
}

}  // namespace
