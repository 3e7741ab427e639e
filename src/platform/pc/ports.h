// The I/O ports of the display adapter that the program programs directly: the EGA's sequencer (3C4h index,
// 3C5h data), graphics controller (3CEh index, 3CFh data) and attribute controller (3C0h), and the input
// status register 3DAh, whose read resets the attribute controller's flip-flop. Other ports take no notice of
// a write and read as FFh.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t PORT_ATTRIBUTE_CONTROLLER = 0x3C0;
inline constexpr std::uint16_t PORT_SEQUENCER_INDEX = 0x3C4;
inline constexpr std::uint16_t PORT_SEQUENCER_DATA = 0x3C5;
inline constexpr std::uint16_t PORT_GRAPHICS_INDEX = 0x3CE;
inline constexpr std::uint16_t PORT_GRAPHICS_DATA = 0x3CF;
inline constexpr std::uint16_t PORT_INPUT_STATUS = 0x3DA;

void port_out(std::uint16_t port, std::uint8_t value);
// A word to an index port: the low byte is the index, the high byte goes to the data port after it.
void port_out_word(std::uint16_t port, std::uint16_t value);
[[nodiscard]] std::uint8_t port_in(std::uint16_t port);
