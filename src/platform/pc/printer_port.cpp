/*
 * Gathers printer bytes in memory and appends them to a file in blocks; a failure stays flagged
 * until the status call.
 */
#include "platform/pc/printer_port.h"

#include <vector>

#include "platform/files/appending.h"

namespace {

constexpr std::size_t BLOCK_SIZE = 64 * 1024;

std::vector<std::uint8_t> collected;
bool write_failed = false;

}  // namespace

bool flush_printer_port() {
    if (!collected.empty()) {
        if (!append_to_file(PRINTER_FILE_NAME, collected)) write_failed = true;
        // Emptied after a failed append too, so the buffer cannot keep growing.
        collected.clear();
    }
    return !write_failed;
}

std::uint8_t printer_bios_status() {
    const bool written = flush_printer_port();
    // Cleared only after the flush has read it, so each failure is reported here once.
    write_failed = false;
    if (!written) return PRINTER_STATUS_WRITE_FAILED;
    return file_could_be_appended(PRINTER_FILE_NAME) ? PRINTER_STATUS_READY : PRINTER_STATUS_NOT_READY;
}

std::uint8_t printer_bios_write_byte(std::uint8_t byte) {
    collected.push_back(byte);
    if (collected.size() >= BLOCK_SIZE) [[maybe_unused]] const bool written = flush_printer_port();
    return write_failed ? PRINTER_STATUS_WRITE_FAILED : PRINTER_STATUS_READY;
}
