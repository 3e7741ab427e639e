// The street editor's attribute changes read back from the files: a new name appended to .KV3 with both names
// left to the scan in .KV4, for the street alone or for the matching streets in the view, all at once or one by
// one; a type change that keeps to the street's former type; a deletion; and a failed name write that ends the
// edit at once.
#include "editing/street_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editor_fixture.h"
#include "mapdata/store_fixture.h"

using ::testing::HasSubstr;

namespace {

// 0 and 1 are MAIN ST in the view (1 under the cursor), 2 is ELM ST, 3 is MAIN ST of another type, 4 is MAIN
// ST outside the view. The name index chains both names.
SearchSet main_street_town() {
    SearchSet set;
    set.names = {"MAIN ST", "ELM ST"};
    set.streets = {segment(5500, 5800, 5900, 5800), segment(7300, 6500, 7700, 6500), segment(7000, 7000, 7400, 7000, 1),
                   segment(6000, 7500, 6400, 7500, 0, 5), segment(12000, 7600, 12400, 7600)};
    set.index = NameIndex::given;
    set.chain_ends = {{0, 4}, {2, 2}};
    set.links = {1, 3, -1, 4, -1};
    return set;
}

std::vector<StreetBytes> renamed(std::vector<StreetBytes> streets, const std::vector<int>& which, std::int32_t name) {
    for (const int index : which) streets[static_cast<std::size_t>(index)].name = name;
    return streets;
}

Bytes index_with_both_names_unchained() {
    Bytes kv4 = companion_header_bytes("STREET FILE4", 2);
    put32(kv4, -2), put32(kv4, -1);  // MAIN ST
    put32(kv4, 2), put32(kv4, 2);    // ELM ST as it was
    put32(kv4, -2), put32(kv4, -1);  // OAK AVE, the new name
    return kv4;
}

class StreetAttributeEdit : public ::testing::Test {
protected:
    void SetUp() override {
        editor_.open(AreaNumber::A, "town", town_);
        kv4_before_ = editor_.file("town.kv4");
    }
    void rename_to_oak_avenue() {
        editor_.run(edit_street);
        editor_.press('n');
        EXPECT_EQ(editor_.message_line(), "Street Name: MAIN ST  Change  ESC");
        editor_.press('c');
        EXPECT_EQ(editor_.message_line(), "[MAIN ST]  New Name: _");
        editor_.enter("OAK AVE");
        EXPECT_EQ(editor_.message_line(), "Do you want ALL matching streets displayed?   Yes  No");
    }
    SearchSet town_ = main_street_town();
    EditorMachine editor_;
    Bytes kv4_before_;
};

TEST_F(StreetAttributeEdit, ANameChangeOfTheStreetAloneAppendsTheNameAndUnchainsBothNames) {
    rename_to_oak_avenue();
    editor_.press('n');
    EXPECT_EQ(editor_.message_line(), "Do you want to redraw the map?   Yes  No");
    editor_.press('n');
    EXPECT_TRUE(editor_.ended());
    EXPECT_EQ(editor_.file("town.kv3"), kv3_bytes({"MAIN ST", "ELM ST", "OAK AVE"}));
    EXPECT_EQ(editor_.file("town.kv1"), kv1_bytes(renamed(town_.streets, {1}, 2), {.sort_max = 5}));
    EXPECT_EQ(editor_.file("town.kv4"), index_with_both_names_unchained());
    EXPECT_EQ(editor_.name_index_in_file("town", 0), (NameIndexEntry{-2, -1}));
}

TEST_F(StreetAttributeEdit, ANameChangeOfAllMatchingStreetsRenamesThoseInTheViewOfTheFormerType) {
    rename_to_oak_avenue();
    editor_.press('y');
    EXPECT_EQ(editor_.message_line(), "Edit street(s):  All   ? before edit  ESC to exit");
    editor_.press('a');
    editor_.press('n');
    EXPECT_TRUE(editor_.ended());
    EXPECT_EQ(editor_.file("town.kv3"), kv3_bytes({"MAIN ST", "ELM ST", "OAK AVE"}));
    EXPECT_EQ(editor_.file("town.kv1"), kv1_bytes(renamed(town_.streets, {0, 1}, 2), {.sort_max = 5}));
    EXPECT_EQ(editor_.file("town.kv4"), index_with_both_names_unchained());
}

TEST_F(StreetAttributeEdit, AskingBeforeEachStreetWritesOnlyThoseAnsweredYes) {
    struct Case {
        const char* answers;  // for streets 0 and 1
        std::vector<int> renamed;
    };
    const Case cases[] = {{"nn", {}}, {"yn", {0}}, {"ny", {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        EditorMachine editor;
        editor.open(AreaNumber::A, "town", town_);
        const Bytes kv4_before = editor.file("town.kv4");
        editor.run(edit_street);
        editor.press('n'), editor.press('c'), editor.enter("OAK AVE"), editor.press('y'), editor.press('?');
        for (const char answer : std::string(c.answers)) {
            EXPECT_EQ(editor.message_line(), "Edit this street segment? :  Yes  No  ESC to exit");
            editor.press(answer);
        }
        EXPECT_EQ(editor.message_line(), "Do you want to redraw the map?   Yes  No");
        editor.press('n');
        EXPECT_TRUE(editor.ended());
        // The name is appended before the first question, whatever the answers.
        EXPECT_EQ(editor.file("town.kv3"), kv3_bytes({"MAIN ST", "ELM ST", "OAK AVE"}));
        EXPECT_EQ(editor.file("town.kv1"), kv1_bytes(renamed(town_.streets, c.renamed, 2), {.sort_max = 5}));
        // The appended name's own entry is the scan's; the old name stays chained while none is renamed.
        Bytes kv4_appended = kv4_before;
        put32(kv4_appended, -2), put32(kv4_appended, -1);
        EXPECT_EQ(editor.file("town.kv4"), c.renamed.empty() ? kv4_appended : index_with_both_names_unchained());
    }
}

TEST_F(StreetAttributeEdit, ATypeChangeWithAllKeepsToTheStreetsFormerType) {
    editor_.run(edit_street);
    editor_.press('t');
    EXPECT_THAT(editor_.view.console.machine.screen(), HasSubstr("--- Street Type Select ---"));
    editor_.press('7');
    editor_.press('y');
    editor_.press('a');
    editor_.press('n');
    EXPECT_TRUE(editor_.ended());
    std::vector<StreetBytes> expected = town_.streets;
    expected[0].type = expected[1].type = 7;
    EXPECT_EQ(editor_.file("town.kv1"), kv1_bytes(expected, {.sort_max = 5}));
    EXPECT_EQ(editor_.file("town.kv3"), kv3_bytes(town_.names));
    EXPECT_EQ(editor_.file("town.kv4"), kv4_before_);
}

TEST_F(StreetAttributeEdit, ADeletionAnsweredYesSetsTheDeletedFlag) {
    editor_.run(edit_street);
    editor_.press('d');
    EXPECT_EQ(editor_.message_line(), " Do you want to delete MAIN ST?   Yes  No");
    editor_.press('y'), editor_.press('n'), editor_.press('n');
    EXPECT_TRUE(editor_.ended());
    EXPECT_TRUE(editor_.street_in_file("town", 1).deleted());
    std::vector<StreetBytes> expected = town_.streets;
    expected[1].deleted = true;
    EXPECT_EQ(editor_.file("town.kv1"), kv1_bytes(expected, {.sort_max = 5}));
}

// The name file cannot grow: the append fails with its notice and the edit ends there, without the redraw
// question and with every file as it was.
TEST_F(StreetAttributeEdit, AFailedNameAppendEndsTheEditWithNothingWritten) {
    const auto before = editor_.folder().contents();
    rename_to_oak_avenue();
    {
        const FileSizeLimit limit(editor_.file("town.kv3").size());
        editor_.press('n');
        EXPECT_EQ(editor_.message_line(), "Problem writing file to disk.   strike any key");
    }
    editor_.press('x');
    EXPECT_TRUE(editor_.ended());
    EXPECT_EQ(editor_.folder().contents(), before);
}

}  // namespace
