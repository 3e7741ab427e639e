// The Label Screen as a person uses it from the command loop: typed labels placed and stored with the colour in
// force, the style menu's size and reverse-video rules, and circles of distance whose radius is checked in
// miles before it becomes map units.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "shell/kartova_fixture.h"
#include "view/labels.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }
const BiosKeyWord CTRL_S = *bios_key_for_ctrl_letter('s');
// F1 has two meanings in these tests: at a selection bar it takes what lies at the cursor, and in
// the label editor it opens the help.
const BiosKeyWord F1 = bios_key_for_function_key(1);

// The labels, circles, cursor and settings that the tests read are globals of the program, so a
// test looks straight into the tables after pressing keys.
class LabelScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Two short streets crossing at 15490, 15490, as a sorted set holds them.
        kartova.write_set("town", {{15450, 15450, 15530, 15530, 0}, {15450, 15530, 15530, 15450, 0}});
        kartova.start({"town.kv1"});
        // Left in place, those names would take the first entries, and neither a label_count of 1
        // nor label_table[0] would speak of the label a test makes.
        clear_labels();  // the street names that the first picture placed
        kartova.machine.press(key('l'));
        ASSERT_THAT(kartova.machine.screen(), HasSubstr("--- Label Screen ---"));
    }
    // Types the text at the INSERT Text prompt; the label editor is then open.
    void insert_text(std::string_view text) {
        kartova.machine.press(BIOS_KEY_INS);
        ASSERT_THAT(kartova.row(24), HasSubstr("Enter text here:"));
        kartova.machine.enter(text);
        ASSERT_THAT(kartova.row(24), HasSubstr("Label/Insert:  Up  Down  Vert  Horz  Options  Erase  ^Save"));
    }
    Kartova kartova;
};

TEST_F(LabelScreen, ATypedLabelIsStoredAtTheCursorWithItsColour) {
    insert_text("HARBOUR VIEW");
    // The table holds screen positions while map_cursor is in map units, so the cursor is
    // converted before the two are compared.
    const ScreenPoint at = map_to_screen(map_cursor);
    kartova.machine.press(CTRL_S);
    ASSERT_EQ(label_count, 1);
    EXPECT_EQ(label_table[0].text_view(), "HARBOUR VIEW");
    EXPECT_EQ(label_table[0].x, at.x);
    EXPECT_EQ(label_table[0].y, at.y);
    EXPECT_EQ(label_table[0].color, color_light_green);
    EXPECT_EQ(label_table[0].size, 0);
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Label Screen ---"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(kartova.row(24), HasSubstr("Street  Place  Identify"));
    EXPECT_EQ(label_count, 1);
}

TEST_F(LabelScreen, AStreetNameTakesTheStreetsSlopeAndAnErasedLabelIsGone) {
    map_cursor = {15490, 15490};  // where the two streets cross: the first is taken
    kartova.machine.press(key('s'));
    ASSERT_THAT(kartova.row(24), HasSubstr("Select a street:  F1=select  ESC   ...more..."));
    kartova.machine.press(F1);
    ASSERT_THAT(kartova.row(24), HasSubstr("Label/Insert:"));
    kartova.machine.press(CTRL_S);
    ASSERT_EQ(label_count, 1);
    EXPECT_EQ(label_table[0].text_view(), "MAIN ST");
    // The first street's y grows by 80 over 80 in x and the second's shrinks by 80, so the sign
    // tells which was taken. 6.5 has an exact binary form, so it can be compared for equality.
    EXPECT_EQ(label_table[0].slope, 6.5f);  // 80 x 6.5 / 80 on EGA
    EXPECT_EQ(label_table[0].color, settings.label_color);

    kartova.machine.press(key('e'));
    ASSERT_THAT(kartova.row(24), HasSubstr("Select a label to edit:"));
    kartova.machine.press(F1);
    ASSERT_THAT(kartova.row(24), HasSubstr("Label/Insert:"));
    // On the Label Screen 'e' picks a label to edit; in the editor that this opens, the same key
    // erases it.
    kartova.machine.press(key('e'));
    EXPECT_FALSE(label_table[0].live());
    EXPECT_FALSE(label_exists("MAIN ST"));
    kartova.machine.press(key('e')).press(F1);
    EXPECT_THAT(kartova.row(24), HasSubstr("You must select a label first."));
}

TEST_F(LabelScreen, ALongTextIsCutToWhatALabelHolds) {
    insert_text("A TEXT OF FORTY CHARACTERS, TOO LONG ...");
    kartova.machine.press(CTRL_S);
    ASSERT_EQ(label_count, 1);
    // The prompt takes all 40 characters, and the stored label keeps the first 29.
    EXPECT_EQ(label_table[0].text_view(), "A TEXT OF FORTY CHARACTERS, T");
}

TEST_F(LabelScreen, HelpDuringAnEditKeepsTheColourInForce) {
    insert_text("PIER");
    kartova.machine.press(key('o'));
    ASSERT_THAT(kartova.machine.screen(), HasSubstr("Reverse Video [OFF]"));
    kartova.machine.press(key('r'));
    ASSERT_THAT(kartova.machine.screen(), HasSubstr("Reverse Video [ ON]"));
    // Esc leaves the options menu, F1 opens the help, the second Esc closes it and ^S saves. A
    // help screen that put back the default colour would lose the minus sign that marks reverse
    // video.
    kartova.machine.press(BIOS_KEY_ESC).press(F1).press(BIOS_KEY_ESC).press(CTRL_S);
    ASSERT_EQ(label_count, 1);
    EXPECT_EQ(label_table[0].color, -color_light_green);
}

