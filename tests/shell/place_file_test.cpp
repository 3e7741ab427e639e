// The place file of the command line: read at start-up, and written back under its own name at the end of the
// run when the table changed, whichever way the run ends (Quit, the close button, a terminating signal).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "mapdata/place_table.h"
#include "platform/pc/quit_requests.h"
#include "shell/kartova_fixture.h"

using ::testing::HasSubstr;

namespace {

// The coordinates are not in the five-column form that the program writes, so a file that still
// equals this text has not been written again.
const std::string PLACES = "my places\r\n*---\r\n120 340 HOTEL Inn\r\nits text\r\n*---\r\n  5 6 PARK Green\r\n";

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

TEST(PlaceFileAtStart, IsReadUnderItsWholeNameAndLeftAloneWhenNothingChanged) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.folder.write_text("my.places.pl", PLACES);
    kartova.start({"town.kv1", "my.places.pl"});
    ASSERT_EQ(place_count, 2);
    EXPECT_EQ(place_file_name, "my.places.pl");
    EXPECT_EQ(place_table[1].name, "Green");
    kartova.machine.press(key('q')).press(key('y'));
    EXPECT_EQ(kartova.status(), 0);
    EXPECT_EQ(kartova.folder.read_text("my.places.pl"), PLACES);
}

TEST(PlaceFileAtStart, TheFileOfTheSpellingGivenIsReadWhereTwoDifferOnlyInCase) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.folder.write_text("q.pl", PLACES);
    // Where the file system keeps case apart these are two files. This one holds a single place,
    // so a count of 2 shows which was read.
    kartova.folder.write_text("Q.PL", "*---\r\n  7 8 PARK Other\r\n");
    kartova.start({"town.kv1", "q.pl"});
    ASSERT_EQ(place_count, 2);
    EXPECT_EQ(place_table[0].name, "Inn");
    EXPECT_EQ(place_file_name, "q.pl");
}

TEST(PlaceFileAtStart, AloneItCountsAsTheFilesOfTheCommandLine) {
    Kartova kartova;
    kartova.folder.write_text("my.places.pl", PLACES);
    kartova.start({"my.places.pl"});
    EXPECT_EQ(place_count, 2);
    EXPECT_THAT(kartova.row(24), HasSubstr("Identify"));
    kartova.machine.press(key('q')).press(key('y'));
    EXPECT_EQ(kartova.status(), 0);
}

TEST(PlaceFileAtStart, OneThatCannotBeFoundIsToldAndLeavesNoPlaceFile) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.start({"town.kv1", "gone.pl"});
    EXPECT_THAT(kartova.row(24), HasSubstr("*** Can't find file: GONE.PL ***"));
    kartova.machine.press(key(' '));
    EXPECT_EQ(place_file_name, "");
    EXPECT_EQ(place_count, 0);
    kartova.machine.press(key('q')).press(key('y'));
    EXPECT_EQ(kartova.status(), 0);
    // With the name left empty, Quit has no file to write back and must not create one.
    EXPECT_FALSE(kartova.folder.has("gone.pl"));
}

// One way to end a run: end gets the started program and has to bring it to its exit, and name
// marks the failures.
struct Ending {
    const char* name;
    std::function<void(Kartova&)> end;
};

TEST(PlaceFileAtExit, AChangedTableIsWrittenBackHoweverTheRunEnds) {
    const Ending endings[] = {
        {"quit", [](Kartova& k) { k.machine.press(key('q')).press(key('y')); }},
        {"close button", [](Kartova& k) { k.machine.close_window(); }},
        {"SIGTERM",
         [](Kartova& k) {
             // The handlers have to be in place before the raise, since an unhandled SIGTERM would
             // kill the test process itself. The time that passes afterwards lets the waiting
             // program act on the request.
             install_quit_signal_handlers();
             std::raise(SIGTERM);
             k.machine.let_time_pass(10);
         }},
    };
    for (const Ending& ending : endings) {
        Kartova kartova;
        kartova.write_small_town();
        kartova.folder.write_text("my.places.pl", PLACES);
        kartova.start({"town.kv1", "my.places.pl"});
        ASSERT_EQ(place_count, 2) << ending.name;
        place_table[1].x = 15500;
        // The table is changed directly, past the program's own commands, so the flag that marks
        // it as changed is set by hand.
        places_changed = true;
        ending.end(kartova);
        EXPECT_EQ(kartova.status(), 0) << ending.name;
        // The exact list also shows that saving leaves no temporary or backup file in the folder.
        EXPECT_EQ(kartova.folder.files(),
                  (std::vector<std::string>{"kartova.set", "my.places.pl", "town.kv1", "town.kv2", "town.kv3",
                                            "town.kv4", "town.kv5"}))
            << ending.name;
        // Both coordinates are padded to five columns, in the untouched place too: 120 gets two
        // spaces in front, while 15500 fills its field. The heading and the text under a place
        // come through unchanged.
        EXPECT_EQ(kartova.folder.read_text("my.places.pl"),
                  "my places\r\n*---\r\n  120   340 HOTEL Inn\r\nits text\r\n*---\r\n15500     6 PARK Green\r\n")
            << ending.name;
        // A quit request left standing would reach the next run in this process and end it too
        // early.
        forget_quit_requests();
    }
}

}  // namespace
