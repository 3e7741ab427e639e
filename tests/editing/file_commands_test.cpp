// The File Commands menu as the user meets it when KARTOVA starts without files: sets loaded into the areas
// from the picker, the file status text, place files read one after another, and the temporary drive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/console/console_settings.h"
#include "common/display/map_transform.h"
#include "editing/temporary_drive.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/temporary_files.h"
#include "shell/kartova_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Drives the whole program by key presses, then compares the screen, the global state such as
// area_descriptor, place_table and temp_drive, and the files in the test folder. start() brings
// the program to the File Commands menu; load() and, when the drive is accepted, change_drive_to()
// begin and end there, so steps can be chained. Where a test needs a state that keys would be slow
// to reach, it sets the globals itself, as with places_changed and console_settings. The entry
// rule for drive names is checked without a running program.
BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// Two diagonals crossing at 15500, 15500. Their count of two against the three of SUB_STREETS lets
// the status text show which set sits in which area.
const std::vector<StreetBytes> TOWN_STREETS = {{15200, 15200, 15800, 15800, 0}, {15200, 15800, 15800, 15200, 0}};
const std::vector<StreetBytes> SUB_STREETS = {{15300, 15300, 15400, 15300, 0}, {15400, 15300, 15400, 15400, 0},
                                              {15400, 15400, 15500, 15500, 0}};

