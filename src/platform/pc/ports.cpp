/*
 * Routes port reads and writes to the EGA's registers. An index write is remembered here, and
 * later data accesses use it until another index is written, so the index must come first.
 */
#include "platform/pc/ports.h"

#include "platform/pc/ega.h"
#include "platform/pc/ega_palette.h"

namespace {

std::uint8_t sequencer_index = 0;
std::uint8_t graphics_index = 0;

// The input status alternates between "in the vertical retrace" and not, so that a program that waits for
// either state never waits long.
constexpr std::uint8_t STATUS_RETRACE = 0x09;
std::uint8_t input_status = 0;

}  // namespace

void port_out(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case PORT_ATTRIBUTE_CONTROLLER: write_attribute_controller(value); break;
    case PORT_SEQUENCER_INDEX: sequencer_index = value; break;
    case PORT_SEQUENCER_DATA: write_ega_sequencer_register(sequencer_index, value); break;
    case PORT_GRAPHICS_INDEX: graphics_index = value; break;
    case PORT_GRAPHICS_DATA: write_ega_graphics_register(graphics_index, value); break;
    default: break;
    }
}

void port_out_word(std::uint16_t port, std::uint16_t value) {
    // The index has to be latched before the data is written: 0F02h to port 3C4h selects register
    // 02h, then sends 0Fh to 3C5h.
    port_out(port, static_cast<std::uint8_t>(value & 0xFF));
    port_out(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

std::uint8_t port_in(std::uint16_t port) {
    switch (port) {
    case PORT_SEQUENCER_INDEX: return sequencer_index;
    case PORT_SEQUENCER_DATA: return ega_sequencer_register(sequencer_index);
    case PORT_GRAPHICS_INDEX: return graphics_index;
    case PORT_GRAPHICS_DATA: return ega_graphics_register(graphics_index);
    case PORT_INPUT_STATUS:
        reset_attribute_flip_flop();
        // Starting from 0, successive reads return 09h, 00h, 09h and so on.
        input_status ^= STATUS_RETRACE;
        return input_status;
    default: return 0xFF;
    }
}
