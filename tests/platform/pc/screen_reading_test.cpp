// The scripted machine reads the screen back as a person sees it, plain and highlighted text alike, and saves
// it as a picture (build/screenshots/scripted-<adapter>.png) for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "machine_fixture.h"
#include "platform/pc/video_bios.h"
#include "support/screen_reading.h"

namespace {

void write_text(TextPosition at, std::string_view text, std::uint8_t attribute) {
    for (const char character : text) {
        video_bios_set_cursor(at);
        video_bios_write_char(static_cast<std::uint8_t>(character), attribute, 1);
        ++at.column;
    }
}

// A highlighted text as the program draws one: a bar, and the text XORed onto it.
void write_highlighted(TextPosition at, std::string_view text, int bar_color, int ink) {
    const ScreenGeometry geometry = screen_geometry();
    graphics_set_color(bar_color);
    for (int y = at.row * geometry.cell_height; y < (at.row + 1) * geometry.cell_height; ++y) {
        graphics_move_to(at.column * geometry.cell_width, y);
        graphics_line_to((at.column + static_cast<int>(text.size())) * geometry.cell_width - 1, y);
    }
    write_text(at, text, static_cast<std::uint8_t>(0x80 | ink));
}

using ScreenReading = MachineInMode;
ON_ALL_THREE_ADAPTERS(ScreenReading);

TEST_P(ScreenReading, ReadsPlainAndHighlightedTextAndSavesAPicture) {
    const bool ega = GetParam() == VideoMode::ega;
    write_text({0, 0}, "Hello, world! 0123456789 ~{|}", 0x0E);
    write_highlighted({2, 4}, " Yes ", ega ? 10 : 1, ega ? 11 : 1);
    video_bios_set_cursor({24, 0});
    write_standard_output("strike any key to continue ...");
    graphics_set_color(ega ? 12 : 1);
    const ScreenGeometry geometry = screen_geometry();
    graphics_move_to(0, 5 * geometry.cell_height + 3);  // a map line across row 5
    graphics_line_to(geometry.width - 1, 5 * geometry.cell_height + 3);
    for (int step = 0; step <= 48; ++step) {              // and a circle below it
        const double angle = step * 3.14159265358979 / 24;
        const int x = geometry.width / 2 + static_cast<int>(100 * std::cos(angle));
        const int y = geometry.height * 2 / 3 + static_cast<int>(100 * std::sin(angle) / (ega ? 1.25 : GetParam() == VideoMode::cga ? 2.5 : 1.25));
        if (step == 0) graphics_move_to(x, y);
        else graphics_line_to(x, y);
    }

    EXPECT_EQ(machine_.screen_row(0).substr(0, 30), "Hello, world! 0123456789 ~{|} ");
    EXPECT_EQ(machine_.screen_row(2).substr(0, 10), "     Yes  ");
    EXPECT_EQ(machine_.screen_row(5), std::string(80, UNREADABLE_CELL));
    EXPECT_EQ(machine_.screen_row(24).substr(0, 31), "strike any key to continue ... ");
    EXPECT_EQ(machine_.screen_row(1), std::string(80, ' '));

    std::filesystem::create_directories(SCREENSHOT_DIR);
    const std::filesystem::path png = std::filesystem::path(SCREENSHOT_DIR) / ("scripted-" + std::string(mode_name(GetParam())) + ".png");
    EXPECT_TRUE(machine_.save_png(png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

}  // namespace
