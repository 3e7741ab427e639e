// Screens of the console for a person to look at: with KARTOVA_SCREENS naming a folder, each adapter's bar,
// pop-up, help page and file picker are saved there as PNG files. Without it the tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/console/command_bar.h"
#include "common/console/file_picker.h"
#include "common/console/help_reader.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/lines.h"
#include "common/display/map_frame.h"
#include "common/display/screen_save.h"
#include "console_fixture.h"

namespace {

// Each test starts a console routine as the machine's program, which runs until it waits for a
// key; the test then feeds keys and saves the picture at chosen moments. No pixels are compared:
// the tests fail only when a PNG cannot be written. The set-up puts a pattern of crossing lines on
// the map first, so that what a box covers and gives back can be seen.
class ConsoleScreens : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override {
        const char* folder = std::getenv("KARTOVA_SCREENS");
        // The skip also leaves SetUp, and the test framework then does not run the test body,
        // which would otherwise save with folder_ still empty.
        if (!folder) GTEST_SKIP() << "KARTOVA_SCREENS names no folder";
        folder_ = folder;
        draw_map_frame();
        for (int x = 0; x < 720; x += 23) draw_line(x, 0, x + 150, 335, color_light_blue, Clip::to_map);
        for (int y = 0; y < 336; y += 31) draw_line(0, y, 719, y + 40, color_green, Clip::to_map);
        // Saved only once the lines are drawn, because closing a pop-up puts back the saved map;
        // "popup-closed" would lack the lines otherwise.
        save_screen();
        // A push clears popup_started, so the menu opens on its first item and not on a highlight
        // kept from before.
        popup_menu_push();
    }
    void save(const std::string& what) {
        // The adapter's name in the file name keeps the three runs of a test from overwriting each
        // other's pictures.
        EXPECT_TRUE(console.machine.save_png(folder_ + "/" + what + "-" + adapter_name(GetParam()) + ".png"));
    }

    ConsoleMachine console{GetParam()};
    std::string folder_;
};

TEST_P(ConsoleScreens, BarAndPrompt) {
    console.machine.run_program([] {
        (void)command_prompt(BarChoice::items_only,
                             "|Street |Place |Identify |Move |Zoom |Route |Editor |F1-Help |Quit | ... ");
        show_prompt_line("Enter street name (ESC to exit): ");
        std::string name;
        input_line(name, 20);
    });
    console.machine.press(BIOS_KEY_CTRL_RIGHT).press(BIOS_KEY_CTRL_RIGHT);
    save("bar");
    // The z ends command_prompt and lets the program go on to input_line, which takes "Mill Ro";
    // without an Enter the name is still being edited when the picture is saved.
    console.machine.type("z").type("Mill Ro");
    save("prompt");
    console.machine.press(BIOS_KEY_ESC);
}

TEST_P(ConsoleScreens, Popup) {
    console.machine.run_program([] {
        (void)popup_menu({"--- View Screen ---"},
                         {"Restore Screen Image", "Save Screen Image", "1. Main Map", "2. Redraw screen",
                          "3. Up    1/2 screen", "4. Down  1/2 screen", "5. Left  1/2 screen", "6. Right 1/2 screen",
                          "7. Center at Cursor", "F1 Help", "ESC"});
    });
    // Two steps down from the first item highlight "1. Main Map".
    console.machine.press(BIOS_KEY_DOWN).press(BIOS_KEY_DOWN);
    save("popup");
    console.machine.press(BIOS_KEY_ESC);
    save("popup-closed");
}

TEST_P(ConsoleScreens, HelpPage) {
    console.machine.run_program([] { show_help_topic(HelpTopic::list_of_commands); });
    save("help");
    console.machine.type(" ");
}

TEST_P(ConsoleScreens, FilePicker) {
    for (const char* file : {"city.kv1", "harbour.kv1", "Old Town.kv1", "suburbs.kv1"})
        console.folder.write_text(file, "");
    console.machine.run_program([] {
        std::string name;
        (void)pick_file(PickKind::street_sets, name);
    });
    console.machine.press(BIOS_KEY_DOWN);
    save("picker");
    console.machine.press(BIOS_KEY_ESC);
}

ON_ALL_THREE_ADAPTERS(ConsoleScreens);

}  // namespace
