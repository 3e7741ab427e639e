// Zip code search: which streets a zip text finds, the frame around them, the messages, ESC during the walk,
// and the drawing for a printed map, which finds and draws the same streets without asking or reading keys.
#include "search/zip_code_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/colors.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "common/display/screen_save.h"
#include "mapdata/settings.h"
#include "search/search_sets.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

AddressBytes zips(std::string left, std::string right) {
    AddressBytes address;
    address.left_zip = std::move(left);
    address.right_zip = std::move(right);
    return address;
}

StreetBytes across(int x, int y, int type = 3) { return {x, y, x + 400, y, 0, type}; }

// Streets 0 to 4 lie in the view with the zip codes given; 5 lies outside it, 6 is deleted, 7 of a type that
// is switched off, and 8 has no address record.
struct TownStreet {
    StreetBytes street;
    AddressBytes address;
};
std::vector<TownStreet> zip_town() {
    StreetBytes deleted = across(6000, 6500);
    deleted.deleted = true;
    return {{across(6000, 5500), zips("60614", ".")}, {across(6000, 5700), zips(".", "60615")},
            {across(6000, 5900), zips("60714", "60714")}, {across(6000, 6100), zips(".", ".")},
            {across(6000, 6300), zips("606", ".")},       {across(12000, 6400), zips("60614", "60614")},
            {deleted, zips("60614", ".")},                {across(6000, 6700, 5), zips("60614", ".")},
            {across(6000, 6900), {}}};
}
constexpr std::size_t STREETS_WITH_ADDRESS = 8;
// From the typed zip code waiting for its Enter: the poll that reads Enter, then one poll per street that
// crosses the view.
constexpr int POLLS_TO_THE_THIRD_STREET = 4;

class ZipCodeSearch : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.street_type_switches[5] = 0;
    }
    void open(const std::vector<TownStreet>& town, std::size_t with_address) {
        SearchSet set;
        for (const TownStreet& street : town) set.streets.push_back(street.street);
        for (std::size_t index = 0; index < with_address; ++index) set.addresses.push_back(town[index].address);
        open_search_set(view_, AreaNumber::A, "town", set);
        compute_view();
        redraw_map();
    }
    // The program searches the given number of times, the screen restored after each search.
    void run_searches(int searches) {
        machine().run_program([searches] {
            for (int search = 0; search < searches; ++search) {
                zip_code_search();
                restore_screen();
            }
        });
    }
    [[nodiscard]] int pixel_at(Point map) const {
        const ScreenPoint at = map_to_screen(map);
        return view_.console.machine.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The streets of the town drawn in the highlight's colour, by their middles.
    [[nodiscard]] std::vector<int> highlighted(const std::vector<TownStreet>& town) const {
        std::vector<int> found;
        for (std::size_t index = 0; index < town.size(); ++index) {
            const StreetBytes& street = town[index].street;
            const Point middle{static_cast<std::int16_t>((street.xa + street.xb) / 2),
                               static_cast<std::int16_t>(street.ya)};
            if (pixel_at(middle) == color_pink) found.push_back(static_cast<int>(index));
        }
        return found;
    }
    // True when the frame's corner lies at the screen point of the map point moved by (dx, dy) pixels: its sides
    // are a yellow line on each side of a line in colour 0. inward is 1 for the top left corner, -1 for the
    // bottom right one.
    [[nodiscard]] bool frame_corner_at(Point map, int dx, int dy, int inward) const {
        const ScreenPoint at = map_to_screen(map);
        const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy, along = 3 * inward;
        const auto is = [&](int px, int py, int color) { return view_.console.machine.pixel(px, py) == color; };
        return is(x + along, y - 1, color_yellow) && is(x + along, y, 0) && is(x + along, y + 1, color_yellow) &&
               is(x - 1, y + along, color_yellow) && is(x, y + along, 0) && is(x + 1, y + along, color_yellow);
    }
    ScriptedMachine& machine() { return view_.console.machine; }
    std::string message_line() const { return view_.console.trimmed_row(24); }

    ViewMachine view_;
};

