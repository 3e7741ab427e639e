// The EGA's registers as the program programs them: write modes, latches, read modes, masks, the palette.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "platform/pc/ega.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

namespace {

constexpr std::uint8_t GRAPHICS_MODE_REGISTER = 5;
constexpr std::uint8_t BIT_MASK_REGISTER = 8;
constexpr std::uint8_t READ_MAP_REGISTER = 4;
constexpr std::uint8_t COLOR_COMPARE_REGISTER = 2;
constexpr std::uint8_t DONT_CARE_REGISTER = 7;
constexpr std::uint8_t MAP_MASK_REGISTER = 2;

void graphics_register(std::uint8_t index, std::uint8_t value) {
    port_out(PORT_GRAPHICS_INDEX, index);
    port_out(PORT_GRAPHICS_DATA, value);
}

void map_mask(std::uint8_t mask) {
    port_out(PORT_SEQUENCER_INDEX, MAP_MASK_REGISTER);
    port_out(PORT_SEQUENCER_DATA, mask);
}

// One video byte (eight pixels) given as the colour of each pixel, left to right, written into the planes.
void put_byte_colors(std::uint16_t offset, const std::array<int, 8>& colors) {
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
        std::uint8_t bits = 0;
        for (int i = 0; i < 8; ++i)
            if ((colors[static_cast<std::size_t>(i)] >> plane) & 1) bits |= static_cast<std::uint8_t>(0x80 >> i);
        ega_planes()[plane][offset] = bits;
    }
}

std::array<int, 8> byte_colors(const ScriptedMachine& machine, int x, int y) {
    std::array<int, 8> colors{};
    for (int i = 0; i < 8; ++i) colors[static_cast<std::size_t>(i)] = machine.pixel(x + i, y);
    return colors;
}

class Ega : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0); }
    ScriptedMachine machine_;
};

TEST_F(Ega, WriteModeTwoPaintsTheColourUnderTheBitMaskAndKeepsTheLatchedRest) {
    put_byte_colors(80 + 2, {2, 2, 2, 2, 7, 7, 7, 7});  // pixels 16..23 of row 1
    graphics_register(GRAPHICS_MODE_REGISTER, 2);
    graphics_register(BIT_MASK_REGISTER, 0x3C);
    (void)read_memory_byte(0xA000, 80 + 2);  // loads the latches
    write_memory_byte(0xA000, 80 + 2, 5);
    EXPECT_EQ(byte_colors(machine_, 16, 1), (std::array<int, 8>{2, 2, 5, 5, 5, 5, 7, 7}));
}

TEST_F(Ega, WriteModeZeroWritesTheByteIntoTheEnabledPlanesOnly) {
    put_byte_colors(0, {1, 1, 1, 1, 1, 1, 1, 1});
    (void)read_memory_byte(0xA000, 0);
    map_mask(0x0C);                                 // planes 2 and 3
    graphics_register(BIT_MASK_REGISTER, 0xF0);     // the four left pixels
    write_memory_byte(0xA000, 0, 0xA0);             // 1010 0000: pixels 0 and 2
    EXPECT_EQ(byte_colors(machine_, 0, 0), (std::array<int, 8>{13, 1, 13, 1, 1, 1, 1, 1}));
}

TEST_F(Ega, WriteModeOneCopiesTheLatchesIntoTheEnabledPlanes) {
    put_byte_colors(1, {1, 2, 4, 8, 15, 0, 3, 12});
    put_byte_colors(2, {6, 6, 6, 6, 6, 6, 6, 6});
    graphics_register(GRAPHICS_MODE_REGISTER, 1);
    (void)read_memory_byte(0xA000, 1);
    map_mask(0x05);                      // planes 0 and 2 take the copy; planes 1 and 3 keep colour 6's bits
    write_memory_byte(0xA000, 2, 0x00);  // the byte written does not matter
    // Each pixel: bits 0 and 2 of the copied colour, bit 1 set and bit 3 clear as in 6.
    EXPECT_EQ(byte_colors(machine_, 16, 0), (std::array<int, 8>{3, 2, 6, 2, 7, 2, 3, 6}));
}

TEST_F(Ega, ReadModeZeroGivesThePlaneThatReadMapSelectNames) {
    put_byte_colors(3, {8, 8, 0, 0, 9, 1, 8, 0});
    graphics_register(READ_MAP_REGISTER, 3);
    EXPECT_EQ(read_memory_byte(0xA000, 3), 0xCA);  // 1100 1010
    graphics_register(READ_MAP_REGISTER, 0);
    EXPECT_EQ(read_memory_byte(0xA000, 3), 0x0C);  // 0000 1100
}

