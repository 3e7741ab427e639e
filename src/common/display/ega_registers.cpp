/*
 * Programs the EGA's graphics controller and sequencer, where a register is reached by writing its
 * number to an index port and its value to a data port. Nothing here records what a register held
 * before, so code that changes one has to put back a known state itself.
 */
#include "common/display/ega_registers.h"

#include "common/display/adapter.h"
#include "platform/pc/ega.h"
#include "platform/pc/ports.h"

namespace {

void write_graphics_register(EgaGraphicsRegister which, std::uint8_t value) {
    port_out(PORT_GRAPHICS_INDEX, static_cast<std::uint8_t>(which));
    port_out(PORT_GRAPHICS_DATA, value);
}

}  // namespace

void ega_write_mode_register(std::uint8_t value) { write_graphics_register(EgaGraphicsRegister::mode, value); }
void ega_write_bit_mask(std::uint8_t mask) { write_graphics_register(EgaGraphicsRegister::bit_mask, mask); }
void ega_write_read_map_select(std::uint8_t plane) { write_graphics_register(EgaGraphicsRegister::read_map_select, plane); }
void ega_write_color_compare(std::uint8_t color) { write_graphics_register(EgaGraphicsRegister::color_compare, color); }
void ega_write_color_dont_care(std::uint8_t planes) { write_graphics_register(EgaGraphicsRegister::color_dont_care, planes); }

void ega_write_map_mask(std::uint8_t planes) {
    port_out(PORT_SEQUENCER_INDEX, static_cast<std::uint8_t>(EgaSequencerRegister::map_mask));
    port_out(PORT_SEQUENCER_DATA, planes);
}

// Mode 0 also clears the colour compare bit, so reads return to normal along with writes.
void ega_set_map_mask(std::uint8_t mask) {
    ega_write_mode_register(EGA_MODE_WRITE_0);
    ega_write_bit_mask(EGA_ALL_BITS);
    ega_write_map_mask(mask);
}

// The adapter test lets shared text code call this on CGA and Hercules, where no port is touched.
void ega_reset_write_mode() {
    if (adapter_is_ega()) ega_set_map_mask(EGA_ALL_PLANES);
}
