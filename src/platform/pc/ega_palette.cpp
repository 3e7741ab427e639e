/*
 * Decodes the byte stream sent to the attribute controller, with one flag telling whether the next
 * byte is an index or a value. An index write selects a register and switches the display; a value
 * write fills the selected register. Both report to the video code what can alter the picture.
 */
#include "platform/pc/ega_palette.h"

#include "platform/pc/video.h"

namespace {

constexpr int ATTRIBUTE_REGISTER_COUNT = 0x14;
constexpr std::uint8_t ATTRIBUTE_INDEX_BITS = 0x1F;
constexpr std::uint8_t SIX_BITS = 0x3F;

constexpr std::array<std::uint8_t, ATTRIBUTE_REGISTER_COUNT> registers_after_mode_set = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x01, 0x00, 0x0F, 0x00};

std::array<std::uint8_t, ATTRIBUTE_REGISTER_COUNT> registers = registers_after_mode_set;
bool next_write_is_index = true;
std::uint8_t selected_index = 0;
bool display_on = true;

// For 0x14 (bits 2 and 4 set) red becomes 0xAA, green 0x55 and blue 0; both bits of a channel add
// up to 0xFF.
std::uint8_t channel(std::uint8_t color, int two_thirds_bit, int one_third_bit) {
    return static_cast<std::uint8_t>(((color >> two_thirds_bit) & 1) * 0xAA + ((color >> one_third_bit) & 1) * 0x55);
}

}  // namespace

void write_attribute_controller(std::uint8_t value) {
    if (next_write_is_index) {
        selected_index = value & ATTRIBUTE_INDEX_BITS;
        const bool now_on = (value & ATTRIBUTE_INDEX_DISPLAY_ON) != 0;
        if (now_on != display_on) mark_screen_changed();
        display_on = now_on;
    } else if (selected_index < ATTRIBUTE_REGISTER_COUNT) {
        registers[selected_index] = selected_index < EGA_PALETTE_REGISTER_COUNT ? (value & SIX_BITS) : value;
        if (selected_index < EGA_PALETTE_REGISTER_COUNT) mark_screen_changed();
    }
    // Flips even after a value for index 0x14 or above was dropped, so that indexes and values
    // stay in step.
    next_write_is_index = !next_write_is_index;
}

void reset_attribute_flip_flop() { next_write_is_index = true; }

std::uint8_t ega_palette_register(int index) { return registers[static_cast<std::size_t>(index & 0x0F)]; }

bool ega_display_on() { return display_on; }

void reset_ega_palette() {
    registers = registers_after_mode_set;
    next_write_is_index = true;
    selected_index = 0;
    display_on = true;
}

Rgb ega_color_rgb(std::uint8_t six_bit_color) {
    return {channel(six_bit_color, 2, 5), channel(six_bit_color, 1, 4), channel(six_bit_color, 0, 3)};
}
