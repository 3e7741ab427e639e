/*
 * Emulates byte accesses to EGA memory on file-wide planes, latches and registers. A read leaves
 * the bytes of all planes in the latches, and a later write copies them or merges them with new
 * data. To keep neighbouring pixels, a caller must therefore read an offset before writing to it.
 * Registers are consulted at each access, so a change counts from the next one.
 */
#include "platform/pc/ega.h"

namespace {

EgaPlanes planes{};
std::array<std::uint8_t, EGA_PLANE_COUNT> latches{};

constexpr std::array<std::uint8_t, EGA_GRAPHICS_REGISTER_COUNT> graphics_registers_after_mode_set = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x0F, 0xFF};
constexpr std::array<std::uint8_t, EGA_SEQUENCER_REGISTER_COUNT> sequencer_registers_after_mode_set = {
    0x03, 0x01, 0x0F, 0x00, 0x06};

std::array<std::uint8_t, EGA_GRAPHICS_REGISTER_COUNT> graphics_registers = graphics_registers_after_mode_set;
std::array<std::uint8_t, EGA_SEQUENCER_REGISTER_COUNT> sequencer_registers = sequencer_registers_after_mode_set;

std::uint8_t graphics(EgaGraphicsRegister which) { return graphics_registers[static_cast<std::size_t>(which)]; }

std::uint8_t all_bits_if(bool set) { return set ? 0xFF : 0x00; }

// Bits set where the pixel's colour, in the planes that don't care keeps, equals colour compare.
std::uint8_t color_compare_byte(std::uint16_t offset) {
    const std::uint8_t compare = graphics(EgaGraphicsRegister::color_compare);
    const std::uint8_t dont_care = graphics(EgaGraphicsRegister::color_dont_care);
    std::uint8_t mismatch = 0;
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
        // With all four planes left out nothing can mismatch, and the result is FFh.
        if (!((dont_care >> plane) & 1)) continue;
        // The XOR leaves a 1 where the plane's bit differs from the compare bit; one differing
        // plane is enough to rule a pixel out.
        mismatch |= static_cast<std::uint8_t>(planes[plane][offset] ^ all_bits_if((compare >> plane) & 1));
    }
    return static_cast<std::uint8_t>(~mismatch);
}

}  // namespace

std::uint8_t ega_cpu_read(std::uint16_t offset) {
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) latches[plane] = planes[plane][offset];
    if (graphics(EgaGraphicsRegister::mode) & EGA_READ_MODE_1) return color_compare_byte(offset);
    return latches[graphics(EgaGraphicsRegister::read_map_select) & 3];
}

void ega_cpu_write(std::uint16_t offset, std::uint8_t value) {
    const std::uint8_t map_mask = sequencer_registers[static_cast<std::size_t>(EgaSequencerRegister::map_mask)];
    const std::uint8_t bit_mask = graphics(EgaGraphicsRegister::bit_mask);
    const int write_mode = graphics(EgaGraphicsRegister::mode) & EGA_WRITE_MODE_BITS;
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
        if (!((map_mask >> plane) & 1)) continue;
        // The value and the bit mask play no part here: a read at one offset and a write at
        // another copy eight pixels in the enabled planes.
        if (write_mode == 1) {
            planes[plane][offset] = latches[plane];
            continue;
        }
        // In write mode 2 the value 05h gives FFh for planes 0 and 2 and 00h for planes 1 and 3,
        // which is colour 5.
        const std::uint8_t data = write_mode == 2 ? all_bits_if((value >> plane) & 1) : value;
        // The kept bits come from the latches, not from the plane: value FFh, mask 80h and latch
        // 01h store 81h.
        planes[plane][offset] = static_cast<std::uint8_t>((data & bit_mask) | (latches[plane] & ~bit_mask));
    }
}

void write_ega_graphics_register(std::uint8_t index, std::uint8_t value) {
    if (index < EGA_GRAPHICS_REGISTER_COUNT) graphics_registers[index] = value;
}

std::uint8_t ega_graphics_register(std::uint8_t index) {
    return index < EGA_GRAPHICS_REGISTER_COUNT ? graphics_registers[index] : 0xFF;
}

void write_ega_sequencer_register(std::uint8_t index, std::uint8_t value) {
    if (index < EGA_SEQUENCER_REGISTER_COUNT) sequencer_registers[index] = value;
}

std::uint8_t ega_sequencer_register(std::uint8_t index) {
    return index < EGA_SEQUENCER_REGISTER_COUNT ? sequencer_registers[index] : 0xFF;
}

std::array<std::uint8_t, EGA_PLANE_COUNT> ega_latches() { return latches; }

// Drawing through this reference leaves the latches as they were, so they may hold older bytes
// until the next ega_cpu_read.
EgaPlanes& ega_planes() { return planes; }

void reset_ega() {
    for (auto& plane : planes) plane.fill(0);
    latches.fill(0);
    graphics_registers = graphics_registers_after_mode_set;
    sequencer_registers = sequencer_registers_after_mode_set;
}
