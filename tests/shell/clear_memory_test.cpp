// Clear memory from the command loop: each choice asks for a Y, and anything else leaves everything as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/console/console_settings.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "shell/kartova_fixture.h"

using ::testing::HasSubstr;

namespace {

// The cast to an unsigned byte keeps the code in 0 to 255 even where char is signed.
BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

class ClearMemory : public ::testing::Test {
protected:
    // Both sets are written to disk for every test, but only those named in the arguments are
    // loaded: the first into area A, the second into area B. It ends with the Clear memory menu
    // open, so a test's next key is a choice in that menu. A failed ASSERT here returns from this
    // helper only, and the test body would still run on.
    void start(std::vector<std::string> arguments) {
        kartova.write_small_town();
        kartova.write_small_town("city");
        kartova.start(std::move(arguments));
        ASSERT_TRUE(append_place(place_record({15500, 15500}, "HOTEL", "INN")));
        // Set by hand so that the check for false after clearing ALL has a change to see.
        places_changed = true;
        kartova.machine.press(key('$'));
        ASSERT_EQ(kartova.row(24), "Clear memory:  All  Streets  Places  Options  F1-Help  ESC");
    }
    Kartova kartova;
};

TEST_F(ClearMemory, AllDropsEverySetAndThePlacesOnlyAfterY) {
    start({"town.kv1", "city.kv1"});
    kartova.machine.press(key('a'));
    EXPECT_EQ(kartova.row(24), "Type Y to confirm clearing ALL files:");
    kartova.machine.press(key('n'));
    EXPECT_TRUE(area_descriptor(AreaNumber::B).used());
    // The one place is the record that start() appended; place_count is a global, so this relies
    // on it being 0 before each test.
    EXPECT_EQ(place_count, 1);

    // The second try goes through '$' again and differs from the first only in the last key, so
    // the clearing must come from the y.
    kartova.machine.press(key('$')).press(key('a')).press(key('y'));
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
    EXPECT_FALSE(area_descriptor(AreaNumber::B).used());
    EXPECT_EQ(place_count, 0);
    EXPECT_FALSE(places_changed);
}

TEST_F(ClearMemory, StreetsAsksWhichSetWhenMoreThanOneIsLoaded) {
    start({"town.kv1", "city.kv1"});
    kartova.machine.press(key('s'));
    const std::string screen = kartova.machine.screen();
    EXPECT_THAT(screen, HasSubstr("--- Street Select ---"));
    EXPECT_THAT(screen, HasSubstr("A. TOWN"));
    EXPECT_THAT(screen, HasSubstr("B. CITY"));
    // The letter picks the area: b clears CITY, while TOWN in area A and the place stay.
    kartova.machine.press(key('b'));
    EXPECT_EQ(kartova.row(24), "Type Y to confirm clearing file: CITY");
    kartova.machine.press(key('y'));
    EXPECT_TRUE(area_descriptor(AreaNumber::A).used());
    EXPECT_FALSE(area_descriptor(AreaNumber::B).used());
    EXPECT_EQ(place_count, 1);
}

TEST_F(ClearMemory, StreetsWithOneSetAsksNoQuestionAndWithNoneSaysSo) {
    start({"town.kv1"});
    kartova.machine.press(key('s'));
    EXPECT_EQ(kartova.row(24), "Type Y to confirm clearing file: TOWN");
    kartova.machine.press(key('y'));
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
    // The y has ended the menu, so '$' is needed to open it again, now with no set loaded.
    kartova.machine.press(key('$')).press(key('s'));
    EXPECT_THAT(kartova.row(24), HasSubstr("No street files are in memory."));
    kartova.machine.press(key('x'));
    EXPECT_EQ(kartova.row(24), "Clear memory:  All  Streets  Places  Options  F1-Help  ESC");
}

TEST_F(ClearMemory, AfterClearingThePlacesThePlaceKeySaysNoneAreInMemory) {
    start({"town.kv1"});
    kartova.machine.press(key('p')).press(key('y'));
    EXPECT_EQ(place_count, 0);
    EXPECT_TRUE(area_descriptor(AreaNumber::A).used());
    // The same key has two meanings here: in the menu p chose Places, but after the y it reaches
    // the command loop as the place key.
    kartova.machine.press(key('p'));
    EXPECT_EQ(kartova.row(24), "No places are in memory now - you need to read a place file first.");
}

TEST_F(ClearMemory, OptionsGoBackToTheirDefaultsAndTheMenuAsksAgain) {
    start({"town.kv1"});
    // These three values differ from the defaults checked below (0, 0 and -1), so the reset is
    // visible.
    settings.grid_on = 1;
    settings.metric_units = 1;
    console_settings.help_topic_offsets[0] = 1234;
    kartova.machine.press(key('o')).press(key('n'));
    EXPECT_EQ(settings.metric_units, 1);
    EXPECT_EQ(kartova.row(24), "Clear memory:  All  Streets  Places  Options  F1-Help  ESC");
    kartova.machine.press(key('o'));
    EXPECT_EQ(kartova.row(24), "Type Y to confirm clearing options values:");
    kartova.machine.press(key('y'));
    EXPECT_THAT(kartova.row(24), HasSubstr("Options values cleared."));
    // This key only dismisses the message, after which the menu is shown again without a new '$'.
    kartova.machine.press(key('x'));
    EXPECT_EQ(settings.metric_units, 0);
    EXPECT_EQ(settings.grid_on, 0);
    EXPECT_EQ(console_settings.help_topic_offsets[0], -1);  // the help index is built again when next asked
    EXPECT_EQ(kartova.row(24), "Clear memory:  All  Streets  Places  Options  F1-Help  ESC");
}

}  // namespace
