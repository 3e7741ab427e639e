// The first parallel port (printer BIOS, interrupt 17h, port 0). The printer is the file lpt1.prn in the current
// folder, to which every byte is appended (send it on with "lp -o raw", or make it a link to a printer device).
// The printer is ready when that file could be written; asking creates nothing. Bytes are collected and
// appended in blocks: before every wait, at every status call, and when a block is full.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::string_view PRINTER_FILE_NAME = "lpt1.prn";

// Bits of the printer status byte.
inline constexpr std::uint8_t PRINTER_TIME_OUT = 0x01;
inline constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
inline constexpr std::uint8_t PRINTER_SELECTED = 0x10;
inline constexpr std::uint8_t PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr std::uint8_t PRINTER_ACKNOWLEDGE = 0x40;
inline constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;
inline constexpr std::uint8_t PRINTER_STATUS_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;
inline constexpr std::uint8_t PRINTER_STATUS_NOT_READY = PRINTER_IO_ERROR;
inline constexpr std::uint8_t PRINTER_STATUS_WRITE_FAILED = PRINTER_IO_ERROR | PRINTER_TIME_OUT;

// Function 02h: writes out the collected bytes, then PRINTER_STATUS_READY when the file could be written and no
// write has failed since the last status call; else PRINTER_STATUS_WRITE_FAILED after a failed write, or
// PRINTER_STATUS_NOT_READY.
[[nodiscard]] std::uint8_t printer_bios_status();

// Function 00h: sends one byte. PRINTER_STATUS_WRITE_FAILED once a write of this job has failed (its bytes are
// lost), else PRINTER_STATUS_READY.
[[nodiscard]] std::uint8_t printer_bios_write_byte(std::uint8_t byte);

// Appends the collected bytes; false when that failed (now or at an earlier block since the last status call).
[[nodiscard]] bool flush_printer_port();
