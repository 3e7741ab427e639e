// The printer command as the user goes through it: the menu's printer keys, the adjustments it accepts and
// refuses, the title kept or edited and printed, the ways out that print nothing, and the route drawn on the
// screen before its page.
#include "printing/print_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/display/print_band.h"
#include "common/display/screen_save.h"
#include "mapdata/settings.h"
#include "support/printed_page_reader.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test queues its keys on a scripted machine and then calls print_map(), which works through
// them before it returns; steps_left() at zero shows that every queued key was used. What goes to
// the printer lands in lpt1.prn in the working directory.
class PrinterCommand : public ::testing::Test {
protected:
    // The settings and print_title are globals that outlive a test, so they are put back here. The
    // map is drawn last, when the compass and the scale bar are already off.
    void SetUp() override {
        view_.open_set(AreaNumber::A, "small", {{6000, 6000, 8000, 6000, 0, 3}});
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.print_width_adjust = 1.0;
        settings.print_height_adjust = 1.0;
        print_title.clear();
        redraw_map();
    }
    ScriptedMachine& machine() { return view_.console.machine; }
    // A missing file reads as an empty page, so a command that sent nothing can be checked without
    // asking for the file first.
    Bytes printed() const {
        return std::filesystem::exists("lpt1.prn") ? view_.console.folder.read("lpt1.prn") : Bytes{};
    }
    // Continue at the title bar, Y at the question.
    void continue_and_begin() { machine().type("C").type("Y"); }

    ViewMachine view_;
};

TEST_F(PrinterCommand, TheKeysOneToFiveChooseThePrinter) {
    machine().type("2");
    continue_and_begin();
    print_map();
    Bytes page = printed();
    ASSERT_GT(page.size(), 8u);
    // Bytes 0 to 5 are the line's opening commands; bytes 6 and 7 hold its count, low byte first:
    // 0x04EC = 1260.
    EXPECT_EQ(page[6], 0xEC);  // 1260 bytes a line: 130 columns
    EXPECT_EQ(page[7], 0x04);
    EXPECT_TRUE(read_dot_matrix_page(page).has_value());

    // Jobs add to the end of lpt1.prn. Without the removal the laser page would follow the dot
    // matrix page, and the first bytes read below would still be the old ones.
    std::filesystem::remove("lpt1.prn");
    machine().type("3");
    continue_and_begin();
    print_map();
    page = printed();
    EXPECT_EQ(std::string(page.begin(), page.begin() + 8), "\x1B" "E" "\x1B*t75R");
    EXPECT_EQ(machine().steps_left(), 0u);
    EXPECT_FALSE(print_band_mode);
}

TEST_F(PrinterCommand, AnAdjustmentIsTakenAboveNineHundredthsAndBelowOneAndAHundredth) {
    // Both limits are themselves refused: 0.09 and 1.01 leave the stored 1.0 as it was, while 0.1
    // and 1.0, just inside them, are taken.
    const struct {
        const char* typed;
        double stored;
        int refusals;
    } cases[] = {{"0.09", 1.0, 1}, {"1.01", 1.0, 1}, {"0.1", 0.1, 0}, {"1.0", 1.0, 0}, {"0.555", 0.555, 0}};
    for (const auto& one : cases) {
        settings.print_height_adjust = 1.0;
        machine().type("h").enter(one.typed);
        for (int i = 0; i < one.refusals; ++i) machine().type("x").press(BIOS_KEY_ESC);  // the notice, then leave
        machine().press(BIOS_KEY_ESC);  // the menu
        print_map();
        EXPECT_EQ(settings.print_height_adjust, one.stored) << one.typed;
        EXPECT_EQ(machine().steps_left(), 0u) << one.typed;
    }
    machine().type("W").enter("0.5").press(BIOS_KEY_ESC);
    print_map();
    EXPECT_EQ(settings.print_width_adjust, 0.5);
    EXPECT_TRUE(printed().empty());
}

