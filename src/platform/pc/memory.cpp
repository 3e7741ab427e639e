#include "platform/pc/memory.h"

#include <array>

namespace {

std::array<std::uint8_t, pc_memory_size> address_space{};

}  // namespace

std::uint32_t pc_linear_address(std::uint16_t segment, std::uint16_t offset) {
    constexpr std::uint32_t twenty_bits = pc_memory_size - 1;
    return ((std::uint32_t{segment} << 4) + offset) & twenty_bits;
}

std::span<std::uint8_t, pc_memory_size> pc_memory() { return address_space; }

std::uint8_t& pc_memory_byte(std::uint16_t segment, std::uint16_t offset) {
    return address_space[pc_linear_address(segment, offset)];
}
