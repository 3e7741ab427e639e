// The saved map screen: saved and restored exactly over the map area and not the message line, part of it on
// EGA, and the colours and palette that start-up sets.
#include "common/display/screen_save.h"

#include <gtest/gtest.h>

#include <array>

#include "common/display/hspan.h"
#include "common/display/lines.h"
#include "platform/pc/ega.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/video.h"
#include "display_fixture.h"

namespace {

// A picture over the whole screen, message line included, in every colour the adapter has.
void draw_picture(int seed) {
    const int width = adapter_screen_width(), height = adapter_screen_height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 3 + seed) % 5 < 2) plot_pixel_plain(x, y, (x + y + seed) % 16);
    graphics_set_clip_region(0, 0, width - 1, height - 1);  // the message line too, on EGA
    for (int y = 0; y < height; y += 2) {
        graphics_set_color((y / 2 + seed) % 16);
        graphics_move_to(0, y);
        graphics_line_to(width - 1, (y + seed * 11) % height);
    }
    set_ui_colors();
}

// The rows that the saved copy covers: CGA 0 to 191, EGA and Hercules 0 to 335.
int last_saved_row() { return adapter_is_cga() ? 191 : 335; }

using ScreenSave = OnAdapter;
ON_ALL_THREE_ADAPTERS(ScreenSave);

TEST_P(ScreenSave, ARestoreGivesBackTheMapAreaExactlyAndNotTheMessageLine) {
    draw_picture(1);
    const ScreenImage saved = machine_.pixels();
    save_screen();
    draw_picture(2);
    const ScreenImage covered = machine_.pixels();
    restore_screen();
    const ScreenImage restored = machine_.pixels();
    for (int y = 0; y < restored.height; ++y)
        for (int x = 0; x < restored.width; ++x)
            ASSERT_EQ(restored.color_at(x, y), y <= last_saved_row() ? saved.color_at(x, y) : covered.color_at(x, y))
                << x << "," << y;
}

TEST_P(ScreenSave, PartOfTheScreenIsPutBackOnEgaAndTheWholeMapAreaElsewhere) {
    draw_picture(1);
    const ScreenImage saved = machine_.pixels();
    save_screen();
    draw_picture(2);
    const ScreenImage covered = machine_.pixels();
    restore_screen_rect(20, 10, 40, 20);
    const ScreenImage restored = machine_.pixels();
    for (int y = 0; y < restored.height; ++y)
        for (int x = 0; x < restored.width; ++x) {
            // EGA: x2 + 8 = 48, so the video bytes 2 to 5 (pixels 16 to 47) of rows 10 to 20.
            const bool put_back = adapter_is_ega() ? x >= 16 && x <= 47 && y >= 10 && y <= 20 : y <= last_saved_row();
            ASSERT_EQ(restored.color_at(x, y), put_back ? saved.color_at(x, y) : covered.color_at(x, y)) << x << "," << y;
        }
}

// An inverting span leaves only plane 3 enabled; the copies must still move all four.
TEST(EgaScreenSave, CopiesAllFourPlanesWhateverTheRegistersWereLeftAt) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const auto expect_map_area = [&](const ScreenImage& expected) {
        const ScreenImage screen = machine.pixels();
        for (int y = 0; y <= 335; ++y)
            for (int x = 0; x < 640; ++x) ASSERT_EQ(screen.color_at(x, y), expected.color_at(x, y)) << x << "," << y;
    };
    draw_picture(1);
    draw_hspan(0, 639, 5, XOR_COLOR);
    save_screen();
    const ScreenImage saved = machine.pixels();
    draw_picture(2);
    draw_hspan(0, 639, 5, XOR_COLOR);
    restore_screen_rect(0, 0, 639, 335);
    expect_map_area(saved);
    draw_picture(2);
    draw_hspan(0, 639, 5, XOR_COLOR);
    restore_screen();
    expect_map_area(saved);
}

// The copy between the pages goes through the latches a byte at a time: they are left holding the last byte
// of the map area read, and only a copy onto the page shown changes the screen.
TEST(EgaScreenSave, LeavesTheLatchesAndTheScreenChangeAsAByteByByteCopy) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    constexpr std::size_t last_byte = 26879, page_1 = 0x8000;
    const auto planes_at = [](std::size_t offset) {
        std::array<std::uint8_t, EGA_PLANE_COUNT> bytes{};
        for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) bytes[plane] = ega_planes()[plane][offset];
        return bytes;
    };
    draw_picture(3);
    forget_screen_change();
    save_screen();
    EXPECT_EQ(ega_latches(), planes_at(last_byte));
    EXPECT_FALSE(screen_changed());
    draw_picture(4);
    forget_screen_change();
    restore_screen();
    EXPECT_EQ(ega_latches(), planes_at(page_1 + last_byte));
    EXPECT_TRUE(screen_changed());
}

TEST(Colors, EgaNamesTheSixteenColoursAndSetsThreePaletteRegistersAndTheMapClip) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const int values[] = {color_background, color_blue,   color_green,      color_cyan,
                          color_red,        color_magenta, color_brown,     color_white,
                          color_light_green, color_light_blue, color_orange, color_light_cyan,
                          color_pink,       color_light_magenta, color_yellow, color_bright_white};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i], i);
    EXPECT_EQ(ega_palette_register(8), 0x1E);
    EXPECT_EQ(ega_palette_register(10), 0x2E);
    EXPECT_EQ(ega_palette_register(1), 0x08);
    EXPECT_EQ(ega_palette_register(2), 0x02);  // the others as the mode left them
    EXPECT_TRUE(ega_display_on());
    EXPECT_EQ(graphics_get_pixel(639, 335), 0);
    EXPECT_EQ(graphics_get_pixel(639, 336), OUTSIDE_CLIP_REGION);
}

TEST(Colors, TheTwoColourScreensNameOneLitColourAndLeaveThePaletteAlone) {
    ScriptedMachine machine;
    for (const Adapter adapter : {Adapter::cga, Adapter::hercules}) {
        start_display(adapter);
        const int values[] = {color_background, color_blue,   color_green,      color_cyan,
                              color_red,        color_magenta, color_brown,     color_white,
                              color_light_green, color_light_blue, color_orange, color_light_cyan,
                              color_pink,       color_light_magenta, color_yellow, color_bright_white};
        const int expected[] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 3, 3, 1, 3, 3};
        for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i], expected[i]) << i;
        const std::uint8_t before = ega_palette_register(5);
        set_palette_register(5, 0x3F);
        EXPECT_EQ(ega_palette_register(5), before);
        EXPECT_NE(graphics_get_pixel(0, adapter_screen_height() - 1), OUTSIDE_CLIP_REGION);
    }
}

TEST(Colors, APaletteRegisterIsWrittenAndTheDisplayTurnedOnAgain) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    set_palette_register(0, 0x01);
    EXPECT_EQ(ega_palette_register(0), 0x01);
    EXPECT_TRUE(ega_display_on());
    EXPECT_EQ(machine.pixels().palette[0], ega_color_rgb(0x01));
}

}  // namespace
