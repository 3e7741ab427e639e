// The elevation editor read back from .KV1: one end of a street, both ends through the matching-streets edit,
// every end at the node that the streets under the cursor share, and the display of the ends at a level.
#include "editing/street_elevation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/colors.h"
#include "editing/editor_fixture.h"
#include "editing/street_editor.h"

namespace {

SearchSet street_under_cursor() {
    SearchSet set;
    set.streets = {segment(7300, 6500, 7700, 6500)};
    return set;
}

TEST(StreetElevation, OnePointOffersTheEndsInTurnAndWritesTheOneSelected) {
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", street_under_cursor());
    editor.run(edit_street);
    editor.press('e');
    EXPECT_EQ(editor.message_line(), "Edit elevation:   One Point  Line  Group node  Display  F1-Help  ESC");
    editor.press('o');
    EXPECT_EQ(editor.message_line(), "Edit elevation: (level = 0)   Select  Continue  ESC");
    editor.press_keys("cccs");  // end B, end A again, end B, select
    EXPECT_EQ(editor.message_line(), "Enter elevation level (0-3):  0  1  2  3  ESC");
    editor.press('2');
    EXPECT_TRUE(editor.ended());
    StreetBytes expected = street_under_cursor().streets[0];
    expected.level_b = 2;
    EXPECT_EQ(editor.file("town.kv1"), kv1_bytes({expected}, {.sort_max = 1}));
}

TEST(StreetElevation, LineSetsBothEndsThroughTheMatchingStreetsEdit) {
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", street_under_cursor());
    editor.run(edit_street);
    editor.press_keys("el1");
    EXPECT_EQ(editor.message_line(), "Do you want ALL matching streets displayed?   Yes  No");
    editor.press_keys("nn");
    EXPECT_TRUE(editor.ended());
    StreetBytes expected = street_under_cursor().streets[0];
    expected.level_a = expected.level_b = 1;
    EXPECT_EQ(editor.file("town.kv1"), kv1_bytes({expected}, {.sort_max = 1}));
}

// Under the cursor at 7500, 6500: 0 begins there (its end nearer the cursor), 1 ends there, 2 begins there, 3
// passes by without an end there.
TEST(StreetElevation, GroupNodeSetsTheLevelOnEachEndAtTheNodeAndNoOther) {
    SearchSet set;
    set.streets = {segment(7500, 6500, 7900, 6500), segment(7100, 6500, 7500, 6500), segment(7500, 6500, 7500, 6900),
                   segment(7450, 6520, 7550, 6700)};
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", set);
    editor.run(edit_street);
    editor.press_keys("eg3");
    EXPECT_TRUE(editor.ended());
    std::vector<StreetBytes> expected = set.streets;
    expected[0].level_a = expected[1].level_b = expected[2].level_a = 3;
    EXPECT_EQ(editor.file("town.kv1"), kv1_bytes(expected, {.sort_max = 4}));
}

TEST(StreetElevation, GroupNodeWithOneStreetUnderTheCursorChangesNothing) {
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", street_under_cursor());
    const Bytes before = editor.file("town.kv1");
    editor.run(edit_street);
    editor.press_keys("eg3");
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.file("town.kv1"), before);
}

TEST(StreetElevation, DisplayDrawsTheHalvesAtTheLevelAndSaysWhenThereIsNone) {
    SearchSet set;
    StreetBytes raised = segment(6000, 6000, 7000, 6000);
    raised.level_a = 1;
    set.streets = {raised, segment(7300, 6500, 7700, 6500)};
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", set);
    editor.run(edit_street);
    editor.press_keys("ed1");
    EXPECT_EQ(editor.pixel_at({6250, 6000}), color_pink);  // the half at end A
    EXPECT_NE(editor.pixel_at({6750, 6000}), color_pink);
    EXPECT_EQ(editor.message_line(), "Enter elevation level (0-3):  0  1  2  3  ESC");
    editor.press('3');
    EXPECT_EQ(editor.message_line(), "No streets were found at that elevation   strike any key");
    editor.press('x');
    EXPECT_EQ(editor.message_line(), "Enter elevation level (0-3):  0  1  2  3  ESC");
    editor.press_escape();
    editor.press_escape();
    EXPECT_TRUE(editor.ended());
}

}  // namespace
