// The DOS shell as the user meets it: key D leaves the picture for the login shell (which the scripted machine
// stands in for) and comes back to the same picture with no file left behind; a shell that cannot start, a
// picture lost meanwhile or a pair that cannot be written still bring the user back to the map.
#include "shell/dos_shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/display/adapter.h"
#include "mapdata/place_table.h"
#include "platform/pc/video.h"
#include "shell/kartova_fixture.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// The pixels above the message line, whose bar differs with the last command.
std::vector<std::uint8_t> map_area(const ScreenImage& screen) {
    // The colours lie row by row, so the pixel row where text row 24 starts, times the width, is
    // the index of the first pixel to leave out.
    const auto end = screen.colors.begin() + text_cell_to_pixel(24, 0).y * screen.width;
    return {screen.colors.begin(), end};
}

TEST(DosShell, ComesBackToTheSamePictureWithItsPlacesAndLeavesNoFile) {
    Kartova kartova;
    kartova.write_small_town();
    kartova.start({"town.kv1"});
    // The test reads place_table[0] at its end, so it stops here if the place was not added.
    ASSERT_TRUE(append_place(place_record({15500, 15300}, "HOTEL", "INN")));
    kartova.machine.type("v2");  // the map drawn again, with the place
    // Taken after the redraw, so that the place belongs to the picture the shell must give back.
    const ScreenImage before = kartova.machine.pixels();
    bool pair_kept_meanwhile = false;
    kartova.machine.on_child_shell([&] {
        pair_kept_meanwhile = kartova.folder.has("kv-temp.pcx") && kartova.folder.has("kv-temp.dat");
    });

    kartova.machine.type("d");
    EXPECT_THAT(kartova.row(24), HasSubstr("Do you want to keep KARTOVA in memory and go to DOS?"));
    kartova.machine.type("y");
    EXPECT_THAT(kartova.row(24), HasSubstr("Remember to type \"exit\" to return to KARTOVA."));
    // The answer "y" does not start the shell yet: the reminder waits for a key of its own, here
    // "x".
    EXPECT_EQ(kartova.machine.child_shell_runs(), 0);
    kartova.machine.type("x");

    EXPECT_EQ(kartova.machine.child_shell_runs(), 1);
    // The shell must find the screen in its start-up mode, and the graphics mode must be back once
    // it has ended.
    EXPECT_EQ(kartova.machine.mode_at_child_shell(), VideoMode::start_up);
    EXPECT_TRUE(pair_kept_meanwhile);
    EXPECT_EQ(video_mode(), VideoMode::ega);
    EXPECT_EQ(map_area(kartova.machine.pixels()), map_area(before));
    EXPECT_FALSE(place_table[0].not_drawn);
    EXPECT_FALSE(kartova.folder.has("kv-temp.pcx"));
    EXPECT_FALSE(kartova.folder.has("kv-temp.dat"));
    EXPECT_THAT(kartova.row(24), HasSubstr("Place  Identify  Move"));  // the bar again
}

// One stop of the program: the text expected on a row, then the key that lets it go on.
struct ShellStep {
    int row;            // where the text is shown while the program waits
    const char* shown;
    char key;
};

// One way the trip can go. prepare runs after the reference picture is taken and before dos_shell
// starts, so it can spoil files or the shell without changing that picture.
struct ShellCase {
    const char* what;
    std::function<void(ViewMachine&)> prepare;
    std::vector<ShellStep> steps;
    // Attempts count as well: a shell that cannot be started is still expected to give 1, while a
    // user who stays gives 0.
    int shell_runs;
    std::vector<std::string> files_left;  // besides the set
};

const std::vector<std::string> SET_FILES = {"town.kv1", "town.kv2", "town.kv3", "town.kv4", "town.kv5"};
const ShellStep ASKED = {24, "Do you want to keep KARTOVA in memory and go to DOS?", 'y'};
const ShellStep REMINDED = {24, "Remember to type \"exit\" to return to KARTOVA.", 'x'};

const ShellCase SHELL_CASES[] = {
    {"the user stays", [](ViewMachine&) {}, {{24, "Do you want to keep KARTOVA", 'n'}}, 0, {}},
    {"the shell cannot be started",
     [](ViewMachine& view) { view.console.machine.fail_child_shell(); },
     {ASKED, REMINDED, {0, "Command cancelled - memory in use.  <strike any key to continue>", 'x'}},
     1,
     {}},
    {"the picture was removed in the shell",
     [](ViewMachine& view) {
         // This runs inside the shell, after the pair was written and before it is read back. The
         // bare name is looked up in the current directory.
         view.console.machine.on_child_shell([] { std::filesystem::remove("kv-temp.pcx"); });
     },
     {ASKED, REMINDED, {24, "File not found.", 'x'}},
     1,
     {}},
    {"the pair cannot be written",
     [](ViewMachine& view) {
         // A read-only file already holds the name of the pair's data file. The shell is still
         // expected to run once, and the file must remain with its own text.
         view.console.folder.write_text("kv-temp.dat", "someone else's");
         std::filesystem::permissions(view.console.folder / "kv-temp.dat", std::filesystem::perms::owner_read);
     },
     {ASKED, REMINDED, {24, "Problem writing file to disk.", 'x'}},
     1,
     {"kv-temp.dat"}},
};

TEST(DosShell, WhateverBecomesOfTheShellOrThePairTheUserComesBackToTheMap) {
    for (const ShellCase& shell : SHELL_CASES) {
        ViewMachine view;
        view.open_set(AreaNumber::A, "town", {{5500, 5500, 9500, 7800, 0}, {5500, 7800, 9500, 5500, 0}});
        ViewMachine::add_places({{7500, 6500}});
        // The map is drawn before the reference is taken; every case must end with these same
        // pixels above the message line.
        redraw_map();
        const ScreenImage before = view.console.machine.pixels();
        shell.prepare(view);

        ScriptedMachine& machine = view.console.machine;
        // Returns at the program's first wait, so each step below can check the text on show
        // before its key is pressed.
        machine.run_program([] { dos_shell(); });
        for (const ShellStep& step : shell.steps) {
            EXPECT_THAT(view.console.row(step.row), HasSubstr(step.shown)) << shell.what;
            machine.press(key(step.key));
        }
        // A program still waiting here would mean that the case lists too few steps.
        ASSERT_TRUE(machine.program_ended()) << shell.what;
        EXPECT_EQ(machine.child_shell_runs(), shell.shell_runs) << shell.what;
        EXPECT_EQ(map_area(machine.pixels()), map_area(before)) << shell.what;
        EXPECT_FALSE(place_table[0].not_drawn) << shell.what;
        std::vector<std::string> files = shell.files_left;
        // The folder's list is compared in order, so the expected names are sorted after joining:
        // "kv-temp.dat" comes before "town.kv1".
        files.insert(files.begin(), SET_FILES.begin(), SET_FILES.end());
        std::ranges::sort(files);
        EXPECT_EQ(view.console.folder.files(), files) << shell.what;
        // Applies to the case that leaves the data file behind: its old text shows that nothing
        // was written over it.
        if (view.console.folder.has("kv-temp.dat")) {
            EXPECT_EQ(view.console.folder.read_text("kv-temp.dat"), "someone else's") << shell.what;
        }
    }
}

}  // namespace
