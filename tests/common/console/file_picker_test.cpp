// The file picker's listing and pages, its own items, and directories with blanks; opening with a notice.
#include <gtest/gtest.h>

#include "common/console/file_open.h"
#include "common/console/file_picker.h"
#include "common/console/message_line.h"
#include "console_fixture.h"

namespace {

TEST(PickerPageItems, PutTheFilesBetweenMoreAndThePickersOwnItems) {
    EXPECT_EQ(picker_page_items({"city", "town"}, 0, false),
              (std::vector<std::string>{"A. city", "B. town", "# change directory", "@ enter a new file", "F1 Help",
                                        "ESC"}));
    // Twelve names need two pages. The first has the line for more, ten files and the picker's
    // four own items, 15 in all.
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    const std::vector<std::string> full = picker_page_items(names, 0, true);
    ASSERT_EQ(full.size(), 15u);
    EXPECT_EQ(full[0], "... (more)");
    EXPECT_EQ(full[10], "J. j");
    // The page from index 10 holds k and l. Letters start again at A on each page, and without a
    // line for more the files begin at index 0.
    EXPECT_EQ(picker_page_items(names, 10, false)[1], "B. l");
}

class FilePicker : public ::testing::Test {
protected:
    // The folder is joined to the file name as plain text, so it must end in a slash. The files
    // are empty because the listing goes by name, and the two-digit numbers make sorted order the
    // same as number order.
    void make_sets(const std::string& folder, int count) {
        if (!folder.empty()) std::filesystem::create_directories(console.folder / folder);
        for (int i = 0; i < count; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "set%02d.kv1", i);
            console.folder.write_text(folder + file, "");
        }
    }
    // Besides returning the result, checks that the picker has used up every scripted key. A
    // picker that returned too early would leave some behind and fail here, not in a later call.
    FilePick pick(PickKind kind = PickKind::street_sets) {
        const FilePick result = pick_file(kind, name);
        EXPECT_EQ(console.machine.steps_left(), 0u);
        return result;
    }

    ConsoleMachine console{VideoMode::ega};
    // Starts with text so that the tests can tell a name that was emptied from one that was never
    // touched.
    std::string name = "old";
};

// Sixteen strings of at most 21 characters: the box starts at column 29 and row 3.
TEST_F(FilePicker, ShowsTenFilesAPageWithMoreAndItsOwnItems) {
    make_sets("", 10);
    // This file has another extension and must not take up a line of the page.
    console.folder.write_text("notes.txt", "");
    // The picker stops when it needs a key, which leaves the page on the screen for the checks
    // below.
    console.machine.run_program([this] { (void)pick(); });
    EXPECT_EQ(console.row(3).substr(29, 21), "--- Street Files  ---");
    EXPECT_EQ(console.row(5).substr(29, 21), "... (more)           ");
    EXPECT_EQ(console.row(6).substr(29, 21), "A. set00             ");
    EXPECT_EQ(console.row(15).substr(29, 21), "J. set09             ");
    EXPECT_EQ(console.row(16).substr(29, 21), "# change directory   ");
    EXPECT_EQ(console.row(17).substr(29, 21), "@ enter a new file   ");
    EXPECT_EQ(console.row(18).substr(29, 21), "F1 Help              ");
    EXPECT_EQ(console.row(19).substr(29, 21), "ESC                  ");
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_TRUE(console.machine.program_ended());
}

TEST_F(FilePicker, MoreAfterExactlyTenFilesEndsTheListing) {
    make_sets("", 10);
    // The dot is the key of the "... (more)" line. That line is offered whenever a page is full,
    // before it is known whether more files follow; here none do, so the picker returns with an
    // empty name.
    console.machine.type(".");
    EXPECT_EQ(pick(), FilePick::nothing);
    EXPECT_EQ(name, "");
}

TEST_F(FilePicker, TheEleventhFileIsLetterAOfTheSecondPage) {
    make_sets("", 11);
    console.machine.run_program([this] { EXPECT_EQ(pick(), FilePick::chosen); });
    console.machine.type(".");
    // The second page has fewer lines, so its box is shorter and starts lower: letter A is on row
    // 10, not 6.
    EXPECT_EQ(console.row(10).substr(29, 21), "A. set10             ");
    EXPECT_EQ(console.row(11).substr(29, 21), "# change directory   ");
    console.machine.type("a");
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(name, "set10");
}