TEST_F(Ega, ReadModeOneMarksThePixelsOfTheComparedColourInThePlanesThatCount) {
    put_byte_colors(4, {5, 13, 5, 0, 4, 5, 15, 13});
    graphics_register(GRAPHICS_MODE_REGISTER, 8);
    graphics_register(COLOR_COMPARE_REGISTER, 5);
    graphics_register(DONT_CARE_REGISTER, 0x0F);
    EXPECT_EQ(read_memory_byte(0xA000, 4), 0xA4);  // 1010 0100: the three pixels of colour 5
    graphics_register(DONT_CARE_REGISTER, 0x07);   // plane 3 does not count: 13 matches as well
    EXPECT_EQ(read_memory_byte(0xA000, 4), 0xE5);  // 1110 0101
    graphics_register(COLOR_COMPARE_REGISTER, 0);
    graphics_register(DONT_CARE_REGISTER, 0x0F);
    EXPECT_EQ(read_memory_byte(0xA000, 4), 0x10);  // only the pixel of colour 0
}

// The inverting span of the primitives: read plane 3 and write it back inverted, so that c becomes c XOR 8.
TEST_F(Ega, InvertingPlaneThreeThroughTheRegistersTurnsEachColourCIntoCXorEight) {
    put_byte_colors(5, {0, 1, 7, 8, 9, 14, 15, 6});
    graphics_register(GRAPHICS_MODE_REGISTER, 0);
    graphics_register(READ_MAP_REGISTER, 3);
    graphics_register(BIT_MASK_REGISTER, 0xFF);
    map_mask(0x08);
    const std::uint8_t plane_3 = read_memory_byte(0xA000, 5);
    write_memory_byte(0xA000, 5, static_cast<std::uint8_t>(~plane_3));
    EXPECT_EQ(byte_colors(machine_, 40, 0), (std::array<int, 8>{8, 9, 15, 0, 1, 6, 7, 14}));
}

TEST_F(Ega, RegistersReadBackThroughTheirPorts) {
    graphics_register(BIT_MASK_REGISTER, 0x5A);
    port_out_word(PORT_SEQUENCER_INDEX, 0x0302);  // map mask 3 in one word: index low, value high
    port_out(PORT_GRAPHICS_INDEX, BIT_MASK_REGISTER);
    EXPECT_EQ(port_in(PORT_GRAPHICS_DATA), 0x5A);
    port_out(PORT_SEQUENCER_INDEX, MAP_MASK_REGISTER);
    EXPECT_EQ(port_in(PORT_SEQUENCER_DATA), 0x03);
}

void set_palette_register(std::uint8_t index, std::uint8_t value) {
    (void)port_in(PORT_INPUT_STATUS);
    port_out(PORT_ATTRIBUTE_CONTROLLER, index);
    port_out(PORT_ATTRIBUTE_CONTROLLER, value);
    (void)port_in(PORT_INPUT_STATUS);
    port_out(PORT_ATTRIBUTE_CONTROLLER, 0x20);
}

// Six-bit colours: bits 0..2 add AAh of blue, green, red; bits 3..5 add 55h.
TEST_F(Ega, PaletteRegistersGiveTheColoursThatTheScreenShows) {
    ASSERT_EQ(machine_.pixels().palette[6], (Rgb{0xAA, 0x55, 0x00}));  // the standard brown, 14h
    set_palette_register(8, 0x1E);
    set_palette_register(10, 0x2E);
    set_palette_register(1, 0x08);
    const ScreenImage screen = machine_.pixels();
    EXPECT_EQ(screen.palette[8], (Rgb{0xAA, 0xFF, 0x55}));   // light green
    EXPECT_EQ(screen.palette[10], (Rgb{0xFF, 0xAA, 0x55}));  // orange
    EXPECT_EQ(screen.palette[1], (Rgb{0x00, 0x00, 0x55}));
    EXPECT_EQ(screen.palette[15], (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST_F(Ega, ReadingTheStatusPortPutsTheAttributeControllerBackToAnIndex) {
    port_out(PORT_ATTRIBUTE_CONTROLLER, 1);  // an index, its value never written
    set_palette_register(2, 0x3F);
    const ScreenImage screen = machine_.pixels();
    EXPECT_EQ(screen.palette[2], (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(screen.palette[1], (Rgb{0x00, 0x00, 0xAA}));
}

TEST_F(Ega, TheDisplayIsDarkUntilTheIndexTurnsItOnAgain) {
    (void)port_in(PORT_INPUT_STATUS);
    port_out(PORT_ATTRIBUTE_CONTROLLER, 15);
    EXPECT_EQ(machine_.pixels().palette[15], (Rgb{0, 0, 0}));
    port_out(PORT_ATTRIBUTE_CONTROLLER, 0x3F);
    port_out(PORT_ATTRIBUTE_CONTROLLER, 0x20);
    EXPECT_EQ(machine_.pixels().palette[15], (Rgb{0xFF, 0xFF, 0xFF}));
}

}  // namespace
