/*
 * Checks far pointers and far_move against the emulated PC memory, where a linear address is
 * segment * 16 + offset; the memory is shared, so the tests write the bytes they rely on first.
 */
#include "common/base/far_memory.h"

#include "platform/pc/memory.h"

#include <gtest/gtest.h>

namespace {

TEST(FarPointers, SegmentIsTheHighWord) {
    EXPECT_EQ(make_far_ptr(0xA000, 0x1234), 0xA0001234u);
    EXPECT_EQ(split_far_ptr(0xB8001F40u), (FarAddress{0xB800, 0x1F40}));
}

TEST(FarPointers, PokeWritesTheLowByteWhereTheSegmentPoints) {
    poke_byte(0x1FE, make_far_ptr(0xA000, 5));
    EXPECT_EQ(peek_byte(make_far_ptr(0xA000, 5)), 0xFE);
    EXPECT_EQ(pc_memory()[0xA0005], 0xFE);
    EXPECT_EQ(peek_byte(make_far_ptr(0x9FFF, 0x0015)), 0xFE);  // another spelling of the same address
}

// 0xFFFF0 + 0x13 is 0x100003, which wraps to 3.
TEST(FarPointers, AddressesWrapAtOneMegabyte) {
    poke_byte(0x5A, make_far_ptr(0xFFFF, 0x0013));
    EXPECT_EQ(pc_linear_address(0xFFFF, 0x0013), 0x3u);
    EXPECT_EQ(pc_memory()[3], 0x5A);
}

TEST(FarMove, OffsetsWrapWithinTheirSegment) {
    pc_memory_byte(0x2000, 0xFFFE) = 0x11;
    pc_memory_byte(0x2000, 0xFFFF) = 0x22;
    pc_memory_byte(0x2000, 0x0000) = 0x33;
    pc_memory_byte(0x2000, 0x0001) = 0x44;
    pc_memory()[0x30000] = pc_memory()[0x30001] = 0xEE;  // what an unwrapped offset would reach
    // The source starts two bytes before its segment's end, so the last two bytes must come from
    // offsets 0 and 1.
    far_move(4, 0xFFFE, 0x2000, 0x0100, 0x3000);
    EXPECT_EQ(pc_memory()[0x30100], 0x11);
    EXPECT_EQ(pc_memory()[0x30101], 0x22);
    EXPECT_EQ(pc_memory()[0x30102], 0x33);
    EXPECT_EQ(pc_memory()[0x30103], 0x44);
}

TEST(FarMove, AnOverlapJustAboveRepeatsTheFirstByte) {
    for (std::uint16_t offset = 0; offset < 4; ++offset) pc_memory_byte(0x4000, offset) = static_cast<std::uint8_t>('A' + offset);
    // Copying upwards one byte at a time rereads each byte just written, so ABCD becomes AAAAA; a
    // memmove would give AABCD.
    far_move(4, 0, 0x4000, 1, 0x4000);
    for (std::uint16_t offset = 0; offset < 5; ++offset) EXPECT_EQ(pc_memory_byte(0x4000, offset), 'A') << offset;
}

}  // namespace
