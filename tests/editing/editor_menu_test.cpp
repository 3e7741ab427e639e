// The Editor menu and its box cursor: the box's size from the view, what S and L do for a street, and the menu's
// choices reaching their commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/map_transform.h"
#include "editing/editing_fixture.h"
#include "editing/editor_menu.h"
#include "view/view_window.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::vector<StreetBytes> STREETS = {{7000, 6500, 8000, 6500, 0}};

TEST(EditBoxSize, IsAHundredthOfTheViewAtLeastThreeUnits) {
    struct Case {
        Box view;
        EditBoxSize size;
    };
    // EGA: the height follows the width by 1.5478125; the half height is 0.01 x height x that aspect again.
    const std::vector<Case> cases = {
        {{5000, 5000, 10000, 10000}, {50, 49}},  // 5000 wide, 3230 high: trunc(32.30 x 1.5478125) = 49
        {{5000, 5000, 5300, 5300}, {3, 3}},      // 300 wide, 193 high: 3 and trunc(2.98), each raised to 3
        {{1, 1, 32000, 32000}, {319, 319}},      // 31999 wide, 20673 high: trunc(206.73 x 1.5478125) = 319
    };
    for (const Case& c : cases) {
        EditingMachine editing;
        map_view.window = c.view;
        compute_view();
        EXPECT_EQ(edit_box_size(), c.size) << c.view.x2 - c.view.x1;
    }
}

TEST(SelectForEdit, SEditsTheStreetUnderTheBoxAndLDoesNothingForAStreet) {
    EditingMachine editing;
    editing.open(AreaNumber::A, "town", {.streets = STREETS});
    redraw_map();
    editing.run([] { select_for_edit(EditTarget::street); });
    EXPECT_EQ(editing.message_line(), "Select a street to edit:   Select  F1-Help  ESC");
    editing.press('l');
    EXPECT_EQ(editing.message_line(), "Select a street to edit:   Select  F1-Help  ESC");
    editing.press('s');
    EXPECT_THAT(editing.message_line(), HasSubstr("Edit Street:"));
    editing.press(BIOS_KEY_ESC);
    EXPECT_EQ(editing.message_line(), "Select a street to edit:   Select  F1-Help  ESC");
    editing.press(BIOS_KEY_ESC);
    EXPECT_TRUE(editing.ended());
}

TEST(EditorMenu, AChoiceRunsItsCommandAndLeavesTheMenu) {
    EditingMachine editing;
    editing.open(AreaNumber::A, "town", {.streets = STREETS});
    redraw_map();
    editing.run(editor_menu);
    for (const char* item : {" --- Editor ---", "1. Edit a street.", "2. Edit a place.", "3. Insert a new street.",
                             "4. Insert a new place.", "5. Auto-place.", "6. Edit street map parameters."})
        EXPECT_THAT(editing.screen(), HasSubstr(item));
    editing.press('6');
    EXPECT_THAT(editing.screen(), HasSubstr(" --- Edit Map Parameters ---"));
    EXPECT_THAT(editing.screen(), Not(HasSubstr(" --- Editor ---")));
    editing.press(BIOS_KEY_ESC);
    EXPECT_TRUE(editing.ended());

    editing.run(editor_menu);
    editing.press('3');
    EXPECT_THAT(editing.message_line(), HasSubstr("Enter the new street name: "));
    editing.press(BIOS_KEY_ESC);
    EXPECT_TRUE(editing.ended());

    editing.run(editor_menu);
    editing.press(BIOS_KEY_ESC);
    EXPECT_TRUE(editing.ended());
    EXPECT_THAT(editing.screen(), Not(HasSubstr(" --- Editor ---")));
}

}  // namespace
