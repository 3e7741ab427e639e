/*
 * Checks how far pointers are joined and split, how segment and offset become a linear address,
 * and how far_move copies bytes. Values mostly go in by one route and are read back by another,
 * such as a different segment or the EGA planes themselves. The emulated memory is shared, so each
 * test first writes the bytes it relies on.
 */
#include "common/display/far_memory.h"

#include "platform/pc/ega.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

#include <gtest/gtest.h>

namespace {

TEST(FarPointers, SegmentIsTheHighWord) {
    EXPECT_EQ(make_far_ptr(0xA000, 0x1234), 0xA0001234u);
    EXPECT_EQ(split_far_ptr(0xB8001F40u), (FarAddress{0xB800, 0x1F40}));
}

TEST(FarPointers, PokeWritesTheLowByteWhereTheSegmentPoints) {
    poke_byte(0x1FE, make_far_ptr(0xB800, 5));
    // All three reads reach linear 0xB8005: 0xB8000 + 5, 0xB0000 + 0x8005 and 0xB7FF0 + 0x15.
    EXPECT_EQ(peek_byte(make_far_ptr(0xB800, 5)), 0xFE);
    EXPECT_EQ(read_memory_byte(0xB000, 0x8005), 0xFE);
    EXPECT_EQ(peek_byte(make_far_ptr(0xB7FF, 0x0015)), 0xFE);  // another spelling of the same address
}

TEST(FarPointers, AddressesWrapAtOneMegabyte) {
    poke_byte(0x5A, make_far_ptr(0xFFFF, 0x0013));
    // 0xFFFF0 + 0x13 is 0x100003, and keeping 20 bits leaves 3.
    EXPECT_EQ(pc_linear_address(0xFFFF, 0x0013), 0x3u);
    EXPECT_EQ(read_memory_byte(0, 3), 0x5A);
}

TEST(FarMove, OffsetsWrapWithinTheirSegment) {
    write_memory_byte(0x2000, 0xFFFE, 0x11);
    write_memory_byte(0x2000, 0xFFFF, 0x22);
    write_memory_byte(0x2000, 0x0000, 0x33);
    write_memory_byte(0x2000, 0x0001, 0x44);
    write_memory_byte(0x3000, 0, 0xEE);  // what an unwrapped offset would reach
    write_memory_byte(0x3000, 1, 0xEE);
    // The arguments are count, source offset and segment, then target offset and segment.
    far_move(4, 0xFFFE, 0x2000, 0x0100, 0x3000);
    EXPECT_EQ(read_memory_byte(0x3000, 0x100), 0x11);
    EXPECT_EQ(read_memory_byte(0x3000, 0x101), 0x22);
    EXPECT_EQ(read_memory_byte(0x3000, 0x102), 0x33);
    EXPECT_EQ(read_memory_byte(0x3000, 0x103), 0x44);
}

TEST(FarMove, AnOverlapJustAboveRepeatsTheFirstByte) {
    for (std::uint16_t offset = 0; offset < 4; ++offset) write_memory_byte(0x4000, offset, static_cast<std::uint8_t>('A' + offset));
    // Copying upward byte by byte, each write replaces the next byte to be read; a copy that
    // allowed for overlap would give AABCD.
    far_move(4, 0, 0x4000, 1, 0x4000);
    for (std::uint16_t offset = 0; offset < 5; ++offset) EXPECT_EQ(read_memory_byte(0x4000, offset), 'A') << offset;
}

// The EGA page copy: each byte read loads the four latches, and in write mode 1 the write stores them.
TEST(FarMove, CopiesAllFourEgaPlanesThroughTheLatchesInWriteModeOne) {
    EgaPlanes& planes = ega_planes();
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
        planes[plane][0] = static_cast<std::uint8_t>(0x10 + plane);
        planes[plane][1] = static_cast<std::uint8_t>(0x20 + plane);
    }
    // The index port selects the mode register, so it must be written before the data.
    port_out(PORT_GRAPHICS_INDEX, 5);
    port_out(PORT_GRAPHICS_DATA, 1);
    // Each read must be followed by its own write: two reads first would leave 0x20 + plane in
    // both targets. Segment 0xA800 is plane offset 0x8000.
    far_move(2, 0, 0xA000, 0, 0xA800);
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
        EXPECT_EQ(planes[plane][0x8000], 0x10 + plane) << plane;
        EXPECT_EQ(planes[plane][0x8001], 0x20 + plane) << plane;
    }
}

}  // namespace
