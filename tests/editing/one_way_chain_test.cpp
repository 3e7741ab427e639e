// One way along a chain: the chosen street and every connected segment of its street in the view are written so
// that traffic runs one way along the whole chain, whichever way each segment was digitised; a ring ends where
// it began; the street alone, or a No to the connected streets, writes only what was asked.
#include "editing/street_traffic_edit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editor_fixture.h"
#include "editing/street_editor.h"

namespace {

SearchSet street_of(std::vector<StreetBytes> streets) {
    SearchSet set;
    set.names = {"MAIN ST", "ELM ST"};
    set.streets = std::move(streets);
    return set;
}

// West to east along y 6500: 0 digitised eastward, 1 westward, 2 (under the cursor) eastward, 3 westward, 4
// eastward; 5 is ELM ST at the east end, 6 a piece of MAIN ST that touches none of them.
SearchSet chain_town() {
    return street_of({segment(6500, 6500, 7000, 6500), segment(7300, 6500, 7000, 6500), segment(7300, 6500, 7700, 6500),
                      segment(8100, 6500, 7700, 6500), segment(8100, 6500, 8500, 6500),
                      segment(8500, 6500, 8500, 6900, 1), segment(5500, 7000, 5900, 7000)});
}

// From the Edit Street bar: Other, One/two way, the choice, the answers, and ESC out of the Other pop-up.
void make_one_way(EditorMachine& editor, char choice, std::string_view answers) {
    editor.run(edit_street);
    editor.press('o'), editor.press('o');
    EXPECT_THAT(editor.machine().screen(), ::testing::HasSubstr("value: [TWO WAY STREET]"));
    editor.press(choice);
    editor.press_keys(answers);
    editor.press_escape();
    EXPECT_TRUE(editor.ended());
}

TEST(OneWayChain, EverySegmentOfTheChainRunsTheWayChosenOnTheChosenStreet) {
    struct Case {
        char choice;
        std::vector<int> codes;
    };
    // Forward is eastward on the chosen street, so eastward along the chain: 1 on the segments digitised
    // eastward, 2 on those digitised westward. Reverse is westward throughout.
    const Case cases[] = {{'a', {1, 2, 1, 2, 1, 3, 3}}, {'b', {2, 1, 2, 1, 2, 3, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        EditorMachine editor;
        editor.open(AreaNumber::A, "town", chain_town());
        make_one_way(editor, c.choice, "yyn");  // all matching, all connected, no redraw
        EXPECT_EQ(traffic_in_file(editor, "town", 7), c.codes);
    }
}

TEST(OneWayChain, TheWalkAroundARingEndsWhereItBegan) {
    // A square: 0 (under the cursor) eastward on its south side, 1 northward on the east side, 2 northward on
    // the west side, 3 eastward on the north side.
    EditorMachine editor;
    editor.open(AreaNumber::A, "town",
                street_of({segment(7300, 6500, 7700, 6500), segment(7700, 6500, 7700, 6900),
                           segment(7300, 6500, 7300, 6900), segment(7300, 6900, 7700, 6900)}));
    make_one_way(editor, 'a', "yyn");
    // Anticlockwise: east on the south side, north on the east side, south on the west side, west on the north.
    EXPECT_EQ(traffic_in_file(editor, "town", 4), (std::vector<int>{1, 1, 2, 2}));
}

TEST(OneWayChain, TheStreetAloneOrANoToTheConnectedStreetsWritesOnlyWhatWasAsked) {
    struct Case {
        const char* answers;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"nn", {3, 3, 1, 3, 3, 3, 3}},  // the street alone gets the code chosen
        {"yn" "n", {3, 3, 3, 3, 3, 3, 3}},  // No to the connected streets, then the redraw question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        EditorMachine editor;
        editor.open(AreaNumber::A, "town", chain_town());
        const Bytes before = editor.file("town.kv1");
        make_one_way(editor, 'a', c.answers);
        EXPECT_EQ(traffic_in_file(editor, "town", 7), c.codes);
        if (c.codes[2] == 3) {
            EXPECT_EQ(editor.file("town.kv1"), before);
        }
    }
}

TEST(OneWayChain, TheConnectedStreetsQuestionIsAskedAfterTheSelection) {
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", chain_town());
    editor.run(edit_street);
    editor.press_keys("ooay");
    EXPECT_EQ(editor.message_line(), "Do you want ALL of the connected streets to be edited?   Yes  No");
    editor.press('n');
    EXPECT_EQ(editor.message_line(), "Do you want to redraw the map?   Yes  No");
    editor.press('n');
    editor.press_escape();
    EXPECT_TRUE(editor.ended());
}

}  // namespace
