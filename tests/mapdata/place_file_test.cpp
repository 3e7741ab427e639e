// The place file read into the table and written back: heads, long lines, more places than the table holds,
// texts with commands, the names written back, and the file replaced whole or not at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/store_fixture.h"

using ::testing::ElementsAre;

namespace {

// The lines, each ended by CR LF.
std::string dos_lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Everything the place file says, shows and asks, in order; a prompt is answered with `typed_answer`.
std::vector<std::string> said;
// Shared by the whole program, so a test that asks for a name sets it first, even to the empty
// answer.
std::string typed_answer;

// The tested code keeps its table, its file name and its changed flag in globals, so every test
// starts and ends with forget_place_file(). The store member is built before SetUp runs, so the
// handlers set there replace whatever its constructor put in place.
class PlaceFile : public ::testing::Test {
protected:
    void SetUp() override {
        forget_place_file();
        // The handlers capture nothing and append to the namespace-level list, so notices, notes,
        // progress texts and prompts end up in one sequence and their order can be tested.
        const auto say = [](std::string_view text) { said.emplace_back(text); };
        store_dialogue.notice = say;
        store_dialogue.show_note = say;
        store_dialogue.show_progress = say;
        store_dialogue.ask_line = [](std::string_view prompt, std::size_t length) {
            // The length limit passed with the prompt is recorded too: a prompt asked with 50 is
            // stored as the prompt followed by (50).
            said.emplace_back(std::string(prompt) + "(" + std::to_string(length) + ")");
            return typed_answer;
        };
    }
    void TearDown() override { forget_place_file(); }

    // The list is cleared first and returned as a copy, so the result holds the texts of this
    // action alone and outlives the next call.
    static std::vector<std::string> said_during(const std::function<void()>& action) {
        said.clear();
        action();
        return said;
    }
    // Loads the file and gives what was said meanwhile.
    static std::vector<std::string> load(const std::string& name) {
        bool loaded = false;
        const std::vector<std::string> texts = said_during([&] { loaded = load_place_file(name); });
        // A failed load is recorded but does not stop the test, so callers that index the table
        // check place_count first.
        EXPECT_TRUE(loaded) << name;
        return texts;
    }
    // Returns the texts and leaves the success flag in `written`, because one call has to give
    // both.
    std::vector<std::string> write(const std::string& target) {
        return said_during([&] { written = write_place_file(target); });
    }

