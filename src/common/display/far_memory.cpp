/*
 * Copies and accesses bytes by segment and offset, and packs such addresses into 32-bit values and
 * back.
 */
#include "common/display/far_memory.h"

#include "platform/pc/memory.h"

// The offset comes before the segment here, the reverse of make_far_ptr.
void far_move(std::size_t count, std::uint16_t source_offset, std::uint16_t source_segment,
              std::uint16_t destination_offset, std::uint16_t destination_segment) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto step = static_cast<std::uint16_t>(i);
        // The cast keeps the sum to 16 bits: offset FFFFh plus 1 is 0 in the same segment.
        const std::uint8_t byte = read_memory_byte(source_segment, static_cast<std::uint16_t>(source_offset + step));
        write_memory_byte(destination_segment, static_cast<std::uint16_t>(destination_offset + step), byte);
    }
}

std::uint32_t make_far_ptr(std::uint16_t segment, std::uint16_t offset) {
    // Widened before the shift, since a 16-bit segment would be promoted to a signed int; A000h
    // and 0010h give A0000010h.
    return (std::uint32_t{segment} << 16) | offset;
}

FarAddress split_far_ptr(std::uint32_t far_ptr) {
    return {static_cast<std::uint16_t>(far_ptr >> 16), static_cast<std::uint16_t>(far_ptr & 0xFFFF)};
}

std::uint8_t peek_byte(std::uint32_t far_ptr) {
    const FarAddress address = split_far_ptr(far_ptr);
    return read_memory_byte(address.segment, address.offset);
}

void poke_byte(int value, std::uint32_t far_ptr) {
    const FarAddress address = split_far_ptr(far_ptr);
    write_memory_byte(address.segment, address.offset, static_cast<std::uint8_t>(value & 0xFF));
}