TEST_F(FilePicker, ListsSortedNamesAsOnTheDiskWithoutRegardToCase) {
    console.folder.write_text("Town.Kv1", "");
    console.folder.write_text("CITY.KV1", "");
    console.folder.write_text("harbour.kv1", "");
    console.folder.write_text("harbour.kv2", "");
    // The extension is matched in any case and harbour.kv2 is left out. The order is by byte
    // value, which puts capitals before small letters: Town comes before harbour.
    EXPECT_EQ(picker_file_names(PickKind::street_sets, ""), (std::vector<std::string>{"CITY", "Town", "harbour"}));
    console.machine.type("b");
    EXPECT_EQ(pick(), FilePick::chosen);
    EXPECT_EQ(name, "Town");
}

// Host paths are kept: blanks are taken out of the file's name only, and a directory may fill its field.
TEST_F(FilePicker, KeepsTheBlanksOfTheDirectory) {
    const std::string directory = "maps of the old town and the new town, both/";
    const std::string longest = directory + "more/";
    // The test is of use just while the path fills the field exactly, so a changed field length
    // stops it here.
    ASSERT_EQ(longest.size(), DIRECTORY_FIELD_LENGTH);
    std::filesystem::create_directories(console.folder / longest);
    console.folder.write_text(directory + "Old Town.kv1", "");
    console.folder.write_text(longest + "New Town.kv1", "");

    console_settings.street_directory = directory;
    console.machine.type("a");
    EXPECT_EQ(pick(), FilePick::chosen);
    // The long directory in the title widens the box, which now starts at column 7.
    EXPECT_EQ(console.row(10).substr(7, 11), "A. Old Town");  // the box stays for the caller
    // On the screen the file still reads "Old Town"; the blank is taken out when the name is
    // returned, and those of the directory stay.
    EXPECT_EQ(name, directory + "OldTown");

    console_settings.street_directory = longest;
    console.machine.type("A");
    EXPECT_EQ(pick(), FilePick::chosen);
    EXPECT_EQ(name, longest + "NewTown");
}

TEST_F(FilePicker, OffersAnotherDirectoryWhenNoFileIsFound) {
    make_sets("maps/", 2);
    // The current folder has no street files of its own, and the picker does not look into maps/
    // by itself, so it begins with the question.
    console.machine.run_program([this] { EXPECT_EQ(pick(), FilePick::chosen); });
    EXPECT_EQ(console.row(9).substr(26, 28), "---File(s) not found in  ---");
    EXPECT_EQ(console.row(10).substr(26, 18), "Do you want to see");
    EXPECT_EQ(console.row(11).substr(26, 18), "another directory?");
    console.machine.type("y");
    EXPECT_EQ(console.trimmed_row(24), "Enter directory: _");
    console.machine.enter("maps/");
    EXPECT_EQ(console.row(8).substr(27, 26), "--- Street Files maps/ ---");
    console.machine.type("b");
    EXPECT_EQ(name, "maps/set01");
    // The typed directory is kept in the settings, so the next listing starts from there.
    EXPECT_EQ(console_settings.street_directory, "maps/");
}

TEST_F(FilePicker, NoOtherDirectoryReturnsNothing) {
    console.machine.type("n");
    EXPECT_EQ(pick(), FilePick::nothing);
    // Esc at this question counts as no and gives nothing, whereas Esc in the listing gives
    // escaped.
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(pick(), FilePick::nothing);
}

TEST_F(FilePicker, ADirectoryIsTypedInThirtyCharacters) {
    make_sets("", 1);
    console.machine.type("#");
    console.machine.enter(std::string(35, 'd'));
    // The directory cut to 30 letters does not exist, so the question about another one follows
    // and needs an answer. The setting keeps the new directory even though nothing was found in
    // it.
    console.machine.type("n");
    EXPECT_EQ(pick(), FilePick::nothing);
    EXPECT_EQ(console_settings.street_directory, std::string(30, 'd'));
}

TEST_F(FilePicker, ChangeDirectoryListsAgain) {
    make_sets("", 1);
    make_sets("other/", 3);
    console.machine.run_program([this] { EXPECT_EQ(pick(), FilePick::chosen); });
    console.machine.type("#");
    EXPECT_EQ(console.trimmed_row(24), "Enter directory (example: C: ): _");
    // The folder on the disk is other/, so it has to be found without regard to case. The name
    // returned below keeps the typed spelling.
    console.machine.enter("OTHER/");
    console.machine.type("c");
    EXPECT_EQ(name, "OTHER/set02");
}

TEST_F(FilePicker, ANewFileIsTypedAsItIs) {
    make_sets("maps/", 1);
    console_settings.street_directory = "maps/";
    // Neither the street directory is put in front nor the blank taken out, unlike for a name
    // chosen from the list.
    console.machine.type("@").enter("C:\\New Town");
    EXPECT_EQ(pick(), FilePick::chosen);
    EXPECT_EQ(name, "C:\\New Town");
    // Enter alone gives an empty name, which counts as no choice.
    console.machine.type("@").press(BIOS_KEY_ENTER);
    EXPECT_EQ(pick(), FilePick::nothing);
    EXPECT_EQ(name, "");
}