    StoreMachine store;
    bool written = false;
};

// One line and the fields expected from it. The coordinates follow number scanning, while type and
// name go by word position: in "12abc 34 T N" x becomes 12, y stays 8 because "abc" is no number,
// and the third and fourth words still become type and name.
struct PlaceLineCase {
    const char* line;
    Point point;  // the record held 7, 8 before
    const char* type;
    const char* name;
};

TEST(PlaceLine, IsReadAsScanfReadsItWithSixteenBitCoordinates) {
    // A coordinate outside -32768 to 32767 sets both to 0, as "40000 5" shows, whereas one that
    // cannot be read keeps its old value. The type is cut to five characters. Blanks inside a name
    // stay, and those around it go.
    const PlaceLineCase cases[] = {
        {"  120   340 HOTEL Grand Hotel Central", {120, 340}, "HOTEL", "Grand Hotel Central"},
        {"1 2 RESTAURANT The Grand Hotel By The Riverside Walk", {1, 2}, "RESTA", "The Grand Hotel By The Riversi"},
        {"0 5 PARK Zero", {0, 5}, "PARK", "Zero"},
        {"-32768 32767 A B", {-32768, 32767}, "A", "B"},
        {"40000 5 PARK Big", {0, 0}, "PARK", "Big"},
        {"5 -32769 PARK Small", {0, 0}, "PARK", "Small"},
        {"99999999999999999999 1 PARK Huge", {0, 0}, "PARK", "Huge"},
        {"12abc 34 T N", {12, 8}, "T", "N"},
        {"HOTEL Grand", {7, 8}, "", ""},
        {"", {7, 8}, "", ""},
        {" 9\t8  TYPE  name  with  blanks \r\t ", {9, 8}, "TYPE", "name  with  blanks"},
    };
    for (const PlaceLineCase& c : cases) {
        // The old values make the difference visible: a line without fields leaves the point at 7,
        // 8 but empties type and name.
        PlaceRecord place = place_record({7, 8}, "OLD", "OLD");
        parse_place_line(place, c.line);
        EXPECT_EQ(place.point(), c.point) << c.line;
        EXPECT_EQ(place.type, c.type) << c.line;
        // Names hold at most 29 characters. The expected text is cut here as well, so the 30
        // characters given for the restaurant are compared as "The Grand Hotel By The Rivers".
        EXPECT_EQ(place.name, std::string(c.name).substr(0, 29)) << c.line;
    }
}

// The numbers beside the lines are byte offsets with CR LF counted in. In the last marker line the
// marker takes bytes 77 to 80, so a reader taking 79 bytes at a time would split it and miss the
// place.
TEST_F(PlaceFile, TheHeadIsSkippedAndEachMarkerStartsAPlaceAtItsByteOffset) {
    store.folder().write_text("city.pl", dos_lines({
                                             "My places",                              // 0, 11 bytes
                                             "*---",                                   // 11
                                             "  120   340 HOTEL Grand Hotel Central",   // 17, 39 bytes
                                             "Room 12",                                // 56
                                             "see *--- here",                          // 65: a place for the reader
                                             "    5     7 PARK  Dolores",              // 80
                                             std::string(77, 'x') + "*--- across 79",  // 107: a whole line
                                             "    1     2 STOP",
                                         }));
    EXPECT_TRUE(load("city.pl").empty());
    ASSERT_EQ(place_count, 3);
    EXPECT_EQ(place_file_name, "city.pl");
    EXPECT_FALSE(places_changed);
    const PlaceRecord& hotel = place_table[0];
    EXPECT_EQ(hotel.point(), (Point{120, 340}));
    EXPECT_EQ(hotel.name, "Grand Hotel Central");
    // The offset is that of the line holding the marker, not of the place line or the text below
    // it: "My places" and its CR LF take 11 bytes.
    EXPECT_EQ(hotel.text_offset, 11);
    // 11 + 6 + 39 + 9: the head, the marker, the place line and "Room 12". A marker in the middle
    // of a line gives the offset of the line's start.
    EXPECT_EQ(place_table[1].text_offset, 65);
    EXPECT_EQ(place_table[1].name, "Dolores");
    EXPECT_EQ(place_table[2].text_offset, 107);
    EXPECT_EQ(place_table[2].type, "STOP");
    EXPECT_EQ(place_table[2].name, "");
}

TEST_F(PlaceFile, ALongPlaceLineIsOneLineAndAMarkerAtTheEndStartsAPlaceWithoutFields) {
    store.folder().write_text("long.pl", "*---\r\n    1     2 HOTEL " + std::string(80, 'n') + " *--- inside\r\n" +
                                             "text\r\n*---");
    EXPECT_TRUE(load("long.pl").empty());
    ASSERT_EQ(place_count, 2);
    // The marker inside the place line starts no place, since the line after a marker is taken
    // whole as the fields.
    EXPECT_EQ(place_table[0].name, std::string(29, 'n'));
    // 6 for the first marker line, 112 for the place line (18 + 80 + 12 characters and CR LF), 6
    // for the text line.
    EXPECT_EQ(place_table[1].text_offset, 6 + 112 + 6);
    EXPECT_EQ(place_table[1].point(), (Point{0, 0}));
}

TEST_F(PlaceFile, AFileThatCannotBeReadLeavesTheTableAndTheName) {
    store.folder().write_text("one.pl", dos_lines({"*---", "    1     1 A One"}));
    load("one.pl");
    EXPECT_FALSE(load_place_file("missing.pl"));
    EXPECT_EQ(place_count, 1);
    EXPECT_EQ(place_file_name, "one.pl");
}

// Blocks 1 .. n in the writer's own form, each with one text line.
std::string numbered_blocks(int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) {
        char line[40];
        std::snprintf(line, sizeof line, "%5d %5d STOP Stop %d", n, n + 1, n);
        text += dos_lines({"*---", line, "text of " + std::to_string(n)});
    }
    return text;
}

