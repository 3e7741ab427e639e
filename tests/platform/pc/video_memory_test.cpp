// Video memory behind its segment:offset addresses, as the screen shows it.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "platform/pc/ega.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video.h"
#include "platform/pc/video_bios.h"

namespace {

struct PokedPixel {
    std::uint16_t segment, offset;
    std::uint8_t value;
    int x, y;  // the one pixel that the byte lights
};

class OneBitLayout : public ::testing::Test {
protected:
    ScriptedMachine machine_;
    void expect_layout(int mode, const std::vector<PokedPixel>& cases) {
        for (const PokedPixel& poked : cases) {
            ASSERT_NE(graphics_set_video_mode(mode), 0);
            write_memory_byte(poked.segment, poked.offset, poked.value);
            EXPECT_EQ(lit_pixels(machine_), (PixelSet{{poked.x, poked.y}}))
                << std::hex << poked.segment << ":" << poked.offset << " = " << int{poked.value};
        }
    }
};

TEST_F(OneBitLayout, CgaKeepsEvenRowsAtB800AndOddRowsAtBA00) {
    expect_layout(GRAPHICS_MODE_CGA, {
                                         {0xB800, 0x0000, 0x80, 0, 0},
                                         {0xB800, 0x0000, 0x01, 7, 0},
                                         {0xBA00, 0x0000, 0x80, 0, 1},
                                         {0xB800, 0x0050, 0x40, 1, 2},    // row 2 starts at 80
                                         {0xBA00, 0x0051, 0x20, 10, 3},   // row 3: 80 + 1, pixel 8 + 2
                                         {0xBA00, 0x1F3F, 0x01, 639, 199},  // 99 x 80 + 79
                                     });
}

TEST_F(OneBitLayout, HerculesKeepsRowsInFourBanks) {
    expect_layout(GRAPHICS_MODE_HERCULES, {
                                              {0xB000, 0x0000, 0x80, 0, 0},
                                              {0xB000, 0x2000, 0x80, 0, 1},
                                              {0xB000, 0x4000, 0x80, 0, 2},
                                              {0xB000, 0x6000, 0x80, 0, 3},
                                              {0xB000, 0x005A, 0x80, 0, 4},    // 90 bytes a row
                                              {0xB000, 0x7E95, 0x01, 719, 347},  // 6000h + 86 x 90 + 89
                                          });
}

TEST_F(OneBitLayout, HerculesShowsItsSecondPageFromB800) {
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_HERCULES), 0);
    write_memory_byte(0xB800, 0x2001, 0x80);  // page 1, row 1, pixel 8
    EXPECT_TRUE(lit_pixels(machine_).empty());
    video_bios_select_page(1);
    EXPECT_EQ(lit_pixels(machine_), (PixelSet{{8, 1}}));
}

// Plane k of the EGA holds bit k of the colour; the sequencer's map mask picks the planes a write reaches.
TEST(EgaLayout, EachPlaneHoldsOneBitOfTheColourAtEightyBytesARow) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    const auto write_planes = [](std::uint8_t map_mask, std::uint16_t offset, std::uint8_t value) {
        port_out(PORT_SEQUENCER_INDEX, 2);
        port_out(PORT_SEQUENCER_DATA, map_mask);
        write_memory_byte(0xA000, offset, value);
    };
    write_planes(0x04, 0x0000, 0x80);  // pixel 0, 0 in colour 4
    write_planes(0x09, 0x0051, 0x01);  // pixel 15, 1 in colours 1 + 8
    write_planes(0x0F, 0x6D5F, 0x01);  // 349 x 80 + 79: the last pixel, colour 15
    const ScreenImage screen = machine.pixels();
    EXPECT_EQ(screen.color_at(0, 0), 4);
    EXPECT_EQ(screen.color_at(15, 1), 9);
    EXPECT_EQ(screen.color_at(639, 349), 15);
    EXPECT_EQ(lit_pixels(machine), (PixelSet{{0, 0}, {15, 1}, {639, 349}}));

    write_planes(0x02, 0x8000, 0x80);  // page 1 at A800h
    EXPECT_EQ(machine.pixel(0, 0), 4);
    video_bios_select_page(1);
    EXPECT_EQ(lit_pixels(machine), (PixelSet{{0, 0}}));
    EXPECT_EQ(machine.pixel(0, 0), 2);
}

TEST(PlainMemory, EveryAddressWrapsIntoTheMegabyte) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    write_memory_byte(0xFFFF, 0xFFFF, 0x5A);  // FFFF0h + FFFFh wraps to 0FFEFh
    EXPECT_EQ(read_memory_byte(0x0FFE, 0x000F), 0x5A);
    write_memory_byte(0x9FFF, 0x0010, 0x11);  // A0000h, another spelling of A000:0000, is the EGA window
    EXPECT_EQ(ega_planes()[0][0], 0x11);
}

// A write that the screen shows marks it changed, so that it is presented; one to an unshown page does not.
TEST(ScreenChanges, OnlyWritesToTheShownMemoryChangeTheScreen) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    forget_screen_change();
    write_memory_byte(0xA800, 0x0000, 0xFF);  // page 1
    write_memory_byte(0x5000, 0x0000, 0xFF);  // conventional memory
    EXPECT_FALSE(screen_changed());
    write_memory_byte(0xA000, 0x6D5F, 0xFF);
    EXPECT_TRUE(screen_changed());
}

}  // namespace
