// The Street Search menu: its items, the choice of streets for the zip code search through area A's threshold,
// which every way out of the menu gives back, the name search, and the street names written onto the map.
#include "search/street_search_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/map_frame.h"
#include "common/display/screen_save.h"
#include "view/labels.h"
#include "street_search_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr std::int16_t THRESHOLD_OF_THE_SET = 2000;
constexpr std::uint8_t NO_STREET_NAMES = 0;

constexpr int MAJOR_STREET = 1;
constexpr int MINOR_STREET = 3;

NamedSet town_set() {
    return {{"OAK S", "ELM S"},
            {{5500, 6000, 9500, 6000, 0, MAJOR_STREET}, {5500, 7000, 9500, 7000, 1, MINOR_STREET}},
            {}};
}

std::int16_t threshold_of_area_a() { return area_descriptor(AreaNumber::A).header.threshold; }

bool menu_shown(const StreetSearchMachine& town) { return town.screen().find("--- Street Search ---") != std::string::npos; }

// What the map area shows, pixel by pixel.
std::vector<int> map_pixels(const ScriptedMachine& machine) {
    const ScreenImage screen = machine.pixels();
    std::vector<int> pixels;
    for (int y = map_clip_y1; y <= map_clip_y2; ++y)
        for (int x = map_clip_x1; x <= map_clip_x2; ++x) pixels.push_back(screen.color_at(x, y));
    return pixels;
}

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        settings.street_names_mode = NO_STREET_NAMES;
        town_.open(AreaNumber::A, "town", town_set());
        town_.draw_map();
        ASSERT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);
    }
    void open_menu() { town_.run([] { street_search_menu(); }); }

    StreetSearchMachine town_;
};

TEST_F(Menu, ShowsItsItemsAndEscEndsIt) {
    open_menu();
    const std::string screen = town_.screen();
    for (const char* item : {" --- Street Search ---", "Name search", "Address search", "Intersection of 2 streets",
                             "Zip code search", "Jump a given distance", "Print street names on map", "F1-Help", "ESC"})
        EXPECT_THAT(screen, HasSubstr(item));
    town_.machine().press(bios_key_for_function_key(1));
    EXPECT_THAT(town_.message_line(), HasSubstr("strike any key"));  // the help, or that it cannot be found
    town_.press('x');
    EXPECT_TRUE(menu_shown(town_));
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_FALSE(menu_shown(town_));
}

// Screen area searches the sub-file set in area B, Major streets only area A itself, Full search from the Main
// Map; the threshold holds while the menu is open and is given back when it closes.
constexpr const char* ZIP_PROMPT = "Zip Code Search - (example: 71342 or 606** )  Enter zip code:";

TEST_F(Menu, TheZipSearchsChoiceOfStreetsSetsTheThresholdUntilTheMenuCloses) {
    struct Case {
        bool sub_file;
        std::string keys;
        std::int16_t threshold;
    };
    const Case cases[] = {
        {false, "s", 32000}, {false, "ms", 32000},  // without a sub-file there is no Major streets only
        {true, "s", 32000},  {true, "m", 0},        {true, "f", 32000},
    };
    for (const Case& c : cases) {
        area_descriptor(AreaNumber::A).sub_file_loaded = c.sub_file;
        map_view.window = {5000, 5000, 10000, 8230};
        open_menu();
        town_.press('z');
        EXPECT_THAT(town_.message_line(), HasSubstr("Search:  Screen area"));
        EXPECT_EQ(town_.message_line().find("Major streets only") != std::string::npos, c.sub_file);
        town_.machine().type(c.keys);
        EXPECT_THAT(town_.message_line(), HasSubstr(ZIP_PROMPT)) << c.keys;
        EXPECT_EQ(threshold_of_area_a(), c.threshold) << c.keys;
        // The Main Map starts at the set's borders.
        EXPECT_EQ(map_view.window.x1 == 15000 && map_view.window.y1 == 15000, c.keys == "f") << c.keys;
        town_.press_escape();
        ASSERT_TRUE(town_.ended());
        EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET) << c.keys;
    }
}

TEST_F(Menu, EveryWayOutGivesTheThresholdBack) {
    // ESC at the choice of streets ends the menu.
    open_menu();
    town_.press('z');
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);

    // Help leaves the threshold as it was, and the zip search follows.
    open_menu();
    town_.press('z');
    town_.machine().press(bios_key_for_function_key(1));
    town_.press('x');
    EXPECT_THAT(town_.message_line(), HasSubstr(ZIP_PROMPT));
    EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);
    town_.press_escape();
    ASSERT_TRUE(town_.ended());

    // The zip search after the choice; then closing the window in the middle of the menu.
    open_menu();
    town_.machine().type("zs");
    EXPECT_THAT(town_.message_line(), HasSubstr(ZIP_PROMPT));
    EXPECT_EQ(threshold_of_area_a(), 32000);
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);

    open_menu();
    town_.machine().type("zs");
    town_.machine().close_window();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);
}

TEST_F(Menu, NameSearchShowsTheStreetAndEndsTheMenu) {
    open_menu();
    town_.press('N');
    town_.enter("oak");
    EXPECT_EQ(town_.message_line(), "Street: OAK S   Zoom  ESC");
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_FALSE(menu_shown(town_));
}

// The names are written onto the map and kept with the map screen unless the user has them cleared; the names
// mode is the user's again afterwards.
TEST(MenuPrintsStreetNames, AllOrTheMajorStreetsKeptOrCleared) {
    struct Case {
        char streets;
        char clear;
        bool elm_named;
    };
    const Case cases[] = {{'a', 'n', true}, {'m', 'n', false}, {'a', 'y', true}};
    for (const Case& c : cases) {
        StreetSearchMachine town;
        settings.street_names_mode = NO_STREET_NAMES;
        town.open(AreaNumber::A, "town", town_set());
        town.draw_map();
        const std::vector<int> map_before = map_pixels(town.machine());
        town.run([] { street_search_menu(); });
        town.press('p');
        EXPECT_THAT(town.message_line(), HasSubstr("Print Street Names  All  Major streets  ESC"));
        town.press('x');  // not an item
        town.press(c.streets);
        EXPECT_THAT(town.message_line(), HasSubstr("Do you want to clear the names?"));
        EXPECT_TRUE(label_exists("OAK S")) << c.streets;
        EXPECT_EQ(label_exists("ELM S"), c.elm_named) << c.streets;
        town.press(c.clear);
        ASSERT_TRUE(town.ended());
        EXPECT_EQ(settings.street_names_mode, NO_STREET_NAMES);
        EXPECT_EQ(threshold_of_area_a(), THRESHOLD_OF_THE_SET);
        restore_screen();
        EXPECT_EQ(map_pixels(town.machine()) == map_before, c.clear == 'y') << c.streets << c.clear;
    }
}

TEST_F(Menu, EscAtTheStreetNamesBarWritesNothing) {
    const std::vector<int> map_before = map_pixels(town_.machine());
    open_menu();
    town_.press('p');
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(label_count, 0);
    EXPECT_EQ(settings.street_names_mode, NO_STREET_NAMES);
    restore_screen();
    EXPECT_EQ(map_pixels(town_.machine()), map_before);
}

}  // namespace