TEST_F(PlaceFile, BeyondAThousandPlacesTheRestIsToldAndCopiedBackAtEveryWrite) {
    const std::string head = dos_lines({"Twelve hundred stops"});
    store.folder().write_text("many.pl", head + numbered_blocks(1, 1200));
    EXPECT_THAT(load("many.pl"), ElementsAre(PLACE_MEMORY_FULL));
    ASSERT_EQ(place_count, 1000);
    EXPECT_EQ(place_table[999].name, "Stop 1000");
    EXPECT_FALSE(append_place(place_record({1, 1}, "STOP", "One more")));

    // Place 1 moves and place 3 goes: the file keeps the head, the other blocks and the 200 beyond the table.
    place_table[0].x = 77;
    // Moves records 4 to 1000 down by one over the third. The ranges overlap, which std::copy
    // allows here because the destination starts before the source. The count drops to 999, while
    // the file still holds 200 places beyond the table.
    std::copy(place_table.begin() + 3, place_table.begin() + 1000, place_table.begin() + 2);
    --place_count;
    places_changed = true;
    write("many.pl");
    ASSERT_TRUE(written);
    // Block 3 is gone and blocks 1001 to 1200 follow directly after block 1000, although the table
    // never held them.
    const std::string expected = head + dos_lines({"*---", "   77     2 STOP Stop 1", "text of 1"}) +
                                 numbered_blocks(2, 2) + numbered_blocks(4, 1200);
    EXPECT_EQ(store.folder().read_text("many.pl"), expected);
    EXPECT_FALSE(places_changed);

    // The offsets point into the new file, and the blocks beyond still follow the table at the next write.
    place_table[1].name = "Second";
    write("many.pl");
    std::string second = expected;
    // Replaces the six characters of the name and leaves the CR LF found with it. The write
    // happens although places_changed is false: only update_place_file looks at that flag first.
    second.replace(second.find("Stop 2\r\n"), 6, "Second");
    EXPECT_EQ(store.folder().read_text("many.pl"), second);
    forget_place_file();
    load("many.pl");
    // With block 3 gone, the thousandth block of the file is number 1001, so a place that did not
    // fit before now does.
    EXPECT_EQ(place_table[999].name, "Stop 1001");
    ASSERT_TRUE(read_place_text_lines(999));
    EXPECT_THAT(*read_place_text_lines(999), ElementsAre("text of 1001"));
}

TEST_F(PlaceFile, WritingBackKeepsEveryLineOfTheTextsAndTheHead) {
    const std::string long_line(200, 'L');
    store.folder().write_text("town.pl", "head line\r\n"
                                         "*---\r\n"
                                         "120 340 HOTEL Grand\r\n"
                                         "@PICTURE lobby.pcx\r\n"
                                         "@LL 37.7749 -122.4194\r\n" +
                                             long_line + "\r\n"
                                         "plain line end\n"
                                         "\r\n"
                                         "*---\r\n"
                                         "5 7 PARK Dolores\r\n"
                                         "last line without an end");
    load("town.pl");
    ASSERT_EQ(place_count, 2);
    ASSERT_TRUE(append_place(place_record({9, 9}, "NEW", "Inserted")));
    places_changed = true;
    EXPECT_THAT(write("town.pl"), ElementsAre("  Total number of places written: 3"));
    ASSERT_TRUE(written);
    // Only the place lines are rewritten, with padded coordinates. Texts are copied with their own
    // line ends, such as the bare LF, but a last line without an end gets CR LF so that the next
    // marker starts on a new line.
    EXPECT_EQ(store.folder().read_text("town.pl"), "head line\r\n"
                                                   "*---\r\n"
                                                   "  120   340 HOTEL Grand\r\n"
                                                   "@PICTURE lobby.pcx\r\n"
                                                   "@LL 37.7749 -122.4194\r\n" +
                                                       long_line + "\r\n"
                                                   "plain line end\n"
                                                   "\r\n"
                                                   "*---\r\n"
                                                   "    5     7 PARK Dolores\r\n"
                                                   "last line without an end\r\n"
                                                   "*---\r\n"
                                                   "    9     9 NEW Inserted\r\n");
    EXPECT_EQ(place_table[0].text_offset, 11);
    // The sum is 304: head, marker, padded place line, then the five text lines, with 15 for the
    // one ended by LF alone.
    EXPECT_EQ(place_table[1].text_offset, 11 + 6 + 25 + 20 + 23 + 202 + 15 + 2);
    EXPECT_EQ(place_table[2].text_offset, 304 + 6 + 26 + 26);
    EXPECT_THAT(*read_place_text_lines(0),
                ElementsAre("@PICTURE lobby.pcx", "@LL 37.7749 -122.4194", long_line, "plain line end", ""));
}

