/*
 * Turns segment:offset pairs into linear addresses and sends each byte access either to the EGA's
 * planes or to one flat array, which also backs the span handed out for direct drawing.
 */
#include "platform/pc/memory.h"

#include <array>

#include "platform/pc/ega.h"
#include "platform/pc/video.h"

namespace {

// The EGA window's part of this array is never used: those addresses lead to the planes.
std::array<std::uint8_t, PC_MEMORY_SIZE> plain_bytes{};

// The unsigned subtraction checks both ends at once: 0x9FFFF wraps round to 0xFFFFFFFF, which is
// not below the window size.
bool in_ega_window(std::uint32_t linear) { return linear - EGA_WINDOW_START < EGA_WINDOW_SIZE; }

}  // namespace

std::uint32_t pc_linear_address(std::uint16_t segment, std::uint16_t offset) {
    constexpr std::uint32_t twenty_bits = PC_MEMORY_SIZE - 1;
    // FFFF:0010 adds up to 0x100000 and wraps to 0, so the result is always a valid index into
    // plain_bytes.
    return ((std::uint32_t{segment} << 4) + offset) & twenty_bits;
}

std::uint8_t read_memory_byte(std::uint16_t segment, std::uint16_t offset) {
    const std::uint32_t linear = pc_linear_address(segment, offset);
    if (in_ega_window(linear)) return ega_cpu_read(static_cast<std::uint16_t>(linear - EGA_WINDOW_START));
    return plain_bytes[linear];
}

void write_memory_byte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    const std::uint32_t linear = pc_linear_address(segment, offset);
    if (in_ega_window(linear)) {
        ega_cpu_write(static_cast<std::uint16_t>(linear - EGA_WINDOW_START), value);
    } else {
        plain_bytes[linear] = value;
    }
    // Reported for every address, whether or not it is video memory.
    note_video_memory_written(linear);
}

std::span<std::uint8_t, MONOCHROME_AND_CGA_MEMORY_SIZE> monochrome_and_cga_memory() {
    return std::span<std::uint8_t, MONOCHROME_AND_CGA_MEMORY_SIZE>(plain_bytes.data() + MONOCHROME_AND_CGA_MEMORY_START,
                                                                    MONOCHROME_AND_CGA_MEMORY_SIZE);
}
