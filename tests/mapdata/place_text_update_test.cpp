// A place's text saved from the editor: the file rebuilt around the new block, byte for byte as worked out by
// hand, the later offsets moved, a new block appended, a new file created but never over an old one, and a
// failed save that leaves the file as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/place_text_update.h"
#include "mapdata/store_fixture.h"

using ::testing::ElementsAre;

namespace {

// Place 0 at 0 (6 + 23 + 10 bytes), place 1 at 39 (6 + 24 bytes), then a text line holding a marker that the
// reader takes for place 2 at 69 (15 + 25 + 13 bytes): 122 bytes in all.
const std::string THREE_PLACES = "*---\r\n"
                                 "   10    20 HOTEL Inn\r\n"
                                 "old text\r\n"
                                 "*---\r\n"
                                 "   30    40 PARK Green\r\n"
                                 "see *--- here\r\n"
                                 "   50    60 SHOP Corner\r\n"
                                 "corner text\r\n";

// Each test starts from the same three-place file, loaded into the global table. Saves go through
// save(), which keeps the result and the notices apart, so a test can check that a refusal was
// silent or was reported.
class PlaceTextUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        // The place file and table are global state, so they are dropped before the new folder's
        // file is loaded.
        forget_place_file();
        store.folder().write_text("city.pl", THREE_PLACES);
        ASSERT_TRUE(load_place_file("city.pl"));
        ASSERT_EQ(place_count, 3);
    }
    void TearDown() override { forget_place_file(); }

    // said is replaced at each call and holds the notices of the latest save only. Without
    // new_name the save has no name to create a file under, which matters only while no place file
    // is in use.
    PlaceTextSave save(int place, const std::vector<std::string>& lines, std::string_view new_name = {}) {
        PlaceTextSave saved;
        said = store.notices_of([&] { saved = save_place_text(place, lines, new_name); });
        return saved;
    }

    StoreMachine store;
    std::vector<std::string> said;
};

TEST_F(PlaceTextUpdate, TheBlockEndsAtTheNextPlacesOffsetSoEveryOtherTextStays) {
    // Blanks at a line's end and blank lines at the block's end are dropped, while the blank line
    // between two texts stays. The new block is 6 + 24 + 10 + 2 + 6 = 48 bytes. The coordinates
    // are the old ones, so moved is false.
    const PlaceTextSave saved = save(1, {"   30    40 PARK Green", "new text", "", "more  \t", "  ", ""});
    EXPECT_TRUE(saved.saved);
    EXPECT_FALSE(saved.moved);
    EXPECT_TRUE(said.empty());
    // The block grew from 30 bytes to 48: place 2 moves from 69 to 87.
    EXPECT_EQ(store.folder().read_text("city.pl"), "*---\r\n"
                                                   "   10    20 HOTEL Inn\r\n"
                                                   "old text\r\n"
                                                   "*---\r\n"
                                                   "   30    40 PARK Green\r\n"
                                                   "new text\r\n"
                                                   "\r\n"
                                                   "more\r\n"
                                                   "see *--- here\r\n"
                                                   "   50    60 SHOP Corner\r\n"
                                                   "corner text\r\n");
    EXPECT_EQ(place_table[0].text_offset, 0);
    EXPECT_EQ(place_table[1].text_offset, 39);
    EXPECT_EQ(place_table[2].text_offset, 87);
    // Reading through the moved offset shows that 87 really is the start of the line holding place
    // 2's marker, not just the expected number.
    EXPECT_THAT(*read_place_text_lines(2), ElementsAre("corner text"));
    EXPECT_FALSE(places_changed);
}

TEST_F(PlaceTextUpdate, TheFirstBlockShrinksAndTheLaterOffsetsMoveBack) {
    // The first line is both text and data: the table takes coordinates, type and name from it,
    // while the file keeps its spacing except for the blanks at the end. Going from (10, 20) to
    // (11, 21) is what sets moved.
    const PlaceTextSave saved = save(0, {" 11 21 INN  Inn by the Lake  ", ""});
    EXPECT_TRUE(saved.saved);
    EXPECT_TRUE(saved.moved);
    EXPECT_EQ(place_table[0].point(), (Point{11, 21}));
    EXPECT_EQ(place_table[0].type, "INN");
    EXPECT_EQ(place_table[0].name, "Inn by the Lake");
    // 6 + 29 bytes for the old 39: the others move 4 back.
    EXPECT_EQ(store.folder().read_text("city.pl"), "*---\r\n 11 21 INN  Inn by the Lake\r\n" + THREE_PLACES.substr(39));
    // The new block ends at 35 instead of 39, so 39 becomes 35 and 69 becomes 65.
    EXPECT_EQ(place_table[1].text_offset, 35);
    EXPECT_EQ(place_table[2].text_offset, 65);
    // A block with no text below its place line reads as an empty list, which is different from a
    // failed read: the result is still dereferenced.
    EXPECT_THAT(*read_place_text_lines(1), ElementsAre());
}

