// The street and place display setups as a person uses them: the type lists in their order and formats, the
// modes that step round, the rows of the token setups, the size typed for a token, and when leaving the place
// setup redraws the map.
#include "editing/display_setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/lines.h"
#include "common/display/screen_save.h"
#include "editing/setup_options.h"
#include "setup_fixture.h"

using ::testing::HasSubstr;

namespace {

// Sends the characters as single key presses with no Enter after them; the prompts that take a
// line of text are answered through enter() instead.
void keys(ScriptedMachine& machine, std::string_view typed) {
    for (const char c : typed) machine.press(key(c));
}

// The screen row that holds the text, from the top; -1 when none does.
int row_holding(const SetupMachine& setup, std::string_view text) {
    // Takes the first row from the top that contains the text anywhere, with case and spacing
    // exact. A short text such as "ESC" may therefore match a row that holds more than that.
    for (int row = 0; row < 25; ++row)
        if (setup.view.console.row(row).find(text) != std::string::npos) return row;
    return -1;
}

TEST(StreetTypeLists, RunFromTypeOneToFAndEndWithTypeZero) {
    struct Case {
        void (*command)();
        std::vector<std::string> rows;  // types 1, 2, 9, 10, 15, 0, then ESC, as they stand
    };
    const Case cases[] = {
        {setup_street_lines,
         {"1.       highway: [ON]", "2.  major street: [ON]", "9. pipeline,etc.: [ON]", "A.   dotted line: [ON]",
          "F.     bold line: [ON]", "0.     duplicate: [ON]", "ESC"}},
        // Type 1's name takes one column more.
        {setup_street_colors,
         {"1.        highway: yellow", "2.  major street: bright white", "9. pipeline,etc.: green",
          "A.   dotted line: red", "F.     bold line: magenta", "0.     duplicate: magenta", "ESC"}},
        {rename_street_types,
         {"1.       highway", "2.  major street", "9. pipeline,etc.", "A.   dotted line", "F.     bold line",
          "0.     duplicate", "ESC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        SetupMachine setup;
        setup.run(c.command);
        // Starting at -1 lets the first text stand on row 0. A text that is not on the screen
        // gives -1 as well, which is never greater than previous, so one comparison checks both
        // presence and order.
        int previous = -1;
        for (const std::string& text : c.rows) {
            const int row = row_holding(setup, text);
            EXPECT_GT(row, previous) << text;
            previous = row;
        }
        setup.machine().press(BIOS_KEY_ESC);
        EXPECT_TRUE(setup.ended());
    }
}

TEST(StreetTypeLists, ALetterInEitherCaseSwitchesItsTypeAndEscapeRedrawsOnlyAfterAChange) {
    {
        SetupMachine setup;
        draw_line(100, 150, 109, 150, 12, Clip::none);  // a mark that a redraw wipes
        // The mark has to be drawn before the save: putting the saved screen back then brings the
        // mark back with it, and only a map drawn afresh loses it.
        save_screen();
        setup.run(setup_street_lines);
        setup.machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended());
        EXPECT_EQ(setup.machine().pixel(105, 150), 12);
    }
    SetupMachine setup;
    draw_line(100, 150, 109, 150, 12, Clip::none);
    save_screen();
    setup.run(setup_street_lines);
    keys(setup.machine(), "a");
    EXPECT_GE(row_holding(setup, "A.   dotted line: [OFF]"), 0);
    // Type A is switched back to where it began, so type 0 is the one that differs at the end and
    // the redraw checked below rests on it.
    keys(setup.machine(), "A0");
    EXPECT_GE(row_holding(setup, "A.   dotted line: [ON]"), 0);
    EXPECT_GE(row_holding(setup, "0.     duplicate: [OFF]"), 0);
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    // The row's letter is a hexadecimal digit for the index: A is entry 10, and F would be 15.
    EXPECT_EQ(settings.street_type_switches[10], 1);
    EXPECT_EQ(settings.street_type_switches[0], 0);
    EXPECT_NE(setup.machine().pixel(105, 150), 12);
}

TEST(StreetSetup, StreetNamesStepRoundThroughTheThreeModes) {
    SetupMachine setup;
    setup.run(setup_streets);
    EXPECT_GE(row_holding(setup, "3. Print street names [ALL]"), 0);
    // Three presses from ALL pass through the other two modes and come back to ALL, which is
    // stored as 2. The capital S in the OFF row matters, since the search is case-sensitive.
    for (const char* shown :
         {"3. Print Street names [OFF]", "3. Print street names [MAJ]", "3. Print street names [ALL]"}) {
        keys(setup.machine(), "3");
        EXPECT_GE(row_holding(setup, shown), 0) << shown;
    }
    EXPECT_EQ(settings.street_names_mode, 2);
    keys(setup.machine(), "4");
    EXPECT_GE(row_holding(setup, "4. Street name size [SMALL]"), 0);
    setup.machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(setup.ended());
}

TEST(StreetSetup, ATypeIsRenamedByANonEmptyEntry) {
    SetupMachine setup;
    setup.run(rename_street_types);
    keys(setup.machine(), "1");
    EXPECT_THAT(setup.message_line(), HasSubstr("Street Type: \"highway\", Enter new name:"));
    setup.machine().enter("");
    EXPECT_GE(row_holding(setup, "1.       highway"), 0);
    keys(setup.machine(), "1");
    setup.machine().enter("a very long name");  // fifteen characters are taken
    // The other names are set right-aligned in 13 columns: "highway" has six spaces of padding
    // after "1. ". Fifteen characters are wider than that, so this one follows directly with no
    // padding.
    EXPECT_GE(row_holding(setup, "1. a very long nam"), 0);
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    EXPECT_EQ(settings.street_type_names[1], "a very long nam");
}

TEST(PlaceSetup, TokenRowsShowEveryFieldOrDotsWhenUnused) {
    SetupMachine setup;
    // Slot 1 is filled in by hand, while slots 9 and 0 are shown as the fixture leaves them: one
    // in use and one unused. Colour 12 is the one shown as pink.
    settings.place_token_setups[1] = {.search_type = "HOTEL", .symbol = 4, .fill = 0, .color = 12, .size = 10};
    EXPECT_EQ(format_token_slot_row(9), "9.   *.*:         box: ON  :     yellow:  1 ");
    EXPECT_EQ(format_token_slot_row(0), "0. [...]:       [...]:[...]:      [...]:... ");
    // The plus sign has no fill, but the row still tells the switch.
    EXPECT_EQ(format_token_slot_row(1), "1. HOTEL:   plus sign: OFF :       pink: 10 ");
}

TEST(PlaceSetup, ThePlusSignShowsNoFillInTheTokensPopup) {
    SetupMachine setup;
    bool changed = false;
    // The flag is written when the setup returns, on the command's side, so it means something
    // only after ended() has been confirmed.
    setup.run([&] { changed = edit_place_token_setup(9); });
    EXPECT_GE(row_holding(setup, "3. fill        :  ON  "), 0);
    // Opens the list of symbols; the letter pressed next picks from it, and the popup comes back
    // with the new symbol.
    keys(setup.machine(), "2");
    EXPECT_GE(row_holding(setup, "inv.triangle"), 0);
    keys(setup.machine(), "p");
    EXPECT_GE(row_holding(setup, "2. symbol      : plus sign"), 0);
    // The fill row read ON before the symbol was changed. Nothing here touched the fill itself, so
    // the dots come from the choice of symbol.
    EXPECT_GE(row_holding(setup, "3. fill        :  ... "), 0);
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    EXPECT_TRUE(changed);
    EXPECT_EQ(settings.place_token_setups[9].symbol, 4);
}

TEST(PlaceSetup, ATokenSizeIsTakenUpToTenPointOneAndCutToItsWholePart) {
    struct Case {
        const char* typed;
        int size;
        bool changed;
        bool out_of_range;
    };
    // The slot starts at size 1, so a 1 in the second column means that the entry was not taken. A
    // number out of range still reports a change although the size stays, whereas text that is no
    // number reports none.
    const Case cases[] = {
        {"10.1", 10, true, false}, {"3.9", 3, true, false},  {"0", 0, true, false},
        {"10.2", 1, true, true},   {"-1", 1, true, true},    {"abc", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetupMachine setup;
        bool changed = false;
        setup.run([&] { changed = edit_place_token_setup(9); });
        keys(setup.machine(), "5");
        EXPECT_THAT(setup.message_line(), HasSubstr("Enter token size (0 to 10): "));
        setup.machine().enter(c.typed);
        // The notice waits for a key of its own, so it is answered here before the ESC that leaves
        // the setup.
        if (c.out_of_range) {
            EXPECT_THAT(setup.message_line(), HasSubstr("Number is out of range."));
            keys(setup.machine(), "x");
        }
        setup.machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended());
        EXPECT_EQ(settings.place_token_setups[9].size, c.size);
        EXPECT_EQ(changed, c.changed);
    }
}

TEST(PlaceSetup, AnEmptySizeLeavesTheTokenAsChangedAndAnEmptyTypeSwitchesItOff) {
    SetupMachine setup;
    bool changed = false;
    setup.run([&] { changed = edit_place_token_setup(9); });
    keys(setup.machine(), "1");
    setup.machine().enter("");
    EXPECT_GE(row_holding(setup, "1. search type : [...]"), 0);
    keys(setup.machine(), "5");
    setup.machine().enter("");
    // No ESC is pressed in this test: answering the size prompt has already ended the setup.
    ASSERT_TRUE(setup.ended());
    EXPECT_TRUE(changed);
    EXPECT_EQ(settings.place_token_setups[9].search_type, "");
}

// Every menu of the setup closes on the way to the shutdown, and the prompt's ESC changes nothing.
TEST(PlaceSetup, ClosingTheWindowAtTheSearchTypeKeepsTheSetup) {
    SetupMachine setup;
    setup.run(setup_menu);
    // Goes three levels deep, to the places, to slot 9 and to its search type, so that the window
    // is closed with a prompt open above several menus.
    keys(setup.machine(), "p91");
    setup.machine().close_window();
    ASSERT_TRUE(setup.ended());
    EXPECT_EQ(settings.place_token_setups[9].search_type, "*.*");
}

TEST(PlaceSetup, LeavingRedrawsTheMapOnlyAfterAChange) {
    struct Case {
        const char* typed;
        bool redrawn;
    };
    // "2x" opens slot 2 and presses a key that changes nothing there, so merely visiting a token
    // setup must not redraw. In "22b" the second 2 opens the symbol list and b picks from it,
    // which counts as a change.
    for (const Case& c : {Case{"", false}, {"p", true}, {"s", true}, {"2x", false}, {"22b", true}}) {
        SCOPED_TRACE(c.typed);
        SetupMachine setup;
        draw_line(100, 150, 109, 150, 12, Clip::none);
        save_screen();
        setup.run(setup_places);
        EXPECT_GE(row_holding(setup, "    type:   symbol   :fill :   color   :size"), 0);
        EXPECT_GE(row_holding(setup, "Print place names [ON]"), 0);
        keys(setup.machine(), c.typed);
        // A token setup is still open after these keys and takes one ESC for itself; without it
        // the place setup would not have ended below.
        if (c.typed[0] == '2') setup.machine().press(BIOS_KEY_ESC);  // out of the token setup
        setup.machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended()) << setup.message_line();
        // Column 105 lies on the mark drawn from 100 to 109, so any colour other than 12 there
        // means that the map was drawn again.
        EXPECT_EQ(setup.machine().pixel(105, 150) != 12, c.redrawn);
    }
}

}  // namespace