TEST_F(LabelScreen, HelpDuringAnEditOfALabelKeepsTheLabelsOwnColour) {
    const ScreenPoint at = map_to_screen(map_cursor);
    // Yellow differs from the light green that a typed label gets, so a wrong colour after the
    // help would show. The label lies at the cursor so that F1 finds it.
    ASSERT_TRUE(add_label(static_cast<int>(at.x), static_cast<int>(at.y), color_yellow, 0, 0.0, "PIER"));
    kartova.machine.press(key('e')).press(F1);
    ASSERT_THAT(kartova.row(24), HasSubstr("Label/Insert:"));
    kartova.machine.press(F1).press(BIOS_KEY_ESC).press(CTRL_S);
    ASSERT_EQ(label_count, 1);
    EXPECT_EQ(label_table[0].color, color_yellow);
    EXPECT_TRUE(label_table[0].live());
}

TEST_F(LabelScreen, SizeStepsRoundAndReverseVideoNeedsNormalText) {
    insert_text("PIER");
    kartova.machine.press(key('o')).press(key('s'));
    ASSERT_THAT(kartova.machine.screen(), HasSubstr("Size [LARGE]"));
    kartova.machine.press(key('r'));
    EXPECT_THAT(kartova.row(24), HasSubstr("Reverse video is only available for NORMAL size text."));
    // The notice waits for a key: 'x' just closes it, and 's' then steps on from LARGE, which the
    // refusal left as it was.
    kartova.machine.press(key('x')).press(key('s'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("Size [SMALL]"));
    kartova.machine.press(key('s'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("Size [NORMAL]"));
    // The two Escs leave the options and then the editor; without ^S nothing is stored.
    kartova.machine.press(BIOS_KEY_ESC).press(BIOS_KEY_ESC);
    EXPECT_EQ(label_count, 0);
}

// In miles, 160.004 x 200 = 32000.8 is cut to 32000 and passes, while 160.1 gives 32020 and is
// refused. Kilometres are cut twice: 0.499 gives 99.8, cut to 99, and 99 / 1.6093 = 61.5 becomes
// 61, where a single cut at the end would give 62. 0.009 ends at 0 and is refused. A value like
// 1e30 has to be refused before it becomes an integer, which could not hold it.
TEST_F(LabelScreen, ARadiusIsCheckedInMilesBeforeItBecomesMapUnits) {
    struct Case {
        bool metric;
        const char* typed;
        int radius;  // 0: refused
    };
    // Mile scale 5: a mile is 200 units, a kilometre trunc(trunc(r x 200) / 1.6093).
    const Case cases[] = {
        {false, "0.1", 20},   {false, "1", 200},       {false, "160", 32000}, {false, "160.004", 32000},
        {false, "160.1", 0},  {false, "1e30", 0},      {false, "0", 0},       {false, "-3", 0},
        {false, "x", 0},      {true, "1", 124},        {true, "0.499", 61},   {true, "0.01", 1},
        {true, "0.009", 0},   {true, "257.4", 31988},  {true, "257.5", 0},
    };
    for (const Case& c : cases) {
        settings.metric_units = c.metric ? 1 : 0;
        // Starting each row with no circles makes the count 0 after a refusal and 1 after a
        // success.
        clear_distance_circles();
        kartova.machine.press(key('c'));
        ASSERT_THAT(kartova.row(24), HasSubstr("Select a center point:"));
        kartova.machine.press(F1).press(BIOS_KEY_INS);
        ASSERT_THAT(kartova.row(24), HasSubstr(c.metric ? "Enter radius in km:" : "Enter radius in mile(s):"));
        kartova.machine.enter(c.typed);
        if (c.radius == 0) {
            EXPECT_THAT(kartova.row(24), HasSubstr("The numbers are out of range.")) << c.typed;
            kartova.machine.press(key('x'));
            EXPECT_EQ(distance_circle_count, 0) << c.typed;
        } else {
            ASSERT_EQ(distance_circle_count, 1) << c.typed;
            EXPECT_EQ(distance_circles[0].radius, c.radius) << c.typed;
            EXPECT_EQ(distance_circles[0].centre, map_cursor);
        }
        ASSERT_THAT(kartova.machine.screen(), HasSubstr("--- Label Screen ---"));
    }
}

TEST_F(LabelScreen, TheSixteenthCircleIsRefusedAndTheCommandEnds) {
    for (int i = 0; i < DISTANCE_CIRCLE_CAPACITY; ++i) ASSERT_TRUE(add_distance_circle_at(map_cursor, 100));
    // The full table is reported at Insert, before a radius is asked for.
    kartova.machine.press(key('c')).press(F1).press(BIOS_KEY_INS);
    EXPECT_THAT(kartova.row(24), HasSubstr("Circle memory is full"));
    kartova.machine.press(key('x'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Label Screen ---"));
    // All the circles share the cursor as their centre, and one 'e' there brings the count from
    // full to 0.
    kartova.machine.press(key('c')).press(F1).press(key('e'));
    EXPECT_EQ(distance_circle_count, 0);
}

}  // namespace
