// The selection of a whole street: the segments in the view of the start segment's area, type and name are
// marked and drawn thick. The expected marks are bytes written by hand (bit n in byte n / 8, lowest bit first).
#include "search/street_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "view/view_fixture.h"

namespace {

using Marks = std::vector<std::uint8_t>;

// Area A: 0 and 1 in the view, 2 partly in it, 3 outside, 4 a ramp of the same name, 5 another name, 6 deleted;
// area B: one more of the same name number and type.
class WholeStreet : public ::testing::Test {
protected:
    void SetUp() override {
        view_.open_set(AreaNumber::A, "a",
                       {{7000, 6000, 7100, 6000, 0},
                        {7100, 6000, 7200, 6000, 0},
                        {9800, 6000, 10100, 6000, 0},
                        {10100, 6000, 10200, 6000, 0},
                        {7200, 6000, 7300, 6050, 0, 6},
                        {7000, 6100, 7100, 6100, 1},
                        {7000, 6150, 7100, 6150, 0, 3, 0, 3, 0, 0, true}});
        view_.open_set(AreaNumber::B, "b", {{7000, 6200, 7100, 6200, 0}});
        compute_view();
    }
    int pixel_at(Point map) const {
        const ScreenPoint at = map_to_screen(map);
        return view_.console.machine.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    ViewMachine view_;
};

TEST_F(WholeStreet, MarksAndDrawsTheSegmentsInTheViewOfTheStartsAreaTypeAndName) {
    const StreetSelection selection = select_whole_street(StreetNumber{1});
    EXPECT_EQ(selection.end, MarkingEnd::marked);
    EXPECT_EQ(selection.marks.bytes, (Marks{0b0000'0111, 0}));
    EXPECT_EQ(pixel_at({7050, 6000}), color_pink);
    EXPECT_EQ(pixel_at({9850, 6000}), color_pink);
    EXPECT_NE(pixel_at({7050, 6100}), color_pink);
    EXPECT_NE(pixel_at({7050, 6200}), color_pink);
    EXPECT_EQ(view_.console.trimmed_row(24), "One moment please...     <ESC to end selection>");
}

TEST_F(WholeStreet, EscStopsTheMarkingAndKeepsWhatIsMarked) {
    view_.console.machine.press_escape_at_poll(2);  // as the second segment of the street is met
    StreetMarks marks = unmarked_streets_of_loaded_areas();
    EXPECT_EQ(mark_street_segments(StreetNumber{0}, marks), MarkingEnd::stopped);
    EXPECT_EQ(marks.bytes, (Marks{0b0000'0001, 0}));
}

}  // namespace
