/*
 * Copies the map area between the visible page and one kept copy, choosing the route by adapter:
 * byte by byte through a program buffer on CGA, through the latches on EGA, and bank by bank
 * between the two pages on Hercules. Saving and restoring share the same helpers with the
 * direction turned round. An adapter that is neither CGA nor EGA is handled as Hercules. A new
 * save overwrites the copy before it, so a restore brings back the latest saved map.
 */
#include "common/display/screen_save.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/display/far_memory.h"
#include "common/display/adapter.h"
#include "common/display/ega_registers.h"
#include "common/display/map_frame.h"
#include "common/display/raster_helpers.h"
#include "common/display/video_segments.h"
#include "platform/pc/memory.h"

namespace {

// CGA: the map area's rows 0 to 191 are 96 rows in each bank, 7680 bytes each; the buffer keeps the odd bank's
// at 8000.
constexpr std::size_t CGA_BANK_BYTES_SAVED = 7680;
// The even bank takes bytes 0 to 7679 and the odd bank 8000 to 15679, so both fit in 16000 with a
// gap of 320 bytes after each.
constexpr std::size_t CGA_ODD_BANK_IN_BUFFER = 8000;
constexpr std::size_t CGA_SAVE_BUFFER_SIZE = 16000;
std::array<std::uint8_t, CGA_SAVE_BUFFER_SIZE> cga_save_buffer{};

// Hercules: rows 0 to 335 are 84 rows in each of the four banks, 7560 bytes each, saved into page 1.
constexpr std::array<std::uint16_t, 4> HERCULES_PAGE_0_BANKS = {0xB000, 0xB200, 0xB400, 0xB600};
constexpr std::array<std::uint16_t, 4> HERCULES_PAGE_1_BANKS = {0xB800, 0xBA00, 0xBC00, 0xBE00};
constexpr std::size_t HERCULES_BANK_BYTES_SAVED = 7560;


void copy_cga_bank(std::uint16_t segment, std::size_t buffer_offset, bool save) {
    for (std::size_t i = 0; i < CGA_BANK_BYTES_SAVED; ++i) {
        const auto offset = static_cast<std::uint16_t>(i);
        std::uint8_t& kept = cga_save_buffer[buffer_offset + i];
        if (save) {
            kept = read_memory_byte(segment, offset);
        } else {
            write_memory_byte(segment, offset, kept);
        }
    }
}

void copy_hercules_banks(const std::array<std::uint16_t, 4>& from, const std::array<std::uint16_t, 4>& to) {
    for (std::size_t bank = 0; bank < from.size(); ++bank) far_move(HERCULES_BANK_BYTES_SAVED, 0, from[bank], 0, to[bank]);
}

// All four planes move at once through the latches.
void enter_latched_copy() {
    // The reset comes first, because mode 1 has to be the mode still set when the copying starts.
    ega_reset_write_mode();
    ega_write_mode_register(EGA_MODE_WRITE_1);
}

}  // namespace

void save_screen() {
    if (adapter_is_cga()) {
        copy_cga_bank(CGA_EVEN_ROWS_SEGMENT, 0, true);
        copy_cga_bank(CGA_ODD_ROWS_SEGMENT, CGA_ODD_BANK_IN_BUFFER, true);
    } else if (adapter_is_ega()) {
        enter_latched_copy();
        save_ega_page();
    } else {
        copy_hercules_banks(HERCULES_PAGE_0_BANKS, HERCULES_PAGE_1_BANKS);
    }
}

void restore_screen() {
    if (adapter_is_cga()) {
        copy_cga_bank(CGA_EVEN_ROWS_SEGMENT, 0, false);
        copy_cga_bank(CGA_ODD_ROWS_SEGMENT, CGA_ODD_BANK_IN_BUFFER, false);
    } else if (adapter_is_ega()) {
        enter_latched_copy();
        restore_ega_page();
    } else {
        copy_hercules_banks(HERCULES_PAGE_1_BANKS, HERCULES_PAGE_0_BANKS);
    }
}

void restore_screen_rect(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2) {
    if (!adapter_is_ega()) {
        restore_screen();
        return;
    }
    // Makes x2 an exclusive bound that still covers its whole byte. With x1 = 13 and x2 = 30, x2
    // becomes 38, so bytes 13 / 8 = 1 up to but not including 38 / 8 = 4 are copied, which are
    // pixels 8 to 31.
    x2 += PIXELS_PER_BYTE;
    const auto limit = [](ScreenCoord value, ScreenCoord high) { return std::clamp<ScreenCoord>(value, 0, high); };
    const ScreenCoord right_limit = map_clip_x2 + PIXELS_PER_BYTE;
    const auto left = static_cast<int>(limit(x1, right_limit));
    const auto right = static_cast<int>(limit(x2, right_limit));
    const auto top = static_cast<int>(limit(y1, map_clip_y2));
    const auto bottom = static_cast<int>(limit(y2, map_clip_y2));
    // The map mask too: an inverting span may have left only plane 3 enabled.
    enter_latched_copy();
    for (int y = top; y <= bottom; ++y) {
        const int row = EGA_ROW_BYTES * y;
        for (int byte = left / PIXELS_PER_BYTE; byte < right / PIXELS_PER_BYTE; ++byte) {
            const auto offset = static_cast<std::uint16_t>(row + byte);
            // The read loads the latches with all four planes and the write stores the latches,
            // ignoring the value passed. Each byte must therefore be read immediately before it is
            // written.
            write_memory_byte(EGA_PAGE_0_SEGMENT, offset, read_memory_byte(EGA_PAGE_1_SEGMENT, offset));
        }
    }
}