TEST_F(FilePicker, EscIsEscaped) {
    make_sets("", 3);
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(pick(), FilePick::escaped);
    EXPECT_EQ(name, "");
}

TEST_F(FilePicker, F1ShowsTheHelpAndListsAgain) {
    make_sets("", 1);
    console.machine.run_program([this] { EXPECT_EQ(pick(), FilePick::escaped); });
    console.machine.press(bios_key_for_function_key(1));
    EXPECT_EQ(console.trimmed_row(1), "                           FILE COMMANDS");
    // Any key leaves the help. The picker does not return in between but builds its list again, so
    // letter A is back on row 10.
    console.machine.type(" ");
    EXPECT_EQ(console.row(10).substr(29, 21), "A. set00             ");
    console.machine.press(BIOS_KEY_ESC);
    EXPECT_TRUE(console.machine.program_ended());
}

TEST_F(FilePicker, PlaceFilesComeFromThePlaceDirectory) {
    std::filesystem::create_directory(console.folder / "places");
    console.folder.write_text("places/shops.pl", "");
    console.folder.write_text("places/shops.kv1", "");
    // The street directory is still empty, so a listing of places/ shows that the kind of pick
    // decides which setting is read.
    console_settings.place_directory = "places/";
    console.machine.run_program([this] { EXPECT_EQ(pick(PickKind::place_files), FilePick::chosen); });
    EXPECT_EQ(console.row(8).substr(26, 27), "--- Place Files places/ ---");
    console.machine.type("a");
    EXPECT_EQ(name, "places/shops");
}

class FileOpen : public ::testing::Test {
protected:
    // Stands in for the real opening: it notes the path and mode and gives the answer the test
    // wants, without touching the disk. It writes to the fixture's own list, so it must not
    // outlive the fixture.
    FileOpener opener(bool opens) {
        return [this, opens](std::string_view path, std::string_view mode) {
            opened.emplace_back(std::string(path) + " " + std::string(mode));
            return opens;
        };
    }
    ConsoleMachine console{VideoMode::ega};
    std::vector<std::string> opened;
};

TEST_F(FileOpen, ShowsThePathAndReportsAFailure) {
    EXPECT_TRUE(open_or_report("city.pl", "r", opener(true)));
    EXPECT_EQ(console.trimmed_row(24), "city.pl");
    // The failure notice waits for a key, so one has to be scripted before the call.
    console.machine.press(BIOS_KEY_ENTER);
    EXPECT_FALSE(open_or_report("town.pl", "r", opener(false)));
    EXPECT_EQ(console.trimmed_row(24), "*** Can't find file: town.pl ***   strike any key");
    console.machine.press(BIOS_KEY_ENTER);
    // Just the plain mode "r" reads as a file not found; "rb" already gets the other wording, so
    // the whole mode string matters and not its first letter alone.
    EXPECT_FALSE(open_or_report("town.pl", "rb", opener(false)));
    EXPECT_EQ(console.trimmed_row(24), "*** Can't read/write file: town.pl ***   strike any key");
    EXPECT_EQ(opened, (std::vector<std::string>{"city.pl r", "town.pl r", "town.pl rb"}));
}

TEST_F(FileOpen, CutsTheNoticeTo85Characters) {
    const std::string path(100, 'p');
    // The opening words take 27 characters, which leaves 58 of the 100 for the path. The closing
    // stars are cut off as well.
    EXPECT_EQ(open_failure_notice(path, "a+t"), "*** Can't read/write file: " + std::string(58, 'p'));
    EXPECT_EQ(open_failure_notice("x", "r"), "*** Can't find file: x ***");
}

TEST_F(FileOpen, CheckedOpensNothingOnAMissingDrive) {
    console.machine.press(BIOS_KEY_ENTER);
    // The opener would have succeeded, yet it is not called: the drive is checked first, and the
    // notice is the same as for a missing file.
    EXPECT_FALSE(open_checked("Q:\\city.pl", "r", opener(true)));
    EXPECT_EQ(console.trimmed_row(24), "*** Can't find file: Q:\\city.pl ***   strike any key");
    EXPECT_TRUE(opened.empty());
    // Without this the old notice would still be on the line, and the check for an empty row below
    // would fail.
    clear_status_line();
    EXPECT_TRUE(open_checked("city.pl", "a+t", opener(true)));
    EXPECT_EQ(console.trimmed_row(24), "");  // the path is not shown
    EXPECT_EQ(opened, std::vector<std::string>{"city.pl a+t"});
}

}  // namespace
