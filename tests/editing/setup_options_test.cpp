// The Setup Options as a person uses them: which choices reach kartova.set and which last for the run only,
// the compass and the scale bar placed by following the cursor, the scale bar's label, the mouse calibration
// worked by hand, and the switches that talk to the devices.
#include "editing/setup_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "common/console/console_settings.h"
#include "common/console/mouse_input.h"
#include "common/display/lines.h"
#include "common/display/screen_save.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/settings/settings_bytes.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/mouse.h"
#include "setup_fixture.h"
#include "view/mouse_tracking.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Script = std::function<void(ScriptedMachine&)>;

// Each character goes in as its own key press, so one string can walk through several pop-ups:
// "cca" opens the compass item, then its colours, then picks colour a. Keys that are no
// characters, such as ESC, have to be pressed separately.
void keys(ScriptedMachine& machine, std::string_view typed) {
    for (const char c : typed) machine.press(key(c));
}

// One choice made in a fresh machine, with what it should leave in the settings file. The script
// has to press enough ESC keys to leave the command, or the test stops at its check that the
// command has ended.
struct SetupCase {
    const char* what;
    Script script;  // from the Setup Options pop-up until the command has ended
    // Changes the hand-built record, which starts out holding the defaults. An empty body
    // therefore claims that the file comes out as the defaults.
    std::function<void(SettingsBytesByHand&)> kept;
};

