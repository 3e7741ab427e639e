// The place editor, relocation and insertion on the scripted machine: the edit bar and each of its items, the
// choice of a lost place and of one of the places under the cursor, moving a place and putting a new one at a
// point picked in the cursor loop, and the full table that refuses an insertion.
#include "places/place_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/store_dialogue.h"
#include "shell/store_dialogue_on_console.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

namespace {

// Drives the place editor the way a user would: a command runs on the scripted machine until it
// waits for a key, the test reads the message line in row 24, then presses the next key. The place
// table, the map cursor and the places_changed flag are shared globals, so the fixture writes and
// loads the same six places before a test and forgets them afterwards. Checks on the table come
// after program_ended() shows that the command has returned, and checks on row 24 while it still
// waits.
BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }
const BiosKeyWord CTRL_S = *bios_key_for_ctrl_letter('s');
const BiosKeyWord F1 = bios_key_for_function_key(1);

// Grand lies at the cursor and Green beside it; three places have no position, one of them only half.
const std::string HOTELS = "*---\r\n 7500  6500 HOTEL Grand\r\nMain Street 12\r\n"
                           "*---\r\n 7510  6505 PARK Green\r\n"
                           "*---\r\n    0     0 STOP Lost one\r\n"
                           "*---\r\n    0   500 STOP Half lost\r\n"
                           "*---\r\n    0     0 STOP Lost two\r\n"
                           "*---\r\n 9000  8000 INN Far\r\n";
// Row 24 is compared with the whole bar, so a match also shows that the editor is back and waiting
// for an item.
constexpr std::string_view EDIT_BAR_SHOWN =
    "Edit Place:  Relocate  +x,y  #type  Name  Text file  Delete  F1-Help  ESC";
// Grand's own coordinates in HOTELS. Green lies only 10 and 5 units away, so both places count as
// under the cursor here.
constexpr Point AT_GRAND{7500, 6500};
// No place of HOTELS is close enough to this point to count as under the cursor.
constexpr Point NOWHERE_NEAR{5300, 5300};

// Starts each test from a loaded HOTELS file with the cursor on Grand. The store dialogue set in
// SetUp is a global too and is emptied again in TearDown.
class PlaceEditor : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        route_store_dialogue_to_console();
        load();
    }
    void TearDown() override {
        forget_place_file();
        store_dialogue = {};
    }

    // Also serves to start over within a test: reading the file again brings back the six places
    // and clears places_changed. A failed ASSERT in here leaves only this function, not the test
    // that called it.
    void load() {
        view_.console.folder.write_text("hotels.pl", HOTELS);
        ASSERT_TRUE(load_place_file("hotels.pl"));
        ASSERT_EQ(place_count, 6);
        map_cursor = AT_GRAND;
        redraw_map();
    }
    // Returns at the command's first wait for a key or at its end. A command that captures a local
    // by reference needs that local to live until the program has ended.
    void run(std::function<void()> command) { machine().run_program(std::move(command)); }
    [[nodiscard]] const PlaceRecord& place(int index) const { return place_table[static_cast<std::size_t>(index)]; }
    // Leaves out the message line, so that two states of the map compare equal whatever bar or
    // prompt stands in row 24.
    [[nodiscard]] std::vector<std::string> map_rows() const {
        std::vector<std::string> rows = view_.console.machine.screen_rows();
        rows.pop_back();
        return rows;
    }
    ScriptedMachine& machine() { return view_.console.machine; }
    std::string row(int n) const { return view_.console.trimmed_row(n); }
    // Compares only the beginning of the row, since more may follow the notice. A row shorter than
    // the text fails.
    void expect_notice(std::string_view text) const { EXPECT_EQ(row(24).substr(0, text.size()), text); }

    ViewMachine view_;
};

TEST_F(PlaceEditor, ShowsItsBarWithTheNameAtTheCursorAndEscapePutsTheMapBack) {
    const std::vector<std::string> before = map_rows();
    run([] { edit_place(0); });
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    EXPECT_NE(map_rows(), before);  // "Grand" at the cursor
    machine().press(key('x'));      // no item: the bar stays
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_rows(), before);
    EXPECT_FALSE(places_changed);
}