TEST_F(ZipCodeSearch, FindsTheStreetsInTheViewWhoseZipBeginsWithThePattern) {
    struct Case {
        const char* entry;
        std::vector<int> found;
    };
    const Case cases[] = {
        {"606**", {0, 1, 4}},
        {"60614", {0}},  // five digits: that zip code alone
        {"6061", {0, 1}},
        {"*", {0, 1, 2, 3, 4}},  // every street in the view with an address record
        {"60*14", {0, 1, 2, 4}},  // the pattern ends at the first "*"
    };
    const std::vector<TownStreet> town = zip_town();
    open(town, STREETS_WITH_ADDRESS);
    run_searches(static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        machine().enter(c.entry);
        EXPECT_EQ(message_line(),
                  "Zip Code: [" + std::string(c.entry) + "]   Do you want to print the screen?   Yes  No");
        EXPECT_EQ(highlighted(town), c.found);
        EXPECT_EQ(last_zip_pattern, c.entry);
        machine().press(key('n'));
    }
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(ZipCodeSearch, YesAtThePrintQuestionOpensThePrinterMenu) {
    const std::vector<TownStreet> town = zip_town();
    open(town, STREETS_WITH_ADDRESS);
    run_searches(1);
    machine().enter("606**").press(key('y'));
    EXPECT_THAT(machine().screen(), ::testing::HasSubstr("--- Printer ---"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(ZipCodeSearch, TheFrameLiesTenPixelsOutsideTheStreetsFound) {
    // A single street found, its end A south-east of its end B.
    open({{{7200, 6200, 7000, 6000, 0}, zips("94110", ".")}, {across(6000, 7000), zips("94112", ".")}}, 2);
    run_searches(2);
    machine().enter("94110");
    EXPECT_TRUE(frame_corner_at({7000, 6000}, -10, -10, 1));
    EXPECT_TRUE(frame_corner_at({7200, 6200}, 10, 10, -1));
    machine().press(key('n'));
    // Both streets: the box runs from the west end of the one to the south-east end of the other.
    machine().enter("9411");
    EXPECT_TRUE(frame_corner_at({6000, 6000}, -10, -10, 1));
    EXPECT_TRUE(frame_corner_at({7200, 7000}, 10, 10, -1));
    machine().press(key('n'));
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(ZipCodeSearch, SaysWhenNothingIsFoundAndDoesNothingOnAnEmptyEntry) {
    const std::vector<TownStreet> town = zip_town();
    open(town, STREETS_WITH_ADDRESS);
    run_searches(2);
    machine().enter("99999");
    EXPECT_EQ(message_line(), "Zip code 99999 not found.   strike any key");
    EXPECT_EQ(last_zip_pattern, "99999");
    machine().press(key(' '));
    EXPECT_THAT(message_line(), ::testing::StartsWith(ZIP_PROMPT));
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
    EXPECT_EQ(last_zip_pattern, "99999");
}

TEST_F(ZipCodeSearch, ESCStopsTheWalkAndTheStreetsFoundSoFarAreFramed) {
    std::vector<TownStreet> town;
    for (int y = 5500; y <= 6300; y += 200) town.push_back({across(6000, y), zips("60614", ".")});
    open(town, town.size());
    run_searches(1);
    machine().type("60614");
    machine().press_escape_at_poll(POLLS_TO_THE_THIRD_STREET);
    machine().press(BIOS_KEY_ENTER);
    EXPECT_EQ(highlighted(town), (std::vector<int>{0, 1}));
    EXPECT_TRUE(frame_corner_at({6000, 5500}, -10, -10, 1));
    EXPECT_TRUE(frame_corner_at({6400, 5700}, 10, 10, -1));
    EXPECT_THAT(message_line(), HasSubstr("Do you want to print the screen?"));
    machine().press(key('n'));
    EXPECT_TRUE(machine().program_ended());
}

// The drawing for a printed map: on the screen it gives the picture of the search, whatever ESC, and it counts
// every street of the view's bands.
TEST_F(ZipCodeSearch, TheDrawingForPrintingRepeatsTheSearchWithoutReadingKeys) {
    std::vector<TownStreet> town = zip_town();
    town.resize(STREETS_WITH_ADDRESS);
    for (int filler = 0; filler < 600; ++filler) town.push_back({across(12000, 7500), zips("60614", ".")});
    open(town, town.size());
    run_searches(1);
    machine().enter("606**");
    const ScreenImage searched = machine().pixels();
    machine().press(key('n'));
    ASSERT_TRUE(machine().program_ended());

    machine().press_escape_at_poll(1);
    const int polls = machine().poll_count();
    draw_zip_streets();
    EXPECT_EQ(machine().poll_count(), polls);
    EXPECT_FALSE(thick_points);
    EXPECT_EQ(message_line(), "One moment please..." + std::string(30, ' ') + "zip streets:[   500]");
    const ScreenImage printed = machine().pixels();
    for (int y = map_clip_y1; y <= map_clip_y2; ++y)
        for (int x = map_clip_x1; x <= map_clip_x2; ++x)
            ASSERT_EQ(printed.color_at(x, y), searched.color_at(x, y)) << x << ", " << y;
}

}  // namespace
