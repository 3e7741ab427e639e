/*
 * Runs the whole program on a scripted machine, from its arguments to its exit status, and checks
 * what the user sees on the way. The tests of StartUp cover adapters, settings, sets and options
 * that do one job; those of CommandLoop begin at the command bar with one small town open. Keys go
 * in through the machine, and results come back from screen rows, files in the test's folder and
 * the program's own globals, such as map_view and settings. Those globals must be read after
 * start, which is what fills them. A run has a status only once it has ended, so an empty status
 * means that it is still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "common/console/command_bar.h"
#include "common/display/adapter.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "platform/pc/quit_requests.h"
#include "platform/pc/video.h"
#include "shell/kartova_fixture.h"
#include "common/display/map_transform.h"
#include "view/view_window.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Row 24 is compared after its trailing blanks are cut, so the bars end at their last dot. Items
// are numbered from one: on this bar "Street" is 1 and "Quit" is 9.
constexpr const char* BAR_1 = " Street  Place  Identify  Move  Zoom  Route  Editor  F1-Help  Quit   ...";
// Here item 9 is the closing "...", which switches back to the other bar.
constexpr const char* BAR_2 = " View  Files  Options  *print  DOS  Label  +x,y  $clear   ...";
constexpr std::size_t SETTINGS_FILE_SIZE = 890;

// The cast keeps characters above 127 from turning negative where char is signed.
BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

struct AdapterCase {
    const char* option;
    VideoMode mode;
    Adapter adapter;
};

class StartUpOnEachAdapter : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(StartUpOnEachAdapter, ShowsTheMapAndTheBarAndQuitsThroughTheShutdown) {
    Kartova kartova;
    kartova.write_small_town();
    // Left over from an earlier run; start-up must remove it, which is checked before the program
    // quits.
    kartova.folder.write_text("kartova.txt", "old send area");
    std::vector<std::string> arguments = {"town.kv1"};
    // The empty option stands for none at all: its first character is the closing zero, so no
    // argument is added and the program picks the adapter itself.
    if (*GetParam().option) arguments.push_back(GetParam().option);
    kartova.start(arguments);

    EXPECT_EQ(video_mode(), GetParam().mode);
    EXPECT_EQ(adapter_code, GetParam().adapter);
    // Skips the first eight characters, " Street ", and compares the rest of the bar from " Place"
    // on.
    EXPECT_EQ(area_descriptor(AreaNumber::A).base_name, "TOWN");
    // The highlighted first item cannot be read back on CGA, where it is dark on a lit bar.
    EXPECT_THAT(kartova.row(24), HasSubstr(std::string(BAR_1).substr(8)));
    EXPECT_FALSE(kartova.folder.has("kartova.txt"));

    // The terminal text is captured round the two keys because the program prints it while
    // shutting down, within the second press.
    EXPECT_EQ(kartova.terminal_after([&] { kartova.machine.press(key('q')).press(key('y')); }), "bye!");
    ASSERT_EQ(kartova.status(), 0);
    EXPECT_EQ(video_mode(), VideoMode::start_up);
    EXPECT_EQ(kartova.folder.read("kartova.set").size(), SETTINGS_FILE_SIZE);
}

INSTANTIATE_TEST_SUITE_P(Options, StartUpOnEachAdapter,
                         ::testing::Values(AdapterCase{"/CGA", VideoMode::cga, Adapter::cga},
                                           AdapterCase{"/ega", VideoMode::ega, Adapter::ega},
                                           AdapterCase{"/Hga7", VideoMode::hercules, Adapter::hercules},
                                           AdapterCase{"", VideoMode::ega, Adapter::ega}),
                         [](const ::testing::TestParamInfo<AdapterCase>& test) {
                             // Test names may hold only letters, digits and underscores, so the
                             // slash is skipped and the empty option gets a name of its own.
                             return *test.param.option ? std::string(test.param.option + 1) : std::string("none");
                         });

TEST(StartUp, WithoutAWorkingAdapterSaysSoAndTouchesNoFile) {
    Kartova kartova({.display_works = false});
    kartova.folder.write_text("kartova.txt", "kept");
    kartova.folder.write_text("kv001.tmp", "kept");
    // Naming an adapter must not get round the failure: both runs end the same way.
    for (const char* option : {"", "/CGA"}) {
        std::vector<std::string> arguments = {"town.kv1"};
        if (*option) arguments.push_back(option);
        ::testing::internal::CaptureStdout();
        // Called directly and not through start, since the program gives up before it waits for
        // any key; the status is then simply its return value.
        EXPECT_EQ(run_kartova(arguments), 1);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "\n This video monitor and/or card may not be supported by KARTOVA."
                  "\n If you are using a Hercules compatible monochrome system, run"
                  "\n the utility KV-HERC before starting KARTOVA."
                  "\n Refer to your owner's manual for other possible solutions.\n");
    }
    // Both old files are still there and no kartova.set has been added, so neither the clean-up
    // nor the shutdown's write took place.
    EXPECT_EQ(kartova.folder.files(), (std::vector<std::string>{"kartova.txt", "kv001.tmp"}));
}

TEST(StartUp, WithoutASetTheTitleWaitsForAKeyThenTheFileCommandsOpenAndTheCursorGoesToTheViewCentre) {
    Kartova kartova;
    kartova.start({});
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("KARTOVA"));
    EXPECT_EQ(kartova.row(24), "strike any key to continue ...");
    kartova.machine.press(key('x'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- File Commands ---"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(kartova.machine.screen(), Not(HasSubstr("--- File Commands ---")));
    // The middle of that view: (5000 + 10000) / 2 = 7500 across, and 5000 + 3230 / 2 = 6615 up.
    EXPECT_EQ(kartova.row(24), BAR_1);
    // The view 5000..10000 wide, its height 5000 / 1.5478125 = 3230 units from y 5000.
    EXPECT_EQ(map_cursor, (Point{7500, 6615}));
}

TEST(StartUp, ClosingTheWindowAtTheTitleLeadsStraightThroughTheShutdown) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.start({"/EGA"});
    // No key follows: the title's wait, the menu and the command loop must all give way to the
    // closed window, or the run would have no status.
    kartova.machine.close_window();
    EXPECT_EQ(kartova.status(), 0);
    // The town lies in the folder but was not named on the command line, so no area may hold it.
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
    EXPECT_EQ(kartova.folder.read("kartova.set").size(), SETTINGS_FILE_SIZE);
}

// A settings file that is there but cannot be read (here: no read bit, which root cannot read either) is told at
// start-up and kept: the run uses the defaults and does not write them over the file.
TEST(StartUp, ASettingsFileThatCannotBeReadIsToldAndKept) {
    Kartova kartova;
    kartova.write_small_town();
    // A file of the right size, so that the missing read permission is what stops it from being
    // used.
    std::vector<std::uint8_t> user_settings(SETTINGS_FILE_SIZE, 0);
    user_settings[6] = 1;  // the grid on
    kartova.folder.write("kartova.set", user_settings);
    const std::filesystem::path file = kartova.folder / "kartova.set";
    // Write permission alone: the file cannot be read, yet a careless shutdown could still write
    // over it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    kartova.start({"town.kv1"});

    EXPECT_THAT(kartova.row(24), HasSubstr("*** Can't read/write file: kartova.set ***"));
    // The file says 1, so 0 shows that the defaults are in use.
    EXPECT_EQ(settings.grid_on, 0);
    // The notice holds the message line until a key is struck; only then does the bar appear.
    kartova.machine.press(key('x'));
    EXPECT_THAT(kartova.row(24), HasSubstr(std::string(BAR_1).substr(8)));

    EXPECT_EQ(kartova.terminal_after([&] { kartova.machine.press(key('q')).press(key('y')); }), "bye!");
    EXPECT_EQ(kartova.status(), 0);
    // Checked before the test changes the permissions itself. A file put in its place would most
    // likely carry other ones.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_write);
    // The test needs the read permission back to compare the contents.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(kartova.folder.read("kartova.set"), user_settings);
    // No half-finished replacement with a longer name may stay beside the file.
    EXPECT_THAT(kartova.folder.files(), ::testing::Not(::testing::Contains(HasSubstr("kartova.set."))));
}

TEST(StartUp, TheSubFileOfAGoesToBAndTheNextSetsToCWhileAFourthIsIgnored) {
    Kartova kartova;
    // The header of "big" names "down", which the command line does not mention; opening A must
    // bring it in as B.
    kartova.write_set("big", {{15200, 15200, 15800, 15800, 0}}, {.sub_filename = "DOWN"});
    kartova.write_set("down", {{15400, 15400, 15500, 15500, 0}});
    kartova.write_small_town("one");
    kartova.write_small_town("two");
    // The option between the sets takes up no area: "one" gets C, the next free one, and "two"
    // finds none left.
    kartova.start({"big.kv1", "one.kv1", "/EGA", "two.kv1"});
    EXPECT_EQ(area_descriptor(AreaNumber::A).base_name, "BIG");
    EXPECT_TRUE(area_descriptor(AreaNumber::A).sub_file_loaded);
    EXPECT_EQ(area_descriptor(AreaNumber::B).base_name, "DOWN");
    EXPECT_EQ(area_descriptor(AreaNumber::C).base_name, "ONE");
    EXPECT_EQ(kartova.row(24), BAR_1);
}

// What the data store says while the command line's sets are opened reaches the message line, each notice
// waiting for its key and the question taking its answer.
TEST(StartUp, TheNoticesAndTheQuestionOfOpeningSetsAreShownOnTheMessageLine) {
    for (const char* option : {"/CGA", "/EGA", "/HGA"}) {
        Kartova kartova;
        kartova.write_small_town("bad");
        Bytes kv1 = kartova.folder.read("bad.kv1");
        // One changed byte is enough for the file to be refused as no valid street file.
        kv1[11] = '2';
        kartova.folder.write("bad.kv1", kv1);
        // The missing set comes first, so three stops follow in a fixed order: the notice, the
        // question whether to create it, and the refusal of the bad one.
        kartova.start({option, "new.kv1", "bad.kv1"});
        // The highlighted item of a bar cannot be read back on CGA, where it is dark on a lit bar.
        EXPECT_THAT(kartova.row(24), StartsWith("File NEW not found.   ")) << option;
        kartova.machine.press(key('x'));
        EXPECT_THAT(kartova.row(24), StartsWith("Do you wish to create a new street file?   ")) << option;
        kartova.machine.press(key('y'));
        EXPECT_THAT(kartova.row(24), StartsWith("The input file (.KV1) is not a valid street file.    ")) << option;
        kartova.machine.press(key('x'));
        EXPECT_THAT(kartova.row(24), HasSubstr(std::string(BAR_1).substr(8))) << option;
        EXPECT_EQ(area_descriptor(AreaNumber::A).base_name, "NEW") << option;
        // The refused set must not keep an area: NEW took A, and B stays free.
        EXPECT_FALSE(area_descriptor(AreaNumber::B).used()) << option;
        // The created files carry the set's name in capitals, which matters on a file system that
        // tells case apart.
        EXPECT_TRUE(kartova.folder.has("NEW.KV5")) << option;
    }
}

TEST(StartUp, TheOneJobOptionsEndWithoutTheCommandLoop) {
    for (const char* option : {"/AP", "/Z=5"}) {
        // A fresh program and folder for each option, so that the settings file found at the end
        // was written by this run.
        Kartova kartova;
        kartova.write_small_town();
        kartova.start({"town.kv1", option});
        // With no place to show, "/Z=5" stops at a notice and needs one key; "/AP" must end
        // without any.
        if (std::string_view(option) == "/Z=5") {  // no place at all
            EXPECT_THAT(kartova.row(24), HasSubstr("Place(s) not found."));
            kartova.machine.press(key(' '));
        }
        EXPECT_EQ(kartova.status(), 0) << option;
        EXPECT_TRUE(kartova.folder.has("kartova.set")) << option;
    }
    Kartova kartova;
    kartova.write_small_town();
    // No number follows the equals sign, so the text is looked up as a place, and the notice
    // differs from the one for a width.
    kartova.start({"town.kv1", "/z=east"});
    EXPECT_THAT(kartova.row(24), HasSubstr("Place not found."));
    kartova.machine.press(key(' '));
    EXPECT_EQ(kartova.status(), 0);
}

// Each test starts with its own program, already waiting at the first bar with "town" in area A.
class CommandLoop : public ::testing::Test {
protected:
    void SetUp() override {
        kartova.write_small_town();
        kartova.start({"town.kv1"});
        // The whole bar can be compared here: without an option the adapter is EGA, where the
        // highlighted item can be read back.
        ASSERT_EQ(kartova.row(24), BAR_1);
    }
    Kartova kartova;
};

TEST_F(CommandLoop, QuitAnsweredNoBringsTheBarBackWithQuitHighlighted) {
    kartova.machine.press(key('Q'));
    EXPECT_EQ(kartova.row(24), "Do you want to quit?  Yes  No");
    kartova.machine.press(key('n'));
    // Empty because the program still waits; a status of 0 would count as a value and fail.
    EXPECT_FALSE(kartova.status());
    EXPECT_EQ(kartova.row(24), BAR_1);
    EXPECT_EQ(command_bar.item, 9);
    // Enter takes the highlighted item, so it asks the quit question again without the letter
    // being typed.
    kartova.machine.press(BIOS_KEY_ENTER).press(key('Y'));
    EXPECT_EQ(kartova.status(), 0);
}

TEST_F(CommandLoop, SpaceAndTheLastItemSwitchTheBars) {
    kartova.machine.press(key(' '));
    EXPECT_EQ(kartova.row(24), BAR_2);
    EXPECT_EQ(command_bar.item, 9);
    // The highlight stands on "...", so Enter switches the bar just as the space bar does.
    kartova.machine.press(BIOS_KEY_ENTER);
    EXPECT_EQ(kartova.row(24), BAR_1);
    // Two switches cancel out.
    kartova.machine.press(key(' ')).press(key(' '));
    EXPECT_EQ(kartova.row(24), BAR_1);
}

TEST_F(CommandLoop, ZoomViewAndHelpAreReachableFromEitherBar) {
    kartova.machine.press(key('z'));
    EXPECT_EQ(kartova.row(24), "Zoom:  Continue  +larger  -smaller  Backwards zoom  F1-Help  ESC");
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(kartova.row(24), BAR_1);

    // "View" stands on the second bar, but its letter must work while the first is shown.
    kartova.machine.press(key('v'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- View Screen ---"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(kartova.machine.screen(), Not(HasSubstr("--- View Screen ---")));

    // The other way round: F1 is listed on the first bar and pressed on the second.
    kartova.machine.press(key(' ')).press(bios_key_for_function_key(1));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Help Information ---"));
    EXPECT_EQ(cursor_step_key, KEY_F1);
    kartova.machine.press(BIOS_KEY_ESC);
    // Leaving the help brings back the bar it was called from, not the first one.
    EXPECT_EQ(kartova.row(24), BAR_2);
}

TEST_F(CommandLoop, WithAutoScrollTheCursorLeavingTheViewMovesItAndShowsTheBarAgain) {
    // Set once the program is running, because start-up loads the settings and would replace the
    // value.
    settings.auto_scroll = 1;
    const Box start = map_view.window;
    // The limit of 200 presses ends the loop if the view never moves; the check after it then
    // fails instead of the test hanging.
    for (int presses = 0; presses < 200 && map_view.window == start; ++presses) {
        kartova.machine.press(BIOS_KEY_RIGHT);
        EXPECT_EQ(kartova.row(24), BAR_1);
    }
    const Box& view = map_view.window;
    ASSERT_NE(view, start);
    // The view moved right, round the cursor that had reached its edge.
    EXPECT_GT(map_cursor.x, start.x2 - 1);
    EXPECT_GT(view.x1, start.x1);
    EXPECT_GT(map_cursor.x, view.x1);
    EXPECT_LT(map_cursor.x, view.x2);
}

// The search commands are reached from the command loop and from a cursor loop's other commands alike.
TEST(SearchCommands, AreReachedFromTheCommandLoopAndEveryCursorLoop) {
    Kartova kartova;
    // Two short streets crossing at 15490, 15490, as a sorted set holds them; MAIN ST's streets are found by
    // scanning the view, as its name index entry {-2, -1} says.
    kartova.write_set("town", {{15450, 15450, 15530, 15530, 0}, {15450, 15530, 15530, 15450, 0}});
    Bytes index = companion_header_bytes("STREET FILE4");
    put32(index, -2);
    put32(index, -1);
    // Replaces the bare header that write_set left, and must come before start, when the set is
    // opened.
    kartova.folder.write("town.kv4", index);
    kartova.start({"town.kv1"});

    // The name is typed in small letters and without "ST", and must still find MAIN ST.
    kartova.machine.press(key('s')).press(key('n')).enter("main");
    EXPECT_THAT(kartova.row(24), HasSubstr("Street: MAIN ST"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(kartova.row(24), HasSubstr(std::string(BAR_1).substr(8)));

    kartova.machine.press(key('l')).press(key('s'));  // the Label Screen's street: a cursor loop
    ASSERT_THAT(kartova.row(24), HasSubstr("Select a street:"));
    // The key goes to the cursor loop that is asking for a street, not to the command loop, yet
    // must open the same search.
    kartova.machine.press(key('s'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Street Search ---"));
    // Escape closes the search but not the loop below it, so the next letter is again read there.
    kartova.machine.press(BIOS_KEY_ESC).press(key('m'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Move Cursor ---"));
    kartova.machine.press(BIOS_KEY_ESC).press(key('i'));
    EXPECT_THAT(kartova.row(24), HasSubstr("MAIN ST"));
}

TEST_F(CommandLoop, EFAndOOpenTheirMenusAndTheBarComesBack) {
    // "Files" and "Options" stand on the second bar; all three letters are pressed from the first.
    for (const auto& [command, title] : {std::pair{'e', "--- Editor ---"}, std::pair{'f', "--- File Commands ---"},
                                         std::pair{'o', "---  Setup Options  ---"}}) {
        kartova.machine.press(key(command));
        EXPECT_THAT(kartova.machine.screen(), HasSubstr(title)) << command;
        kartova.machine.press(BIOS_KEY_ESC);
        EXPECT_THAT(kartova.row(24), HasSubstr(std::string(BAR_1).substr(8))) << command;
    }
}

TEST_F(CommandLoop, KeysThatAreNoCommandDoNothing) {
    const std::string screen = kartova.machine.screen();
    // None of these letters starts a command on either bar, so the whole text screen must stay as
    // it was.
    kartova.machine.type("XKWGHTN");
    EXPECT_EQ(kartova.machine.screen(), screen);
    EXPECT_FALSE(kartova.status());
}

TEST_F(CommandLoop, MouseMotionAloneMovesTheCursorAndDispatchesNothing) {
    // The sums below hold for this width only, so the test stops if the opening view changes.
    ASSERT_EQ(map_view.window.x2 - map_view.window.x1, 1547);  // a mickey is 1.547 map units
    const Point before = map_cursor;
    // Taking off the half before cutting makes the steps uneven: 14.97 gives 14, while -15.97
    // gives -15, though the mouse moved equally far both ways.
    kartova.machine.move_mouse(10, -10);  // trunc(15.47 - 0.5), trunc(-15.47 - 0.5)
    EXPECT_EQ(map_cursor.x, before.x + 14);
    EXPECT_EQ(map_cursor.y, before.y - 15);
    EXPECT_EQ(kartova.row(24), BAR_1);
    EXPECT_FALSE(kartova.status());
}

TEST_F(CommandLoop, ClosingTheWindowInsideACommandLeadsThroughTheShutdown) {
    // The window closes while the zoom line waits for a key; the run must end without asking the
    // quit question.
    kartova.machine.press(key('z')).close_window();
    EXPECT_EQ(kartova.status(), 0);
    EXPECT_EQ(kartova.folder.read("kartova.set").size(), SETTINGS_FILE_SIZE);
}

TEST_F(CommandLoop, ATerminatingSignalLeadsThroughTheShutdown) {
    // Must come before the signal is raised: without a handler SIGTERM would end the test program
    // itself.
    install_quit_signal_handlers();
    std::raise(SIGTERM);
    // The signal only leaves a request. The program acts on it when the machine lets time pass, so
    // the capture goes round that step.
    EXPECT_EQ(kartova.terminal_after([&] { kartova.machine.let_time_pass(10); }), "bye!");
    EXPECT_EQ(kartova.status(), 0);
    EXPECT_EQ(kartova.folder.read("kartova.set").size(), SETTINGS_FILE_SIZE);
}

TEST_F(CommandLoop, ASecondRequestAnswersTheQuitQuestion) {
    // Opens the quit question first; no key answers it, so the requests alone must end the run.
    kartova.machine.press(key('q'));
    request_quit();
    request_quit();
    kartova.machine.let_time_pass(10);
    EXPECT_EQ(kartova.status(), 0);
}

}  // namespace