TEST_F(PlaceEditor, NewCoordinatesAreTakenCutTowardsZeroWithin1To32000) {
    // The cut comes before the range check: 32000.5 becomes 32000 and is taken, while 0.9 becomes
    // 0 and is refused. Blanks or a comma part the numbers, and both must be there.
    const struct {
        const char* typed;
        std::optional<Point> taken;  // none: refused
    } cases[] = {
        {"0 5", std::nullopt},       {"1,32000", Point{1, 32000}}, {"32000.5 7", Point{32000, 7}},
        {"0.9,7", std::nullopt},     {"12", std::nullopt},         {"x y", std::nullopt},
        {"32001 7", std::nullopt},   {"  8000 ,  6000", Point{8000, 6000}},
    };
    for (const auto& c : cases) {
        // An accepted case moves Grand and sets places_changed, so each case needs a fresh load
        // for its checks to mean anything.
        load();
        run([] { edit_place(0); });
        machine().press(key('+'));
        EXPECT_EQ(row(24), "Place Coordinates: 7500 6500  Change  ESC");
        machine().press(key('c'));
        EXPECT_EQ(row(24), "Old X,Y: 7500, 6500     Enter new X,Y: _");
        machine().enter(c.typed);
        // Accepted coordinates end the editor at once. Refused ones show a notice, and the key
        // that answers it leads back to the edit bar, which still needs ESC.
        if (c.taken) {
            ASSERT_TRUE(machine().program_ended()) << c.typed;
            EXPECT_EQ(place(0).point(), *c.taken) << c.typed;
            EXPECT_TRUE(places_changed);
            continue;
        }
        expect_notice(NUMBERS_OUT_OF_RANGE);
        machine().press(key(' '));
        EXPECT_EQ(row(24), EDIT_BAR_SHOWN) << c.typed;
        machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(machine().program_ended());
        EXPECT_EQ(place(0).point(), AT_GRAND) << c.typed;
        EXPECT_FALSE(places_changed);
    }
}

TEST_F(PlaceEditor, AnEmptyAnswerOrAnotherKeyAtTheSmallBarGoesBackToTheEditBar) {
    run([] { edit_place(0); });
    // One run of the editor goes through all three items: first a key that the small bar does not
    // know, then Change answered with a bare Enter.
    for (const char item : {'+', '#', 'n'}) {
        machine().press(key(item)).press(key('x'));
        EXPECT_EQ(row(24), EDIT_BAR_SHOWN) << item;
        machine().press(key(item)).press(key('c')).press(BIOS_KEY_ENTER);
        EXPECT_EQ(row(24), EDIT_BAR_SHOWN) << item;
    }
    machine().press(key('#')).press(key('c')).enter("   ");  // a type of blanks is none
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(0).type, "HOTEL");
    EXPECT_EQ(place(0).name, "Grand");
    EXPECT_FALSE(places_changed);
}

TEST_F(PlaceEditor, ATypeIsTakenWithoutItsBlanksAndANameAsTyped) {
    run([] { edit_place(0); });
    machine().press(key('#'));
    EXPECT_EQ(row(24), "Place Type: HOTEL   Change  ESC");
    machine().press(key('c'));
    EXPECT_EQ(row(24), "Old Type: HOTEL,     Enter new Type: _");
    // In the place file the type is a single word in front of the name, and the name is the rest
    // of the line, so only the name can keep its blanks.
    machine().enter("B A R");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(0).type, "BAR");
    EXPECT_TRUE(places_changed);

    // The accepted type has ended the editor, so the name needs a run of its own.
    run([] { edit_place(0); });
    machine().press(key('n'));
    EXPECT_EQ(row(24), "Place Name: Grand  Change  ESC");
    machine().press(key('c'));
    EXPECT_EQ(row(24), "Old Name: Grand, New Name: _");
    machine().enter("The Royal Arms");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(0).name, "The Royal Arms");
}

TEST_F(PlaceEditor, TextFileEditsThePlacesTextAndComesBackToTheBar) {
    run([] { edit_place(0); });
    machine().press(key('t'));
    EXPECT_EQ(row(0), " 7500  6500 HOTEL Grand");
    EXPECT_EQ(row(1).substr(2), "in Street 12");  // the text cursor covers "Ma"
    // F2 leaves the text editor. Nothing was typed, so the file must come out byte for byte as it
    // was.
    machine().press(bios_key_for_function_key(2));
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(view_.console.folder.read_text("hotels.pl"), HOTELS);
}

