// Showing a street: its segments in the view highlighted in a frame, the cursor put on one of the first two, the
// view fitted around the whole street on request, the questions and boxes when none lies in the view, ESC, and
// what each way out means to the list the street was chosen from.
#include "search/show_street.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/colors.h"
#include "search/street_name_search.h"
#include "street_search_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The view is 5000..10000 x 5000..8230. Sorted by the smaller y of each street; chained unless said otherwise.
enum Name : std::int32_t {
    OAK,            // an L inside the view, whose box is 300 x 400
    ONE_SEGMENT,    // inside the view
    ACROSS,         // two segments crossing the whole view from the west: both ends A and B outside
    THREE_SEGMENTS, // A inside, then A outside and B inside, then A inside again
    POINT,          // one segment of no length, inside the view
    FAR,            // outside the view
    FAR_UNCHAINED,  // outside the view, found by scanning
    NOWHERE,        // no street
    OAK_AVENUE,     // outside the view, chained
    UNCHAINED,      // inside the view, found by scanning
};

NamedSet town_set() {
    return {
        {"OAK S", "ONE S", "ACROSS S", "THREE S", "POINT S", "FAR S", "FAR UNCHAINED", "NOWHERE", "OAK A", "UNCHAINED S"},
        {
            {6000, 6000, 6300, 6000, OAK},
            {6300, 6000, 6300, 6400, OAK},
            {7000, 6500, 7100, 6500, ONE_SEGMENT},
            {4000, 7000, 11000, 7000, ACROSS},
            {4000, 7100, 11000, 7100, ACROSS},
            {7000, 7200, 7100, 7200, THREE_SEGMENTS},
            {4000, 7300, 7200, 7300, THREE_SEGMENTS},
            {7300, 7400, 7400, 7400, THREE_SEGMENTS},
            {8000, 7600, 8100, 7600, UNCHAINED},
            {7500, 8000, 7500, 8000, POINT},
            {20000, 20000, 20400, 20300, FAR},
            {20000, 21000, 20100, 21000, FAR_UNCHAINED},
            {20000, 22000, 20100, 22000, OAK_AVENUE},
        },
        {FAR_UNCHAINED, UNCHAINED},
    };
}

bool any_pixel_near(const ScriptedMachine& machine, ScreenPoint at, int color) {
    for (ScreenCoord dy = -2; dy <= 2; ++dy)
        if (machine.pixel(static_cast<int>(at.x), static_cast<int>(at.y + dy)) == color) return true;
    return false;
}

class ShowStreet : public ::testing::Test {
protected:
    void SetUp() override {
        town_.open(AreaNumber::A, "town", town_set());
        town_.draw_map();
    }
    void show(Name name) {
        town_.run([this, name] { end_ = show_street(name, AreaNumber::A); });
    }
    void expect_view(Box expected) const {
        EXPECT_EQ(map_view.window.x1, expected.x1);
        EXPECT_EQ(map_view.window.y1, expected.y1);
        EXPECT_EQ(map_view.window.x2, expected.x2);
        EXPECT_EQ(map_view.window.y2, expected.y2);
    }

    StreetSearchMachine town_;
    ShowStreetEnd end_ = ShowStreetEnd::stopped;
};

TEST_F(ShowStreet, TheSegmentsInTheViewAreHighlightedInAFrameUntilAKey) {
    const Box view_before = map_view.window;
    show(OAK);
    EXPECT_EQ(town_.message_line(), "Street: OAK S   Zoom  ESC");
    const ScriptedMachine& machine = town_.machine();
    EXPECT_TRUE(any_pixel_near(machine, map_to_screen({6150, 6000}), color_pink));
    EXPECT_TRUE(any_pixel_near(machine, map_to_screen({6300, 6200}), color_pink));
    // The frame's sides run 10 pixels outside the box around both segments: a line of colour 0 between two
    // yellow ones.
    const ScreenPoint top_left = map_to_screen({6000, 6000});
    const ScreenPoint bottom_right = map_to_screen({6300, 6400});
    const int middle_x = static_cast<int>((top_left.x + bottom_right.x) / 2);
    const int middle_y = static_cast<int>((top_left.y + bottom_right.y) / 2);
    const auto across_side = [&](int x, int y, int dx, int dy) {
        return std::vector<int>{machine.pixel(x - dx, y - dy), machine.pixel(x, y), machine.pixel(x + dx, y + dy)};
    };
    const std::vector<int> frame_side = {color_yellow, 0, color_yellow};
    EXPECT_EQ(across_side(static_cast<int>(top_left.x - 10), middle_y, 1, 0), frame_side);
    EXPECT_EQ(across_side(static_cast<int>(bottom_right.x + 10), middle_y, 1, 0), frame_side);
    EXPECT_EQ(across_side(middle_x, static_cast<int>(top_left.y - 10), 0, 1), frame_side);
    EXPECT_EQ(across_side(middle_x, static_cast<int>(bottom_right.y + 10), 0, 1), frame_side);

    town_.press_escape();  // any key but Z
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(end_, ShowStreetEnd::shown);
    EXPECT_FALSE(any_pixel_near(machine, map_to_screen({6150, 6000}), color_pink));
    EXPECT_EQ(map_view.window, view_before);
    EXPECT_EQ(map_cursor, (Point{6300, 6000}));
}