TEST_F(PlaceTextUpdate, APlaceWithoutABlockGetsOneAtTheEndOfTheFile) {
    // The file changes behind the loaded table, but only after its last block, so the offsets
    // already in the table still hold.
    store.folder().write_text("city.pl", THREE_PLACES + "no line end");
    // The new place gets index 3 and the offset -1 of a place without a block, which sends the
    // save to the end of the file.
    ASSERT_TRUE(append_place(place_record({5, 6}, "NEW", "Fresh")));
    // Of the 102 lines only 0 and 3 get text: the two blank ones between them are written, the 98
    // after them are not.
    const std::vector<std::string> lines(102, "");
    std::vector<std::string> edited = lines;
    edited[0] = "    5     6 NEW Fresh";
    edited[3] = "third";
    const PlaceTextSave saved = save(3, edited);
    EXPECT_TRUE(saved.saved);
    EXPECT_FALSE(saved.moved);
    EXPECT_EQ(store.folder().read_text("city.pl"),
              THREE_PLACES + "no line end\r\n*---\r\n    5     6 NEW Fresh\r\n\r\n\r\nthird\r\n");
    // The unfinished last line is 11 bytes and must first get its line end of 2 bytes, or the
    // marker would be glued to it; the block then starts at 122 + 13 = 135.
    EXPECT_EQ(place_table[3].text_offset, 122 + 13);
    EXPECT_EQ(place_table[2].text_offset, 69);
}

TEST_F(PlaceTextUpdate, WithoutAPlaceFileTheTypedNameIsCreatedButNeverOverAnOldFile) {
    // Forgetting the file also empties the table, so the place appended next has index 0.
    forget_place_file();
    ASSERT_TRUE(append_place(place_record({5, 6}, "NEW", "Fresh")));
    // With neither a place file nor a typed name the save is refused without a notice.
    EXPECT_FALSE(save(0, {"    5     6 NEW Fresh"}).saved);
    EXPECT_TRUE(said.empty());

    store.folder().write_text("notes.pl", "the user's own notes\r\n");
    // The typed name is lowered and its extension replaced, so NOTES.txt means notes.pl, which
    // exists. The check has to be made on the final name, not on the typed one.
    EXPECT_FALSE(save(0, {"    5     6 NEW Fresh", "text"}, "NOTES.txt").saved);
    EXPECT_THAT(said, ElementsAre("*** Problem creating the new place file *** "));
    EXPECT_EQ(store.folder().read_text("notes.pl"), "the user's own notes\r\n");
    // The refused name is not taken over, so the next save can still try another.
    EXPECT_EQ(place_file_name, "");

    // The name is cut at its first dot, not its last: fresh.places.txt gives fresh.pl. The new
    // file begins with the block, hence offset 0.
    EXPECT_TRUE(save(0, {"    5     6 NEW Fresh", "text"}, "fresh.places.txt").saved);
    EXPECT_EQ(store.folder().read_text("fresh.pl"), "*---\r\n    5     6 NEW Fresh\r\ntext\r\n");
    EXPECT_EQ(place_file_name, "fresh.pl");
    EXPECT_EQ(place_table[0].text_offset, 0);
}

TEST_F(PlaceTextUpdate, AFailedSaveLeavesTheFileAndTheTable) {
    {
        // The limit is 132 bytes. The new block needs 6 + 24 + 81 + 81 = 192 bytes in place of 30,
        // so the rebuilt file would be 284 bytes and cannot be finished.
        const FileSizeLimit limit(THREE_PLACES.size() + 10);
        EXPECT_FALSE(save(1, {"   31    41 PARK Green", std::string(79, 'g'), std::string(79, 'h')}).saved);
    }
    EXPECT_THAT(said, ElementsAre("*** Not enough disk space to write place file *** "));
    EXPECT_EQ(store.folder().read_text("city.pl"), THREE_PLACES);
    // No half-written file may stay beside the old one.
    EXPECT_EQ(store.folder().files(), std::vector<std::string>{"city.pl"});
    // The typed line said (31, 41); the table must take it over only once the file is saved, or
    // table and file would disagree.
    EXPECT_EQ(place_table[1].point(), (Point{30, 40}));
    EXPECT_EQ(place_table[2].text_offset, 69);

    // With the file gone there is nothing to rebuild around the block, and the notice names
    // reading, not disk space.
    std::filesystem::remove(store.folder() / "city.pl");
    EXPECT_FALSE(save(1, {"   31    41 PARK Green"}).saved);
    EXPECT_THAT(said, ElementsAre("*** Can't read place file *** "));
}

}  // namespace