TEST_F(PrinterCommand, TheMenuShowsItsPrintersAndTheAdjustmentsInUse) {
    settings.print_height_adjust = 0.25;
    settings.print_width_adjust = 7.0;  // not what the menu takes: 1.0 is used
    // run_program leaves print_map() waiting in its menu so that the screen can be read; a direct
    // call would return only when the command is over. That is why ESC is pressed after the
    // checks.
    machine().run_program([] { print_map(); });
    const std::string screen = machine().screen();
    for (const char* line : {"--- Printer ---", "1. dot matrix,  80 column", "2.  \"    \"   , 130 column",
                             "3. laser printer  quick draft", "4.   \"     \"     medium res.",
                             "5.   \"     \"     high res.", "Height adjustment = 0.25", "Width adjustment  = 1.00",
                             "F1-Help", "ESC"})
        EXPECT_NE(screen.find(line), std::string::npos) << line;
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(PrinterCommand, EscapeInTheMenuOrAtTheTitleOrNoYesPrintsNothingAndLeavesTheScreen) {
    const ScreenImage before = machine().pixels();
    for (const auto& steps : std::vector<std::function<void()>>{
             [&] { machine().press(BIOS_KEY_ESC); },
             [&] { machine().type("1").press(BIOS_KEY_ESC); },
         }) {
        steps();
        print_map();
        EXPECT_TRUE(printed().empty());
        EXPECT_EQ(machine().steps_left(), 0u);
    }
    machine().type("1").type("C").type("N");
    print_map();
    EXPECT_TRUE(printed().empty());
    const ScreenImage after = machine().pixels();
    // Text row 24, where the title bar stands, begins at pixel row 24 x 14 = 336. The comparison
    // stops above it and covers the map alone, after all three ways out.
    int changed = 0;
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 640; ++x) changed += after.color_at(x, y) != before.color_at(x, y);
    EXPECT_EQ(changed, 0);
}

TEST_F(PrinterCommand, TheTitleIsEditedKeptForTheRunAndPrintedUnderTheMap) {
    // Once the new title is entered, the next key already answers the question: no C is needed
    // between them.
    machine().type("3").type("E").enter("HARBOUR").type("Y");
    print_map();
    EXPECT_EQ(print_title, "HARBOUR");
    const std::optional<PrintedPage> with_title = read_laser_page(printed());
    ASSERT_TRUE(with_title && with_title->ended);

    machine().type("3");
    machine().press(BIOS_KEY_ESC);  // at the title bar
    print_map();
    // No title was typed in this run, so HARBOUR can only come from the run before.
    EXPECT_EQ(view_.console.trimmed_row(24), "Title:[HARBOUR]  Continue  Edit  ESC");

    std::filesystem::remove("lpt1.prn");
    print_title.clear();
    machine().type("3");
    continue_and_begin();
    print_map();
    const std::optional<PrintedPage> without = read_laser_page(printed());
    ASSERT_TRUE(without);
    // The title lies at text row 24, pixel row 336 (dot row 485 at 75 dpi): across the page from there, and
    // only there do the two pages differ.
    int differing = 0, beside_title = 0;
    // The page lies on its side: x across the paper is the screen's vertical. The title starts at
    // 336 x 504 / 349 = 485, so the limit of 480 leaves a margin of five dots.
    for (std::size_t y = 0; y < with_title->rows.size(); ++y)
        for (int x = 0; x < with_title->width; ++x)
            if (with_title->dot(x, static_cast<int>(y)) != without->dot(x, static_cast<int>(y))) {
                ++differing;
                beside_title += x < 480;
            }
    // Without this, two equal pages with no title on either would pass the check below.
    EXPECT_GT(differing, 50);
    EXPECT_EQ(beside_title, 0);
}

TEST_F(PrinterCommand, TheRouteIsDrawnOnTheScreenBeforeItsPageAndInEveryBand) {
    int on_screen = 0, in_band = 0;
    machine().type("4");
    continue_and_begin();
    // The overlay counts its own calls, told apart by print_band_mode. Key 4 is the 150 dpi laser,
    // whose page takes three bands on the EGA, hence three calls in band mode.
    print_map(PrintKind::route, [&] { (print_band_mode ? in_band : on_screen) += 1; });
    EXPECT_EQ(on_screen, 1);
    EXPECT_EQ(in_band, 3);

    on_screen = in_band = 0;
    machine().type("4");
    continue_and_begin();
    print_map(PrintKind::zip_streets, [&] { (print_band_mode ? in_band : on_screen) += 1; });
    EXPECT_EQ(on_screen, 0);
    EXPECT_EQ(in_band, 3);
}

TEST_F(PrinterCommand, APrinterThatIsNotReadyIsToldAtOnce) {
    view_.console.folder.write_text("lpt1.prn", "");
    std::filesystem::permissions("lpt1.prn", std::filesystem::perms::owner_read);
    // This one key answers the notice. None is queued for the menu, since the printer is checked
    // before it.
    machine().press(BIOS_KEY_ENTER);
    print_map();
    EXPECT_NE(view_.console.row(24).find("Printer is not ON (or attached correctly)."), std::string::npos);
    EXPECT_EQ(machine().steps_left(), 0u);
}

}  // namespace