// Each choice, started from the defaults. The run-only ones leave the file as the defaults.
const std::vector<SetupCase> SETUP_CASES = {
    {"auto-scroll", [](auto& m) { keys(m, "-"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.auto_scroll = 1; }},
    {"grid", [](auto& m) { keys(m, "g"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.grid = 1; }},
    {"compass off", [](auto& m) { keys(m, "co"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.compass = 0; }},
    {"compass colour orange", [](auto& m) { keys(m, "cca"); m.press(BIOS_KEY_ESC); },
     [](auto& b) { b.compass_color = 10; }},
    {"compass placed",
     [](auto& m) {
         // Ctrl-S ends the placing and leads back to the Setup Options, so a single ESC after it
         // ends the command.
         keys(m, "cr");
         m.press(BIOS_KEY_RIGHT).press(CTRL_S).press(BIOS_KEY_ESC);
     },
     // The cursor one step (10 units) right of 5200, 5100: pixel trunc(210 x 1.25) = 262, 100.
     [](auto& b) { b.compass_x = 262, b.compass_y = 100; }},
    {"scale bar off", [](auto& m) { keys(m, "mo"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.scale_bar = 0; }},
    {"kilometres", [](auto& m) { keys(m, "mmx"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.metric = 1; }},
    {"scale bar colour yellow", [](auto& m) { keys(m, "mce"); m.press(BIOS_KEY_ESC); },
     [](auto& b) { b.scale_bar_color = 14; }},
    {"scale bar placed",
     [](auto& m) {
         // The bar starts from the same cursor as the compass and takes the same step, hence the
         // same pixel 262, 100.
         keys(m, "mr");
         m.press(BIOS_KEY_RIGHT).press(CTRL_S).press(BIOS_KEY_ESC);
     },
     [](auto& b) { b.scale_bar_x = 262, b.scale_bar_y = 100; }},
    {"background cyan", [](auto& m) { keys(m, "b3"); m.press(BIOS_KEY_ESC).press(BIOS_KEY_ESC); },
     [](auto& b) { b.background = 3; }},
    {"street names none", [](auto& m) { keys(m, "s3"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.street_names = 0; }},
    {"small street names", [](auto& m) { keys(m, "s4"); m.press(BIOS_KEY_ESC); },
     [](auto& b) { b.street_name_size = 1; }},
    {"railroads off", [](auto& m) { keys(m, "s18"); m.press(BIOS_KEY_ESC).press(BIOS_KEY_ESC); },
     [](auto& b) { b.type_switches[8] = 0; }},
    {"highways pink", [](auto& m) { keys(m, "s21c"); m.press(BIOS_KEY_ESC).press(BIOS_KEY_ESC); },
     [](auto& b) { b.type_colors[1] = 12; }},
    {"highways renamed",
     [](auto& m) {
         // The name prompt returns to a pop-up below the Setup Options, so two ESC keys are needed
         // after it.
         keys(m, "s51");
         m.enter("freeway").press(BIOS_KEY_ESC).press(BIOS_KEY_ESC);
     },
     [](auto& b) { b.type_names[1] = "freeway"; }},
    {"place names off", [](auto& m) { keys(m, "pp"); m.press(BIOS_KEY_ESC); }, [](auto& b) { b.place_names = 0; }},
    {"small place names", [](auto& m) { keys(m, "ps"); m.press(BIOS_KEY_ESC); },
     [](auto& b) { b.place_name_size = 1; }},
    {"token setup 0",
     [](auto& m) {
         // Item 1 of setup 0 takes the search type as typed text. In the next string "4c" picks
         // the colour by its hexadecimal digit, c being 12, and the closing 5 opens the prompt for
         // the size.
         keys(m, "p01");
         m.enter("HOT");
         keys(m, "2t34c5");
         // The size is kept as a whole number with the fraction cut off: 3.9 is expected as 3, not
         // 4.
         m.enter("3.9").press(BIOS_KEY_ESC).press(BIOS_KEY_ESC);
     },
     [](auto& b) { b.setups[0] = {.search_type = "HOT", .symbol = 1, .fill = 0, .color = 12, .size = 3}; }},
    {"printer echo", [](auto& m) { keys(m, "*"); m.press(BIOS_KEY_ESC); }, [](auto&) {}},
    {"send area echo", [](auto& m) { keys(m, "&"); m.press(BIOS_KEY_ESC); }, [](auto&) {}},
    {"mouse calibrated",
     [](auto& m) {
         // The first p takes the start of the movement and the second its end, so the motion has
         // to be delivered between the two. The distance prompt follows the second p.
         keys(m, "#p");
         m.move_mouse(1000, 0);
         keys(m, "p");
         m.enter("5.19").press(BIOS_KEY_ESC);
     },
     [](auto&) {}},
};

// Reads the raw bytes, not the decoded settings, so that a mistake made alike in writing and
// reading back still shows.
Bytes file_bytes(const TestFolder& folder) { return folder.read(std::string(SETTINGS_FILE_NAME)); }

// Each case is checked twice: the file against bytes laid out by hand, then the record read from
// that file, encoded again, against the same bytes.
TEST(SetupOptions, EachChoiceButTheEchoesAndTheCalibrationReachesTheSettingsFile) {
    for (const SetupCase& setup_case : SETUP_CASES) {
        SCOPED_TRACE(setup_case.what);
        SetupMachine setup;
        setup.run(setup_menu);
        setup_case.script(setup.machine());
        // The command runs on its own thread, so the settings are final only once it has ended. A
        // script that is a key short fails here and shows the prompt it stopped at.
        ASSERT_TRUE(setup.ended()) << setup.message_line();

        ASSERT_TRUE(write_settings());  // as the program ends
        SettingsBytesByHand expected;
        setup_case.kept(expected);
        const Bytes written = file_bytes(setup.view.console.folder);
        EXPECT_EQ(written, settings_bytes(expected));

        // The next run reads the same record back.
        settings = SettingsRecord{};
        // The settings were cleared just before, so whatever matches below must have come from the
        // file.
        ASSERT_EQ(read_settings(), SettingsFileState::read);
        const SettingsBytes read_back = encode_settings_record(settings);
        EXPECT_EQ(Bytes(read_back.begin(), read_back.end()), settings_bytes(expected));
    }
}

TEST(SetupOptions, TheEchoesAndTheCalibrationHoldForTheRun) {
    SetupMachine setup;
    // Cleared first, so that finding it set at the end proves this run's calibration did it.
    mouse_calibrated = false;
    setup.run(setup_menu);
    keys(setup.machine(), "*&#p");
    setup.machine().move_mouse(1000, 0);
    keys(setup.machine(), "p");
    // No ESC yet: the command is back at its pop-up, whose items can now be read for the state of
    // the two echoes.
    setup.machine().enter("5.19");
    EXPECT_THAT(setup.screen(), HasSubstr("*Printer Echo [ON]"));
    EXPECT_THAT(setup.screen(), HasSubstr("&File send [ON]"));
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    EXPECT_TRUE(console_settings.printer_echo);
    EXPECT_TRUE(console_settings.send_area_echo);
    EXPECT_TRUE(mouse_calibrated);
}

TEST(SetupOptions, SwitchItemsShowTheStateEachTimeThePopupIsBuilt) {
    SetupMachine setup;
    setup.run(setup_menu);
    EXPECT_THAT(setup.screen(), HasSubstr("-Scroll [OFF]"));
    EXPECT_THAT(setup.screen(), HasSubstr("Grid [OFF]"));
    // Both switches are flipped without leaving the command, so the new labels can come only from
    // the pop-up being built again after a choice.
    keys(setup.machine(), "-g");
    EXPECT_THAT(setup.screen(), HasSubstr("-Scroll [ON]"));
    EXPECT_THAT(setup.screen(), HasSubstr("Grid [ON]"));
    EXPECT_THAT(setup.screen(), HasSubstr("---  Setup Options  ---"));
    EXPECT_THAT(setup.screen(), HasSubstr("ESC -return to main menu"));
    setup.machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(setup.ended());
}

// What a full redraw would wipe: a mark in the saved map screen.
void mark_saved_screen() {
    // Ten pixels in colour 12, from x = 100 to 109 in row 150. Call this after redraw_map(), which
    // would leave the mark out.
    draw_line(100, 150, 109, 150, 12, Clip::none);
    // With the mark in the saved copy, restoring the screen brings it back, while drawing the map
    // afresh does not. That difference tells the two apart.
    save_screen();
}

// Looks at rows 0 to 335, the map's own: the view runs from 5000 to 5335 at one pixel a unit, both
// ends included. Colour 4 is the red of the grid dots.
int red_pixels_in_column(const SetupMachine& setup, int x) {
    int count = 0;
    for (int y = 0; y < 336; ++y) count += setup.view.console.machine.pixel(x, y) == 4 ? 1 : 0;
    return count;
}

// The map's rows of the screen, without the message line.
std::vector<std::uint8_t> map_rows(const ScreenImage& image) {
    // The image is stored row by row from the top, so the first 336 widths are the map. The rows
    // below hold prompts that change while a command runs and would spoil a comparison.
    return {image.colors.begin(), image.colors.begin() + static_cast<std::ptrdiff_t>(336 * image.width)};
}

TEST(SetupOptions, TheGridIsDrawnOverTheMapAndSwitchedOffByARedraw) {
    for (const bool grid_before : {false, true}) {
        SCOPED_TRACE(grid_before);
        SetupMachine setup;
        // Set after the machine is built, because its constructor puts the defaults back; the
        // redraw then brings the map in line with the setting before the mark goes on.
        settings.grid_on = grid_before ? 1 : 0;
        redraw_map();
        mark_saved_screen();
        setup.run(setup_menu);
        keys(setup.machine(), "g");
        setup.machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended());
        // Switched on over the map as it stands; switched off by a redraw that wipes the mark.
        EXPECT_EQ(setup.machine().pixel(105, 150) == 12, !grid_before);
        // The grid line at x = 5200 (pixel 250), dotted in red as it is no multiple of 1000.
        EXPECT_EQ(red_pixels_in_column(setup, 250) > 20, !grid_before);
    }
}

TEST(SetupOptions, MilesAndKilometresAreToldInTurn) {
    SetupMachine setup;
    setup.run(setup_menu);
    keys(setup.machine(), "mm");
    EXPECT_THAT(setup.message_line(), HasSubstr("Distance measurements are now set to kilometers."));
    // The x merely answers the notice, which waits for a key; "mm" then opens the scale bar's
    // pop-up and switches the unit back.
    keys(setup.machine(), "xmm");
    EXPECT_THAT(setup.message_line(), HasSubstr("Distance measurements are now set to miles."));
    keys(setup.machine(), "x");
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    EXPECT_EQ(settings.metric_units, 0);
}

TEST(SetupOptions, ThePrinterEchoIsSwitchedOnOnlyWhenThePrinterIsReady) {
    SetupMachine setup;
    // A printer that cannot be written is not ready.
    setup.view.console.folder.write_text("lpt1.prn", "");
    // The bare name has to reach the file just written, so this relies on the machine's folder
    // being the current directory; a missing file would make the call throw.
    std::filesystem::permissions("lpt1.prn", std::filesystem::perms::owner_read);
    setup.run(setup_menu);
    keys(setup.machine(), "*");
    EXPECT_THAT(setup.message_line(), HasSubstr("Printer is not ON (or attached correctly)."));
    keys(setup.machine(), "x");
    EXPECT_FALSE(console_settings.printer_echo);
    EXPECT_THAT(setup.screen(), HasSubstr("*Printer Echo [OFF]"));

    // Switching it off asks nothing of the printer.
    console_settings.printer_echo = true;
    // The echo was set directly, since the switch had refused it. The printer is still read-only,
    // so asking it would bring up the notice in place of the pop-up.
    keys(setup.machine(), "*");
    EXPECT_FALSE(console_settings.printer_echo);
    EXPECT_THAT(setup.screen(), HasSubstr("---  Setup Options  ---"));
    setup.machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(setup.ended());
}

TEST(SetupOptions, TheBackgroundIsChosenOnEgaOnly) {
    {
        SetupMachine setup;
        setup.run(setup_menu);
        keys(setup.machine(), "b");
        EXPECT_THAT(setup.screen(), HasSubstr("6. yellow green"));
        keys(setup.machine(), "5");
        // A choice reaches palette register 0 at once and the colour pop-up stays open, so a
        // second choice can replace the first. Leaving takes one ESC for the colours and one for
        // the Setup Options.
        EXPECT_EQ(ega_palette_register(0), 5);
        EXPECT_THAT(setup.screen(), HasSubstr("Screen Background Color"));
        keys(setup.machine(), "1");
        EXPECT_EQ(ega_palette_register(0), 1);
        setup.machine().press(BIOS_KEY_ESC).press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended());
        EXPECT_EQ(settings.background_color, 1);
    }
    SetupMachine setup(VideoMode::cga);
    // Read after the machine is built, as the constructor resets the settings.
    const std::int16_t before = settings.background_color;
    setup.run(setup_menu);
    keys(setup.machine(), "b");
    EXPECT_THAT(setup.screen(), HasSubstr("---  Setup Options  ---"));
    EXPECT_THAT(setup.screen(), Not(HasSubstr("Screen Background Color")));
    setup.machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(setup.ended());
    EXPECT_EQ(settings.background_color, before);
}

// Placing the compass or the scale bar.
struct Placing {
    // The commands are run directly and not through the menu, so Ctrl-S or ESC ends them without a
    // further key.
    const char* what;
    void (*command)();
    std::int16_t* x;
    std::int16_t* y;
};
// The pointers lead into the one global settings record. They hold across machines because the
// constructor assigns new values to that record in place.
const Placing PLACINGS[] = {
    {"compass", set_compass_location, &settings.compass_x, &settings.compass_y},
    {"scale bar", set_scale_location, &settings.scale_bar_x, &settings.scale_bar_y},
};

TEST(PlacingOnTheMap, EscapeKeepsThePlaceTheScreenAndAutoScroll) {
    for (const Placing& placing : PLACINGS) {
        SCOPED_TRACE(placing.what);
        SetupMachine setup;
        settings.auto_scroll = 1;
        // At the view's right edge a step right would scroll the map if auto-scroll were on.
        map_cursor = {5500, 5100};
        const std::int16_t x = *placing.x, y = *placing.y;
        const ScreenImage before = setup.machine().pixels();
        setup.run(placing.command);
        // Checked while the command still waits for keys: auto-scroll is off for the length of the
        // placing and comes back at the end.
        EXPECT_EQ(settings.auto_scroll, 0);
        setup.machine().press(BIOS_KEY_RIGHT).press(BIOS_KEY_RIGHT);
        // The first step goes from 5500 to 5510. The second would reach 5520, past the view's edge
        // at 5519, so the cursor stays where it is.
        EXPECT_EQ(map_cursor, (Point{5510, 5100}));
        EXPECT_NE(map_rows(setup.machine().pixels()), map_rows(before));  // the shape at the cursor
        setup.machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(setup.ended());
        EXPECT_EQ(map_view.window, SETUP_VIEW);
        EXPECT_EQ(*placing.x, x);
        EXPECT_EQ(*placing.y, y);
        EXPECT_EQ(settings.auto_scroll, 1);
        EXPECT_EQ(map_rows(setup.machine().pixels()), map_rows(before));
    }
}

TEST(PlacingOnTheMap, CtrlSKeepsTheCursorsPixelAndTheShapeOnTheSavedScreen) {
    for (const Placing& placing : PLACINGS) {
        SCOPED_TRACE(placing.what);
        SetupMachine setup;
        setup.run(placing.command);
        EXPECT_THAT(setup.message_line(), HasSubstr("^Save  F1-Help  ESC"));
        setup.machine().press(BIOS_KEY_DOWN).press(CTRL_S);
        ASSERT_TRUE(setup.ended());
        // One step (10 units) down from 5200, 5100: pixel 250, 110.
        EXPECT_EQ(*placing.x, 250);
        EXPECT_EQ(*placing.y, 110);
        const ScreenImage placed = setup.machine().pixels();
        // If the shape had been drawn on the screen but not saved, this would wipe it and the rows
        // would differ.
        restore_screen();
        EXPECT_EQ(map_rows(setup.machine().pixels()), map_rows(placed));
    }
}

TEST(ScaleBarPlacing, IsAFifthOfTheViewRoundedToOneDigitInMilesOrKilometres) {
    struct Case {
        double mile_scale;
        bool metric;
        ScreenCoord length;
        const char* text;
    };
    // A fifth of the 519 units is 103.8, measured as 103 units.
    const Case cases[] = {
        {5.0, false, 125, "0.50 mile(s)"},  // 0.515 miles, 0.5 / 0.515 x 103.8 = 100.8 units, 1.25 pixels each
        {5.0, true, 125, "0.80 km"},        // 0.8288 km, 100.2 units
        {1.0, false, 125, "0.10 mile(s)"},    // 0.103 miles: no feet here
        {0.05, false, 125, "0.005 mile(s)"},  // 0.00515 miles: 0.01 or less takes two significant digits
        {1e6, false, 125, "1e+05 mile(s)"},   // 103000 miles: 100000 or more likewise
        {15.0, false, 83, "1.00 mile(s)"},    // 1.545 miles, 1 / 1.545 x 103.8 = 67.2 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The mile scale is miles per 1000 map units, so 103 units at 5.0 are 0.515 miles. Shown
        // as 0.5 the bar is 100.78 units, or 125.97 pixels, cut to 125. The one digit goes down as
        // well: 1.545 miles give 1, not 2.
        SetupMachine setup(VideoMode::ega, c.mile_scale);
        settings.metric_units = c.metric ? 1 : 0;
        const PlacedScaleBar bar = placed_scale_bar_for_view();
        EXPECT_EQ(bar.text, c.text);
        EXPECT_EQ(bar.length, c.length);
    }
}

// An earlier calibration at a view four times as wide.
void calibrated_earlier() {
    // These values differ from both the start factor 0.001 and the present width 519, so a test
    // can tell what was kept, reset or measured anew.
    mouse_calibrated = true;
    mouse_span = 2076;
    mouse_factor = 0.0005;
}

// Takes the command up to and through the typed distance. Build the machine first; the earlier
// calibration is put in place before the command starts, and the caller checks how it ended.
void calibrate(SetupMachine& setup, int mickeys, std::string_view distance) {
    calibrated_earlier();
    setup.run(setup_mouse_distance);
    keys(setup.machine(), "p");
    setup.machine().move_mouse(mickeys, 0);
    keys(setup.machine(), "p");
    EXPECT_THAT(setup.message_line(), HasSubstr("Enter the distance that the mouse has moved:"));
    setup.machine().enter(distance);
}

// 1000 mickeys at the view 519 wide are 519 map units, 2.595 miles; typed as 5.19 miles the factor doubles
// to 0.002, and the cursor then moves 1.038 units a mickey: 100 mickeys make trunc(103.8 - 0.5) = 103.
TEST(MouseCalibration, TheFactorIsMeasuredAndUsedAtThePresentViewWidth) {
    SetupMachine setup;
    calibrate(setup, 1000, "5.19");
    ASSERT_TRUE(setup.ended()) << setup.message_line();
    EXPECT_DOUBLE_EQ(mouse_factor, 0.002);
    EXPECT_TRUE(mouse_calibrated);
    EXPECT_EQ(mouse_span, 519);
    // With the double-speed threshold this high the driver's own speeding up stays out of ordinary
    // movement, so the count keeps in step with the distance moved.
    EXPECT_EQ(mouse_driver_double_speed(), 32000);

    map_cursor = SETUP_CURSOR;
    // Delivering the motion just adds to the counts; the cursor moves when track_mouse_cursor()
    // reads them. From 5200 the 103 units lead to 5303.
    deliver_mouse_motion(100, 0);
    track_mouse_cursor();
    EXPECT_EQ(map_cursor, (Point{5303, 5100}));
}

TEST(MouseCalibration, ANegativeDistanceTurnsTheMotionAround) {
    SetupMachine setup;
    calibrate(setup, 1000, "-5.19");
    ASSERT_TRUE(setup.ended());
    // The sign goes straight into the ratio: -5.19 / 2.595 = -2, times the start factor 0.001.
    EXPECT_DOUBLE_EQ(mouse_factor, -0.002);
}

TEST(MouseCalibration, TooSmallAMovementOrDistanceLeavesTheStartFactor) {
    // One value is too small in each pair: a single mickey with a fair distance, then a fair
    // movement with a distance of 0.005.
    for (const auto& [mickeys, distance] : {std::pair{1, "5"}, {1000, "0.005"}}) {
        SCOPED_TRACE(distance);
        SetupMachine setup;
        calibrate(setup, mickeys, distance);
        EXPECT_EQ(setup.message_line(), "A larger distance is needed to calibrate the mouse.");
        // The notice can be answered by a mouse click as well as by a key.
        setup.machine().click();
        ASSERT_TRUE(setup.ended());
        // The earlier 0.0005 is gone, as measuring begins from the start factor, while the flag
        // and the width below still stand as they were.
        EXPECT_EQ(mouse_factor, 0.001);
        EXPECT_TRUE(mouse_calibrated);  // kept from before
        EXPECT_EQ(mouse_span, 2076);
    }
}

TEST(MouseCalibration, AnEmptyOrNoNumberEndsWithTheStartFactor) {
    for (const char* distance : {"", "far"}) {
        SCOPED_TRACE(distance);
        SetupMachine setup;
        calibrate(setup, 1000, distance);
        // No key is pressed after the entry: unlike a distance that is too small, these bring no
        // notice to answer.
        ASSERT_TRUE(setup.ended());
        EXPECT_EQ(mouse_factor, 0.001);
    }
}

TEST(MouseCalibration, ResetForgetsTheCalibration) {
    SetupMachine setup;
    calibrated_earlier();
    // A value other than 32000, so that the check at the end shows the reset putting the threshold
    // back.
    mouse_driver_set_double_speed(64);
    setup.run(setup_mouse_distance);
    EXPECT_THAT(setup.message_line(), HasSubstr("Position mouse to start   Reset   F1-Help  ESC"));
    keys(setup.machine(), "r");
    ASSERT_TRUE(setup.ended());
    EXPECT_EQ(mouse_factor, 0.001);
    EXPECT_FALSE(mouse_calibrated);
    EXPECT_EQ(mouse_driver_double_speed(), 32000);
}

TEST(MouseCalibration, WithoutAMouseItSaysSo) {
    SetupMachine setup;
    calibrated_earlier();
    // Set once the machine is built and before the command runs, which looks for the mouse before
    // anything else.
    mouse_present = 0;
    setup.run(setup_mouse_distance);
    EXPECT_THAT(setup.message_line(), HasSubstr("Mouse not installed."));
    keys(setup.machine(), "x");
    ASSERT_TRUE(setup.ended());
    // The command gives up before it puts in the start factor, so the earlier one survives.
    EXPECT_EQ(mouse_factor, 0.0005);
}

}  // namespace
