// The colour choice: a pop-up of sixteen colours on EGA, nothing on the two-colour screens.
#include <gtest/gtest.h>

#include "common/console/color_select.h"
#include "common/display/screen_save.h"
#include "console_fixture.h"

namespace {

class ColorSelect : public ::testing::Test {
protected:
    // The console member is built before SetUp runs, so there is already a blank EGA screen to
    // save. The dialog then starts above one pushed pop-up.
    void SetUp() override {
        save_screen();
        popup_menu_push();
    }
    ConsoleMachine console{VideoMode::ega};
};

TEST_F(ColorSelect, StoresTheNumberOfTheChosenColour) {
    // The key is the colour's number as a hexadecimal digit in either case: c gives 12 and F gives
    // 15.
    const std::pair<BiosKeyWord, std::int16_t> cases[] = {
        {bios_key_for_character('c'), 12}, {bios_key_for_character('F'), 15}, {bios_key_for_character('9'), 9},
        {bios_key_for_character('0'), 0},  {bios_key_for_character('a'), 10}};
    for (const auto& [key, number] : cases) {
        console.machine.press(key);
        // 99 is no colour number, so a dialog that stored nothing would be noticed.
        std::int16_t color = 99;
        EXPECT_TRUE(color_select_dialog(color));
        EXPECT_EQ(color, number);
    }
}

TEST_F(ColorSelect, ShowsTheSixteenColoursAndClosesBeforeItReturns) {
    std::int16_t color = 3;
    // The dialog is left waiting for a key, so the open box can be read before any choice is made.
    console.machine.run_program([&] { EXPECT_TRUE(color_select_dialog(color)); });
    // Eighteen strings of at most 21 characters: column 29, row 2.
    EXPECT_EQ(console.row(2).substr(29, 21), " --- Color Select ---");
    // Colour n stands on row n + 4: blue, 1, on row 5 and D, 13, on row 17.
    EXPECT_EQ(console.row(5).substr(29, 21), "1. blue              ");
    EXPECT_EQ(console.row(17).substr(29, 21), "D. light magenta     ");
    EXPECT_EQ(console.row(20).substr(29, 21), "ESC                  ");
    // Two steps down reach 2, so the highlight starts at colour 0 and not at the 3 passed in.
    console.machine.press(BIOS_KEY_DOWN).press(BIOS_KEY_DOWN).press(BIOS_KEY_ENTER);
    EXPECT_EQ(color, 2);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(console.trimmed_row(row), "") << row;
}

TEST_F(ColorSelect, EscLeavesTheColour) {
    console.machine.type("z").press(BIOS_KEY_ESC);
    std::int16_t color = 7;
    EXPECT_FALSE(color_select_dialog(color));
    EXPECT_EQ(color, 7);
    // The z belongs to no entry and must be used up without closing the box.
    EXPECT_EQ(console.machine.steps_left(), 0u);
}

class ColorSelectOnTwoColors : public ::testing::TestWithParam<VideoMode> {
protected:
    ConsoleMachine console{GetParam()};
};

TEST_P(ColorSelectOnTwoColors, ShowsNothingAndKeepsTheColour) {
    std::int16_t color = 3;
    EXPECT_TRUE(color_select_dialog(color));  // no key was scripted: it does not wait
    EXPECT_EQ(color, 3);
    for (int row = 0; row < 25; ++row) EXPECT_EQ(console.trimmed_row(row), "") << row;
}

INSTANTIATE_TEST_SUITE_P(Adapters, ColorSelectOnTwoColors, ::testing::Values(VideoMode::cga, VideoMode::hercules),
                         adapter_test_name);

}  // namespace