// The lines of the send area, each written with a blank before its line end.
std::vector<std::string> send_area_lines(const TestFolder& folder) {
    std::vector<std::string> lines;
    std::istringstream text(folder.read_text("kartova.txt"));
    for (std::string line; std::getline(text, line);) {
        // getline splits at the newline, so the carriage return of a CR LF line end is still the
        // last character and must go before the blank can be checked.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank is checked, then taken off so that expectations can be written without it. A
        // line of two blanks comes back as one, which is the lone blank entry in the status test.
        EXPECT_EQ(line.back(), ' ');
        line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// KARTOVA started without files, past the title, in the File Commands menu.
class FileCommands : public ::testing::Test {
protected:
    // A failed ASSERT in this helper returns from the helper alone; the test is marked as failed
    // but its body goes on.
    void start() {
        kartova.start({"/EGA"});
        kartova.machine.press(key('x'));
        ASSERT_THAT(screen(), HasSubstr("--- File Commands ---"));
    }
    // From the File Commands menu: Streets, the area's letter, and the picker's line of the set.
    void load(char area, char picker_line) {
        // The picker's letter is the line's position in the list, so it depends on the sets the
        // test has written: with CITY and TOWN, 'a' is CITY and 'b' is TOWN.
        kartova.machine.press(key('s'));
        ASSERT_THAT(screen(), HasSubstr("--- Street Memory Select ---"));
        kartova.machine.press(key(area));
        ASSERT_THAT(screen(), HasSubstr("--- Street Files"));
        kartova.machine.press(key(picker_line));
        // A choice leaves the Street Memory Select open, so ESC is needed to come back to File
        // Commands.
        kartova.machine.press(BIOS_KEY_ESC);
        ASSERT_THAT(screen(), HasSubstr("--- File Commands ---"));
    }
    [[nodiscard]] std::string screen() const { return kartova.machine.screen(); }
    Kartova kartova;
};

TEST_F(FileCommands, ASetLoadedIntoABringsItsSubFileIntoBAndTheStatusTellsEveryArea) {
    StreetHeaderBytes town_header;
    town_header.title = "SMALL TOWN";
    // Spelled in small letters so that the name in B can be told from one taken from the picker,
    // which arrives as TOWN in capitals.
    town_header.sub_filename = "sub";
    kartova.write_set("town", TOWN_STREETS, town_header);
    kartova.write_set("sub", SUB_STREETS);
    // Without write permission the set opens as edit protected, which the status must tell for B
    // and not for A. This comes after write_set(), which creates the file.
    std::filesystem::permissions(kartova.folder / "sub.kv1", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
    start();
    // With nothing loaded, area A shows dots for its name. ESC returns to File Commands, where
    // load() has to begin.
    kartova.machine.press(key('s'));
    EXPECT_THAT(screen(), HasSubstr("A. FILE A = ..."));
    kartova.machine.press(BIOS_KEY_ESC);
    load('a', 'b');  // the picker lists SUB, then TOWN
    EXPECT_EQ(area_descriptor(AreaNumber::A).base_name, "TOWN");
    EXPECT_EQ(area_descriptor(AreaNumber::B).base_name, "sub");  // as the header names it
    EXPECT_TRUE(area_descriptor(AreaNumber::A).sub_file_loaded);

    // Makes the status text go to kartova.txt as well, where send_area_lines() reads it. It is
    // switched on just before '#', so the file holds the status lines alone.
    console_settings.send_area_echo = true;
    kartova.machine.press(key('#'));
    EXPECT_THAT(kartova.row(3), StartsWith("\x7f--- File status ---"));  // column 1, beside the frame
    EXPECT_EQ(kartova.row(24), "strike any key to continue ...");
    // SUB was written without a header of its own, so its title prints as dots. C has a line
    // although nothing was loaded into it.
    EXPECT_THAT(send_area_lines(kartova.folder),
                ElementsAre("--- File status ---", "File A = TOWN", "     Map title: SMALL TOWN",
                            "     Street segments: 2", "     Unique street names: 1", "File B = sub",
                            "Street file is EDIT protected.", "     Map title: ...", "     Street segments: 3",
                            "     Unique street names: 1", "File C is not in use.", " ", "No place file is in use."));
    kartova.machine.press(key('x'));
    EXPECT_THAT(screen(), HasSubstr("--- File Commands ---"));
    EXPECT_THAT(screen(), Not(HasSubstr("File status")));
}

// Image 1 of the town, saved by a run that zoomed in: loading the town alone into A brings that view back; with
// B in use the Main Map shows both sets instead.
TEST_F(FileCommands, ASetLoadedIntoAShowsItsImageUnlessBIsInUse) {
    // These outlive the block below: the saving run is destroyed at its end, and its view and
    // image files are what the second run is tested with.
    Box zoomed{};
    Bytes picture, data;
    {
        Kartova saving;
        saving.write_set("town", TOWN_STREETS);
        saving.start({"/EGA", "town.kv1"});
        saving.machine.type("zc");
        saving.machine.type("vs1");
        // map_view is one global for both runs, so the window is copied before the second run
        // changes it.
        zoomed = map_view.window;
        picture = saving.folder.read("TOWN.P01");
        data = saving.folder.read("TOWN.D01");
        saving.machine.type("qy");
    }
    kartova.write_set("town", TOWN_STREETS);
    kartova.write_set("city", SUB_STREETS);
    kartova.folder.write("TOWN.P01", picture);
    kartova.folder.write("TOWN.D01", data);
    start();
    load('a', 'b');
    EXPECT_EQ(map_view.window, zoomed);

    // CITY goes into B, and the view must move away from the one saved with the image.
    load('b', 'a');
    const Box both = map_view.window;
    EXPECT_NE(both, zoomed);
    // The town and its image are loaded into A again. The view now stays where it was because B is
    // in use, and the set in B is left alone.
    load('a', 'b');
    EXPECT_EQ(map_view.window, both);
    EXPECT_EQ(area_descriptor(AreaNumber::B).base_name, "CITY");
}

TEST_F(FileCommands, APickerLeftWithoutAChoiceEndsTheStreetMemorySelect) {
    kartova.write_set("town", TOWN_STREETS);
    start();
    // load() can't be used here, as it expects a choice. One ESC in the picker closes the select
    // menu under it too.
    kartova.machine.press(key('s')).press(key('c'));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(screen(), HasSubstr("--- File Commands ---"));
    EXPECT_THAT(screen(), Not(HasSubstr("Street Memory Select")));
    EXPECT_FALSE(area_descriptor(AreaNumber::C).used());
}

// Places read one after another: the changes made to the first file's places are written to it before the
// second is read.
TEST_F(FileCommands, ReadingAnotherPlaceFileFirstWritesTheChangedTableBack) {
    kartova.write_set("town", TOWN_STREETS);
    kartova.folder.write_text("first.pl", "*---\r\n15300 15300 HOTEL INN\r\nits text\r\n");
    kartova.folder.write_text("second.pl", "*---\r\n15400 15400 BAR PUB\r\n*---\r\n15500 15500 BAR TAVERN\r\n");
    start();
    load('a', 'a');
    kartova.machine.press(key('p')).press(key('a'));  // FIRST
    ASSERT_EQ(place_count, 1);
    // The name keeps the spelling on disk but gets its extension in capitals; the status text
    // prints the whole name in capitals.
    EXPECT_EQ(place_file_name, "first.PL");
    ASSERT_TRUE(append_place(place_record({15600, 15600}, "HOTEL", "NEW INN")));
    // The test appended the place itself, so it also marks the table as differing from first.pl;
    // the next read then has something to write back.
    places_changed = true;

    // Opening the picker must not trigger the write; that belongs to the choice of a file.
    kartova.machine.press(key('p')).press(BIOS_KEY_ESC);  // the picker left: nothing read, nothing written
    EXPECT_EQ(place_count, 2);
    EXPECT_EQ(kartova.folder.read_text("first.pl"), "*---\r\n15300 15300 HOTEL INN\r\nits text\r\n");

    kartova.machine.press(key('p')).press(key('b'));  // SECOND
    // The place that was read keeps its text line, and the appended one follows it without a text
    // line.
    EXPECT_EQ(kartova.folder.read_text("first.pl"),
              "*---\r\n15300 15300 HOTEL INN\r\nits text\r\n*---\r\n15600 15600 HOTEL NEW INN\r\n");
    EXPECT_EQ(place_file_name, "second.PL");
    ASSERT_EQ(place_count, 2);
    // The old table also held two places, so the count alone would not show that the second file
    // was read; the name does.
    EXPECT_EQ(place_table[1].name, "TAVERN");
    EXPECT_FALSE(places_changed);

    console_settings.send_area_echo = true;
    kartova.machine.press(key('#'));
    const std::vector<std::string> lines = send_area_lines(kartova.folder);
    EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()),
                ElementsAre("Place filename: SECOND.PL", "Total number of places: 2"));
}

TEST_F(FileCommands, APlaceTableThatCannotBeWrittenBackIsKeptInsteadOfTheNextFile) {
    kartova.write_set("town", TOWN_STREETS);
    // The first file gets a folder of its own, so that removing the folder later makes the
    // write-back fail while second.pl can still be read.
    std::filesystem::create_directory(kartova.folder / "old");
    kartova.folder.write_text("old/first.pl", "*---\r\n15300 15300 HOTEL INN\r\n");
    kartova.folder.write_text("second.pl", "*---\r\n15400 15400 BAR PUB\r\n");
    start();
    load('a', 'a');
    console_settings.place_directory = "old/";
    kartova.machine.press(key('p')).press(key('a'));
    ASSERT_EQ(place_file_name, "old/first.PL");
    ASSERT_TRUE(append_place(place_record({15600, 15600}, "HOTEL", "NEW INN")));
    places_changed = true;
    std::filesystem::remove_all(kartova.folder / "old");

    // The picker lists the test folder again, where second.pl is the first line.
    console_settings.place_directory = "";
    kartova.machine.press(key('p')).press(key('a'));
    EXPECT_EQ(kartova.row(24), "*** Can't read/write file: old/FIRST.PL ***   strike any key");
    kartova.machine.press(key('x'));
    // Two notices follow one another, the file error and then the place file's own, and each takes
    // a key.
    EXPECT_THAT(kartova.row(24), HasSubstr("Problem writing place file."));
    kartova.machine.press(key('x'));
    // Reading second.pl would have left one place. Two places, the flag and the old name show that
    // the unsaved change is still in memory.
    EXPECT_EQ(place_count, 2);
    EXPECT_TRUE(places_changed);
    EXPECT_EQ(place_file_name, "old/first.PL");
}

TEST(TemporaryDriveEntry, GetsItsColonLosesItsBlanksAndZeroIsTheCurrentDrive) {
    // Blanks go wherever they stand, so " b :" becomes "b:". A missing colon is added, a typed one
    // is kept, and the letter's case stays. Zero with or without a colon gives the empty string,
    // the current drive.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", ""}, {"0:", ""}, {" 0 ", ""}, {"a", "a:"}, {" b :", "b:"}, {"C:", "C:"}, {"a:\\", "a:\\"}};
    for (const auto& [typed, drive] : cases) EXPECT_EQ(temporary_drive_entry(typed), drive) << typed;
}

// The bar of the temporary drive from the File Commands menu, and the entry typed after C.
class TemporaryDrive : public FileCommands {
protected:
    // Must be called with the File Commands menu showing. The bar and the prompt are checked
    // against temp_drive as it is before the change. A refused drive leaves a notice that the
    // caller has to answer.
    void change_drive_to(const std::string& typed) {
        kartova.machine.press(key('t'));
        ASSERT_EQ(kartova.row(24),
                  "Temporary files use drive: [" + shown(temp_drive) + "]   Change  F1-Help  ESC to exit");
        kartova.machine.press(key('c'));
        ASSERT_THAT(kartova.row(24), StartsWith("Old drive: [" + shown(temp_drive) +
                                                "],  Enter a new drive (a:,b:,c:,... or 0=default) : "));
        kartova.machine.enter(typed);
    }
    static std::string shown(const std::string& drive) { return drive.empty() ? "0=default" : drive; }
};

TEST_F(TemporaryDrive, ANewDriveTakesTheSecondFileAlongAndKeepsATestFileThatWasThere) {
    // A folder named "a:" plays the drive: the program's name a:kv001.tmp is found as kv001.tmp in
    // that folder.
    std::filesystem::create_directory(kartova.folder / "a:");
    std::filesystem::create_directory(kartova.folder / "b:");
    // kv000.tmp is the name used to try a drive out, so a file already there must be neither
    // overwritten nor deleted.
    kartova.folder.write_text("b:/kv000.tmp", "not ours");
    start();
    kartova.folder.write_text("kv001.tmp", "second");
    change_drive_to("a");
    EXPECT_EQ(temp_drive, "a:");
    EXPECT_EQ(temp_file_name(), "a:kv000.tmp");
    EXPECT_EQ(kartova.folder.read_text("a:/kv001.tmp"), "second");
    EXPECT_FALSE(kartova.folder.has("kv001.tmp"));
    EXPECT_FALSE(std::filesystem::exists(kartova.folder / "a:" / "kv000.tmp")) << "the test file goes again";

    // The blank is dropped and the capital kept in temp_drive, yet the folder "b:" is still found.
    change_drive_to("B: ");
    EXPECT_EQ(temp_drive, "B:");
    EXPECT_EQ(kartova.folder.read_text("b:/kv000.tmp"), "not ours");
    EXPECT_EQ(kartova.folder.read_text("b:/kv001.tmp"), "second");
    EXPECT_FALSE(std::filesystem::exists(kartova.folder / "a:" / "kv001.tmp"));
}

// "C:" is the current folder, as the empty drive is: naming it changes nothing and touches no file there.
TEST_F(TemporaryDrive, TheDriveInUseUnderAnotherNameChangesNothing) {
    std::filesystem::create_directory(kartova.folder / "a:");
    start();
    // Trying the drive out under this name would change or remove the file, which the comparison
    // of the folder's contents would show.
    kartova.folder.write_text("kv000.tmp", "not ours");
    const auto before = kartova.folder.contents();
    for (const char* same : {"c:", "0", "C"}) {
        change_drive_to(same);
        EXPECT_EQ(temp_drive, "") << same;
        EXPECT_EQ(kartova.folder.contents(), before) << same;
    }
    change_drive_to("a:");
    // Letter case makes no new drive: "A" is the "a:" in use, and the old spelling stays.
    change_drive_to("A");
    EXPECT_EQ(temp_drive, "a:");
}

TEST_F(TemporaryDrive, ADriveThatCannotBeUsedIsToldAndTheOldOneStays) {
    start();
    // No folder "q:" was made, so this drive can't be used.
    change_drive_to("q");
    EXPECT_EQ(kartova.row(24), "Can't use drive letter.    strike any key");
    kartova.machine.press(key('x'));
    EXPECT_EQ(temp_drive, "");
    EXPECT_THAT(screen(), HasSubstr("--- File Commands ---"));
}

// The shutdown removes the temporary files where they went.
TEST_F(TemporaryDrive, TheShutdownRemovesTheFilesOnTheNewDrive) {
    std::filesystem::create_directory(kartova.folder / "a:");
    start();
    change_drive_to("a:");
    // Written after the change, so the shutdown must look on the new drive to find them.
    kartova.folder.write_text("a:/kv000.tmp", "first");
    kartova.folder.write_text("a:/kv001.tmp", "second");
    // Leaves File Commands first, so that the quit keys reach the Main Map.
    kartova.machine.press(BIOS_KEY_ESC);
    kartova.machine.type("qy");
    EXPECT_EQ(kartova.status(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(kartova.folder / "a:"));
}

}  // namespace