// The cursor goes to end A of each of the first two segments in the view when end A lies in the view, else to
// end B, wherever that lies.
TEST_F(ShowStreet, TheCursorGoesOntoEachOfTheFirstTwoSegments) {
    struct Case {
        Name name;
        Point cursor;
    };
    const Case cases[] = {
        {ONE_SEGMENT, {7000, 6500}},
        {ACROSS, {11000, 7100}},
        {THREE_SEGMENTS, {7200, 7300}},
    };
    for (const Case& c : cases) {
        map_cursor = {7500, 6500};
        show(c.name);
        EXPECT_EQ(map_cursor, c.cursor) << c.name;
        town_.press('x');
        ASSERT_TRUE(town_.ended());
    }
}

// The view reaches the box's diagonal (500) left and right of its centre (6150, 6200) and three quarters of it
// upward; its height follows from its width of 1000 on EGA: trunc(1000 / (1.905 x 0.8125)) = 646. The cursor
// ends at the middle of the last segment in it.
TEST_F(ShowStreet, ZoomFitsTheViewAroundTheWholeStreet) {
    show(OAK);
    town_.press('z');
    expect_view({5650, 5825, 6650, 6471});
    EXPECT_EQ(map_cursor, (Point{6300, 6200}));
    EXPECT_EQ(town_.message_line(), "OAK S   strike any key");
    EXPECT_TRUE(any_pixel_near(town_.machine(), map_to_screen({6150, 6000}), color_pink));
    town_.press('x');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(end_, ShowStreetEnd::shown);
    EXPECT_FALSE(any_pixel_near(town_.machine(), map_to_screen({6150, 6000}), color_pink));
}

// The walk over every street of a name found by scanning covers the whole file; the bands of the fitted view
// 7950, 7525 - 8150, 7654 are those of the streets whose smaller y lies from 7425 (exclusive) to 7654: street 8.
TEST_F(ShowStreet, TheWalksOfTheViewThatFollowFindTheBandsOfTheView) {
    show(UNCHAINED);
    town_.press('z');
    expect_view({7950, 7525, 8150, 7654});
    EXPECT_EQ(area_descriptor(AreaNumber::A).band_first, 8);
    EXPECT_EQ(area_descriptor(AreaNumber::A).band_end, 9);
    town_.press('x');
    ASSERT_TRUE(town_.ended());
}

// A box of one point gives the narrowest view at it, 10 units wide and trunc(10 / 1.5478125) = 6 high.
TEST_F(ShowStreet, AStreetOfOnePointGivesTheNarrowestView) {
    show(POINT);
    town_.press('z');
    expect_view({7500, 8000, 7510, 8006});
    EXPECT_EQ(map_cursor, (Point{7500, 8000}));
    town_.press('x');
    EXPECT_EQ(end_, ShowStreetEnd::shown);
}

TEST_F(ShowStreet, AChainedStreetOutsideTheViewIsFoundOnRequest) {
    show(FAR);
    const std::string screen = town_.screen();
    for (const char* line : {"FAR S", "is not within the screen", "area shown. Do you want", "to find the street?",
                             "YES", "NO", "ESC"})
        EXPECT_THAT(screen, HasSubstr(line));
    town_.press('y');
    // Box 20000, 20000 - 20400, 20300: diagonal 500, centre 20200, 20150.
    expect_view({19700, 19775, 20700, 20421});
    EXPECT_EQ(map_cursor, (Point{20200, 20150}));
    EXPECT_EQ(town_.message_line(), "FAR S   strike any key");
    town_.press('x');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(end_, ShowStreetEnd::shown);
}

