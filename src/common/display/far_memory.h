// Reaching memory outside the program's data through far addresses: block copies between segment:offset
// addresses (video memory, screen save buffers, directory search buffers), building and splitting far
// pointers, and single bytes through them. A far pointer is one 32-bit value, segment in the high word.
#pragma once

#include <cstddef>
#include <cstdint>

struct FarAddress {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    friend bool operator==(FarAddress, FarAddress) = default;
};

// Copies byte by byte from the lowest address up, as the PC's string move did: the offsets wrap within their
// segments, and a destination that overlaps the source just above it repeats the source's first bytes. Each
// byte is read before it is written, so in the EGA window a copy in write mode 1 moves all four planes at once
// through the latches.
void far_move(std::size_t count, std::uint16_t source_offset, std::uint16_t source_segment,
              std::uint16_t destination_offset, std::uint16_t destination_segment);

[[nodiscard]] std::uint32_t make_far_ptr(std::uint16_t segment, std::uint16_t offset);
[[nodiscard]] FarAddress split_far_ptr(std::uint32_t far_ptr);

[[nodiscard]] std::uint8_t peek_byte(std::uint32_t far_ptr);
// Writes the low byte of the value.
void poke_byte(int value, std::uint32_t far_ptr);