TEST_F(PlaceFile, WritingToAnotherNameKeepsTheOffsetsInTheCurrentFile) {
    const std::string original = dos_lines({"*---", "    1     1 A One", "one's text", "*---", "    2     2 B Two"});
    store.folder().write_text("one.pl", original);
    load("one.pl");
    place_table[1].text_offset = -1;  // as though the block had not been read
    places_changed = true;
    write("copy.pl");
    ASSERT_TRUE(written);
    EXPECT_EQ(store.folder().read_text("copy.pl"), dos_lines({"*---", "    1     1 A One", "one's text", "*---",
                                                              "    2     2 B Two"}));
    EXPECT_EQ(store.folder().read_text("one.pl"), original);
    // A copy does not become the current file. The table's offsets still refer to one.pl, whose
    // texts are read from there.
    EXPECT_EQ(place_file_name, "one.pl");
    EXPECT_EQ(place_table[0].text_offset, 0);
}

TEST_F(PlaceFile, ALoadedNameIsWrittenBackWholeAndATypedOneGetsTheExtension) {
    store.folder().write_text("my.places.pl", dos_lines({"*---", "    1     1 A One"}));
    load("my.places.pl");
    place_table[0].name = "Uno";
    places_changed = true;
    EXPECT_THAT(said_during(update_place_file),
                ElementsAre("Updating file: my.places.pl", "Writing Places...", "  Total number of places written: 1",
                            "Writing complete."));
    // A loaded name is not cut at its first dot, and no temporary file stays behind.
    EXPECT_EQ(store.folder().files(), std::vector<std::string>{"my.places.pl"});
    EXPECT_EQ(store.folder().read_text("my.places.pl"), dos_lines({"*---", "    1     1 A Uno"}));
    EXPECT_FALSE(places_changed);
    EXPECT_THAT(said_during(update_place_file), ElementsAre("Place file update isn't necessary. Nothing has changed."));

    // Without a place file, the name is asked each time; the typed name cut at its first dot is then the file.
    forget_place_file();
    ASSERT_TRUE(append_place(place_record({3, 4}, "B", "Two")));
    places_changed = true;
    typed_answer = "";
    EXPECT_THAT(said_during(update_place_file), ElementsAre("A place filename has to be selected first.",
                                                            "Enter a place file name: ", "Enter the filename: (50)"));
    // An empty answer writes nothing, so the changes stay pending and the next update asks again.
    EXPECT_TRUE(places_changed);
    typed_answer = "new.places.txt";
    said_during(update_place_file);
    EXPECT_EQ(store.folder().read_text("new.PL"), dos_lines({"*---", "    3     4 B Two"}));
    // Here the file written does become the current one, unlike a copy made while another place
    // file is loaded.
    EXPECT_EQ(place_file_name, "new.PL");
    EXPECT_EQ(place_table[0].text_offset, 0);
}

TEST_F(PlaceFile, AFailedWriteKeepsTheOldFileWholeAndTheTableChanged) {
    const std::string original = dos_lines({"*---", "    1     1 A One", std::string(500, 't')});
    store.folder().write_text("one.pl", original);
    load("one.pl");
    for (int n = 0; n < 20; ++n) ASSERT_TRUE(append_place(place_record({5, 5}, "NEW", "Place " + std::to_string(n))));
    places_changed = true;
    {
        // The old file has 527 bytes, so the limit is 627, while the 20 new places need 630 bytes
        // more. The object lives only in this block, and the checks below run after it is gone.
        const FileSizeLimit limit(original.size() + 100);
        EXPECT_THAT(write("one.pl"), ElementsAre("Writing places: 10     ", "Writing places: 20     ",
                                                 "*** Problem writing to file ***"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(store.folder().read_text("one.pl"), original);
    EXPECT_EQ(store.folder().files(), std::vector<std::string>{"one.pl"});
    // The flag must survive the failure, or the next update would report that nothing has changed
    // and the new places would be lost.
    EXPECT_TRUE(places_changed);
    EXPECT_EQ(place_table[0].text_offset, 0);

    // A current file that is there but cannot be read is not replaced by one without its texts.
    std::filesystem::permissions(store.folder() / "one.pl", std::filesystem::perms::owner_write);
    EXPECT_THAT(write("one.pl"), ElementsAre("*** Can't read place file *** "));
    // Reading must be allowed again before the next two checks: the first reads the file itself,
    // and the second has to get past the current file to fail at the target folder.
    std::filesystem::permissions(store.folder() / "one.pl", std::filesystem::perms::owner_all);
    EXPECT_EQ(store.folder().read_text("one.pl"), original);
    EXPECT_THAT(write("nofolder/one.pl"), ElementsAre("*** Can't read/write file: nofolder/ONE.PL ***"));
}

}  // namespace