TEST_F(ShowStreet, AnyAnswerButYesLeavesTheViewAsItWas) {
    const Box view_before = map_view.window;
    for (const BiosKeyWord answer : {bios_key_for_character('n'), BIOS_KEY_ESC}) {
        show(FAR);
        town_.machine().press(answer);
        ASSERT_TRUE(town_.ended());
        EXPECT_EQ(end_, ShowStreetEnd::shown);
        EXPECT_EQ(map_view.window, view_before);
        EXPECT_THAT(town_.screen(), Not(HasSubstr("is not within the screen")));
    }
}

TEST_F(ShowStreet, AStreetFoundByScanningIsNotLookedForBeyondTheView) {
    show(FAR_UNCHAINED);
    const std::string screen = town_.screen();
    for (const char* line : {"FAR UNCHAINED", "- not found within the", "screen area shown. Try",
                             "displaying a bigger area.", "ESC or press RETURN"})
        EXPECT_THAT(screen, HasSubstr(line));
    town_.press_enter();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(end_, ShowStreetEnd::stopped);
    EXPECT_THAT(town_.screen(), Not(HasSubstr("- not found within the")));
}

TEST_F(ShowStreet, ANameWithoutStreetsIsNotFoundAnywhere) {
    const Box view_before = map_view.window;
    show(NOWHERE);
    town_.press('y');
    EXPECT_THAT(town_.screen(), HasSubstr("was not found."));
    EXPECT_THAT(town_.screen(), HasSubstr("ESC or press RETURN"));
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(end_, ShowStreetEnd::stopped);
    EXPECT_EQ(map_view.window, view_before);
    EXPECT_THAT(town_.screen(), Not(HasSubstr("was not found.")));
}

TEST_F(ShowStreet, EscDuringTheWalkStopsIt) {
    town_.machine().press_escape_at_poll(1);
    end_ = show_street(OAK, AreaNumber::A);
    EXPECT_EQ(end_, ShowStreetEnd::stopped);
    EXPECT_EQ(town_.message_line(), "One moment please...  (OAK S)");
}

// Looking at a street and leaving it brings the list back; ESC during a walk, or a street not within reach,
// ends the search as cancelled.
class ShowFromTheList : public ShowStreet {
protected:
    void search(std::string_view entry) {
        town_.run([this] { result_ = street_name_search(StreetNameSearchMode::show); });
        town_.enter(entry);
    }
    StreetNameSearchResult result_;
};

TEST_F(ShowFromTheList, LeavingTheStreetAtItsBarBringsTheListBack) {
    search("oak");
    ASSERT_THAT(town_.shown_list(), ElementsAre("A. OAK S", "B. OAK A", "ESC"));
    town_.press('a');
    EXPECT_THAT(town_.message_line(), HasSubstr("Street: OAK S"));
    town_.press_escape();
    EXPECT_THAT(town_.shown_list(), ElementsAre("A. OAK S", "B. OAK A", "ESC"));
    town_.press('b').press('n');  // not in the view; not looked for
    EXPECT_THAT(town_.shown_list(), ElementsAre("A. OAK S", "B. OAK A", "ESC"));
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
}

TEST_F(ShowFromTheList, AStreetNotWithinReachEndsTheSearch) {
    search("far");
    ASSERT_THAT(town_.shown_list(), ElementsAre("A. FAR S", "B. FAR UNCHAINED", "ESC"));
    town_.press('b');
    EXPECT_THAT(town_.screen(), HasSubstr("- not found within the"));
    town_.press_enter();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
    EXPECT_EQ(result_.name_number, FAR_UNCHAINED);
}

TEST_F(ShowFromTheList, EscWhileTheStreetIsWalkedEndsTheSearch) {
    search("oak");
    ASSERT_THAT(town_.shown_list(), ElementsAre("A. OAK S", "B. OAK A", "ESC"));
    // The list's read takes the key at the first poll; the walk polls next.
    town_.machine().press_escape_at_poll(2);
    town_.press('a');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
    EXPECT_EQ(town_.message_line(), "One moment please...  (OAK S)");
}

}  // namespace
