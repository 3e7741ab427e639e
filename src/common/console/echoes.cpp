/*
 * Brings each line into text-mode bytes and appends them to the printer device or the send area
 * file, while raw bytes go to the printer port one at a time. A failed send area append shows on
 * the message line; a failed raw send is returned to the caller.
 */
#include "common/console/echoes.h"

#include <string>
#include <vector>

#include "common/console/message_line.h"
#include "platform/files/appending.h"
#include "platform/files/text_mode.h"
#include "platform/pc/printer_port.h"

namespace {

constexpr std::string_view PRINTER_DEVICE = "LPT1";
constexpr std::uint8_t PRINTER_NOT_READY_BITS = PRINTER_IO_ERROR | PRINTER_OUT_OF_PAPER | PRINTER_ACKNOWLEDGE;

std::vector<std::uint8_t> echo_bytes(std::string_view text, std::string_view ending) {
    std::string line(text);
    // Breaks inside the text go first, so that the ending is the only line end: "a\nb" becomes "a
    // b" plus the ending.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += ending;
    std::vector<std::uint8_t> bytes;
    append_text_mode(bytes, line);
    return bytes;
}

}  // namespace

bool printer_ready() { return (printer_bios_status() & PRINTER_NOT_READY_BITS) == 0; }

void printer_echo_line(std::string_view text) {
    if (!printer_ready()) return;
    [[maybe_unused]] const bool printed = append_to_file(PRINTER_DEVICE, echo_bytes(text, "\n"));
}

void send_area_echo_line(std::string_view text) {
    if (!append_to_file(SEND_AREA_FILE_NAME, echo_bytes(text, " \n"))) show_prompt_line(SEND_AREA_PROBLEM);
}

bool printer_send_bytes(std::span<const std::uint8_t> bytes) {
    bool written = true;
    for (const std::uint8_t byte : bytes)
        if (printer_bios_write_byte(byte) & PRINTER_IO_ERROR) written = false;
    // The flush stands before "written" so that it runs even after a byte has failed.
    if (flush_printer_port() && written) return true;
    // The failure is reported here; the status call takes it back from the port, so that the next echo finds
    // the printer as it is now.
    [[maybe_unused]] const std::uint8_t reported = printer_bios_status();
    return false;
}