TEST_F(PlaceEditor, DeleteRemovesThePlaceNearestTheCursorNotTheOneBeingEdited) {
    // The edited place and the one at the cursor differ on purpose: the question must name Grand
    // although Lost one was opened.
    run([] { edit_place(2); });  // Lost one, at 0,0
    machine().press(key('d'));
    EXPECT_EQ(row(24), " Do you want to delete Grand?   Yes  No");
    // No ends the editor as well; it does not go back to the bar.
    machine().press(key('n'));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place_count, 6);

    run([] { edit_place(2); });
    machine().press(key('d')).press(key('y'));
    ASSERT_TRUE(machine().program_ended());
    ASSERT_EQ(place_count, 5);
    // The places behind the deleted one each move down an index and keep their order.
    const std::vector<std::string> names = {"Green", "Lost one", "Half lost", "Lost two", "Far"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(place(i).name, names[static_cast<std::size_t>(i)]);
    // Grand's block is 6 bytes of "*---", 25 of its heading line and 16 of text, line ends
    // included, so Green's block starts at 47. Deleting from the table leaves the offsets into the
    // file alone.
    EXPECT_EQ(place(0).text_offset, 6 + 25 + 16);  // its block still, after Grand's
    EXPECT_TRUE(places_changed);

    map_cursor = NOWHERE_NEAR;
    // The deletion above set the flag, and nothing is loaded in between to clear it.
    places_changed = false;
    run([] { edit_place(0); });
    machine().press(key('d'));
    expect_notice(NO_PLACE_UNDER_CURSOR);
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place_count, 5);
    EXPECT_FALSE(places_changed);
}

TEST_F(PlaceEditor, RelocateMovesThePlaceWhereTheCursorIsSavedAndEscapeLeavesIt) {
    run([] { edit_place(0); });
    machine().press(key('r'));
    EXPECT_EQ(row(24), "Relocate Place:  ^Save  F1-Help  ESC   ...");
    machine().press(BIOS_KEY_RIGHT).press(BIOS_KEY_DOWN);  // a step is a fiftieth of the view's width
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(0).point(), AT_GRAND);
    EXPECT_EQ(row(24), "");

    run([] { relocate_place(0); });
    machine().press(BIOS_KEY_RIGHT).press(BIOS_KEY_DOWN).press(CTRL_S);
    ASSERT_TRUE(machine().program_ended());
    // The move starts from the cursor, not from the place. The view is 5000 units wide, so a step
    // is 100: the run ended by ESC left the cursor at 7600,6600, and one more step each way gives
    // 7700,6700.
    EXPECT_EQ(place(0).point(), (Point{7700, 6700}));
    EXPECT_TRUE(places_changed);
    const std::vector<std::string> shown = map_rows();
    // A full redraw must change nothing, which shows that the old token and name were already off
    // the map.
    redraw_map();
    EXPECT_EQ(map_rows(), shown);
}

TEST_F(PlaceEditor, F1ShowsHelpAndThenTheBarAgain) {
    view_.console.folder.write_text("kartova.hlp", "@@0\r\nnothing here\r\n");
    run([] { edit_place(0); });
    const std::vector<std::string> in_editor = map_rows();
    machine().press(F1);
    // The number of keys the help takes is left open, but three is the limit, so a bar that stays
    // away fails the next check instead of looping forever.
    for (int key_count = 0; key_count < 3 && row(24) != EDIT_BAR_SHOWN; ++key_count) machine().press(key(' '));
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    EXPECT_EQ(map_rows(), in_editor);  // the name drawn again
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
}

