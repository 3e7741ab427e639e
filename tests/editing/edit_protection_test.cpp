// An EDIT-protected set refuses every writer of the street editors: each command ends with the notice and
// every file of the set as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "editing/editor_fixture.h"
#include "editing/street_editor.h"

namespace {

struct ProtectedCase {
    const char* command;
    const char* to_the_notice;  // "\r" is Enter, "\x1b" ESC, "\x13" Ctrl-S; "s" picks the first street
    const char* after_it;
};

const ProtectedCase PROTECTED_CASES[] = {
    {"name", "nsc" "OAK AVE\r", "x"},
    {"type", "ts7", "x"},
    {"deletion", "dsy", "x"},
    {"address", "as1" "5\r", "x"},
    {"one way", "osoa", "x\x1b"},
    {"two way", "osoc", "x\x1b"},
    {"closed", "osod", "x\x1b"},
    {"grade", "osrb", "x\x1b"},
    {"one end's level", "eoss1", "x"},
    {"both levels", "els1", "x"},
    {"group node", "eg1", "x"},
    {"relocation", "rg4\x13", "x"},  // the group, a step west, save
};

TEST(EditProtection, EveryEditorsWriterIsRefused) {
    // Two streets meeting at the cursor, so that every command has a street to choose and Group node a node.
    SearchSet set;
    set.streets = {segment(7000, 6500, 7500, 6500), segment(7500, 6500, 7500, 7000)};
    for (const ProtectedCase& c : PROTECTED_CASES) {
        SCOPED_TRACE(c.command);
        EditorMachine editor;
        editor.open_protected(AreaNumber::A, "town", set);
        const auto before = editor.folder().contents();
        editor.run(edit_street);
        editor.press_keys(c.to_the_notice);
        EXPECT_EQ(editor.message_line(), "Street file is EDIT protected.   strike any key");
        editor.press_keys(c.after_it);
        EXPECT_TRUE(editor.ended());
        EXPECT_EQ(editor.folder().contents(), before);
    }
}

}  // namespace