TEST_F(PlaceEditor, TheLostPlacesAreThoseAtZeroZeroOfferedInTurnFromTheFirstAgain) {
    std::optional<int> chosen;
    run([&] { chosen = select_lost_place(); });
    EXPECT_EQ(row(24), "Select a place: 1. Lost one (STOP)  Select  Continue  ESC");
    machine().press(key('c'));
    EXPECT_EQ(row(24), "Select a place: 2. Lost two (STOP)  Select  Continue  ESC");  // 0,500 is not offered
    // A key that is not on the bar acts like Continue, and after the last lost place the first
    // comes round again.
    machine().press(key('x'));
    EXPECT_EQ(row(24), "Select a place: 1. Lost one (STOP)  Select  Continue  ESC");
    machine().press(key('c')).press(key('s'));
    ASSERT_TRUE(machine().program_ended());
    // The result is the index in the place table, not the number 2 shown in the bar.
    EXPECT_EQ(chosen, 4);

    run([&] { chosen = select_lost_place(); });
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(chosen, std::nullopt);

    // One coordinate other than 0 is enough: at 0,1 and 1,0 neither place counts as lost, so none
    // is left to offer.
    place_table[2].y = 1;
    place_table[4].x = 1;
    run([&] { chosen = select_lost_place(); });
    expect_notice(NO_LOST_PLACES);
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(PlaceEditor, ThePlacesUnderTheCursorAreOfferedInTurnAndASingleOneIsTakenAtOnce) {
    run([] { edit_place_under_cursor(); });
    EXPECT_EQ(row(24), "Select one place: 1. Grand (HOTEL)  Select  Continue  ESC");
    machine().press(key('c'));
    EXPECT_EQ(row(24), "Select one place: 2. Green (PARK)  Select  Continue  ESC");
    machine().press(key('c'));
    EXPECT_EQ(row(24), "Select one place: 1. Grand (HOTEL)  Select  Continue  ESC");
    machine().press(key('c')).press(key('s'));
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    // Renaming shows which place was opened: the second one offered is Green, at index 1.
    machine().press(key('n')).press(key('c')).enter("Park");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(1).name, "Park");

    map_cursor = {9000, 8000};  // Far alone
    run([] { edit_place_under_cursor(); });
    EXPECT_EQ(row(24), EDIT_BAR_SHOWN);
    machine().press(key('n')).press(key('c')).enter("Near");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place(5).name, "Near");

    map_cursor = NOWHERE_NEAR;
    run([] { edit_place_under_cursor(); });
    // With nothing under the cursor the command returns without a notice to answer, unlike Delete
    // in the editor.
    ASSERT_TRUE(machine().program_ended());
}

TEST_F(PlaceEditor, InsertPutsANewPlaceWithoutATextBlockAtTheSavedPointAndDrawsItsToken) {
    run([] { insert_place(); });
    EXPECT_EQ(row(24), "Enter the type of place: _");
    machine().enter("H O");
    EXPECT_EQ(row(24), "Enter the place name: _");
    machine().enter("New Inn");
    EXPECT_EQ(row(24), "Insert Place:  ^Save  F1-Help  ESC   ...");
    // One step left of the cursor is 7500 - 100 = 7400.
    machine().press(BIOS_KEY_LEFT).press(CTRL_S);
    ASSERT_TRUE(machine().program_ended());
    ASSERT_EQ(place_count, 7);
    const PlaceRecord& inserted = place(6);
    EXPECT_EQ(inserted.point(), (Point{7400, 6500}));
    EXPECT_EQ(inserted.type, "HO");
    EXPECT_EQ(inserted.name, "New Inn");
    // The new place exists only in the table so far, so it has no block in the file to point to.
    EXPECT_EQ(inserted.text_offset, NO_PLACE_TEXT);
    EXPECT_FALSE(inserted.not_drawn);
    EXPECT_TRUE(places_changed);
    EXPECT_EQ(row(24), "");
    // The default token: a pink box 5 pixels high and 6 wide each way.
    const ScreenPoint at = map_to_screen(inserted.point());
    // The width is the size 5 times 1.25, cut to 6 pixels. The pixels checked lie on the left and
    // upper sides of the box.
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    EXPECT_EQ(machine().pixel(x - 6, y), color_pink);
    EXPECT_EQ(machine().pixel(x, y - 5), color_pink);
}

TEST_F(PlaceEditor, InsertEndsOnAnEmptyTypeEscapeOrAFullTable) {
    run([] { insert_place(); });
    machine().enter("   ");
    ASSERT_TRUE(machine().program_ended());

    run([] { insert_place(); });
    machine().enter("INN").press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());

    run([] { insert_place(); });
    // ESC in the cursor loop drops the type and name already typed; the table grows only on a
    // save.
    machine().enter("INN").enter("Lodge").press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(place_count, 6);
    EXPECT_FALSE(places_changed);

    while (place_count < PLACE_CAPACITY) ASSERT_TRUE(append_place(place_record({8000, 6000}, "INN", "More")));
    run([] { insert_place(); });
    // The full table is reported before the type is asked for. Filling it with append_place leaves
    // places_changed alone, so the flag can still show that the refused insertion changed nothing.
    expect_notice(PLACE_MEMORY_FULL);
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(place_count, PLACE_CAPACITY);
    EXPECT_FALSE(places_changed);
}

}  // namespace
