/*
 * Holds the display state in a few file-level variables: the mode, the shown page, the address
 * range the screen shows and a changed flag. Switching the mode or page recomputes the range
 * through find_shown_memory, so that note_video_memory_written can tell with one comparison
 * whether a write is visible. The flag stays set until forget_screen_change clears it.
 */
#include "platform/pc/video.h"

#include <algorithm>

#include "platform/pc/ega.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/host.h"
#include "platform/pc/memory.h"

namespace {

constexpr std::uint32_t CGA_MEMORY_START = 0xB8000;
constexpr std::uint32_t CGA_MEMORY_SIZE = 0x4000;
constexpr std::uint32_t HERCULES_PAGE_SIZE = 0x8000;
// Covers just the 350 visible rows, so a write further on in the page does not count as a screen
// change.
constexpr std::uint32_t EGA_SHOWN_PAGE_SIZE = 350 * EGA_BYTES_PER_ROW;

VideoMode current_mode = VideoMode::start_up;
int shown_page = 0;
bool changed = false;

// The linear addresses whose bytes the screen shows: [shown_start, shown_start + shown_size).
std::uint32_t shown_start = 0;
std::uint32_t shown_size = 0;

void find_shown_memory() {
    const auto page = static_cast<std::uint32_t>(shown_page);
    switch (current_mode) {
    case VideoMode::start_up: shown_start = 0, shown_size = 0; break;
    case VideoMode::cga: shown_start = CGA_MEMORY_START, shown_size = CGA_MEMORY_SIZE; break;
    case VideoMode::ega: shown_start = EGA_WINDOW_START + page * EGA_PAGE_SIZE, shown_size = EGA_SHOWN_PAGE_SIZE; break;
    case VideoMode::hercules:
        shown_start = MONOCHROME_AND_CGA_MEMORY_START + page * HERCULES_PAGE_SIZE, shown_size = HERCULES_PAGE_SIZE;
        break;
    }
}

}  // namespace

VideoMode video_mode() { return current_mode; }

ScreenGeometry screen_geometry() { return screen_geometry_of(current_mode); }

bool switch_video_mode(VideoMode mode) {
    if (mode == VideoMode::start_up) {
        current_host().hide_screen();
    } else if (!current_host().show_screen(mode)) {
        // The host is asked before any state changes, so a refusal leaves mode, page and memory
        // untouched.
        return false;
    }
    current_mode = mode;
    shown_page = 0;
    if (mode == VideoMode::ega) {
        reset_ega();
        reset_ega_palette();
    } else if (mode != VideoMode::start_up) {
        std::ranges::fill(monochrome_and_cga_memory(), std::uint8_t{0});
    }
    find_shown_memory();
    changed = mode != VideoMode::start_up;
    return true;
}

void select_displayed_page(int page) {
    const int pages = current_mode == VideoMode::ega || current_mode == VideoMode::hercules ? 2 : 1;
    if (page < 0 || page >= pages || page == shown_page) return;
    shown_page = page;
    find_shown_memory();
    changed = true;
}

int displayed_page() { return shown_page; }

void note_video_memory_written(std::uint32_t linear_address) {
    // The unsigned subtraction tests both ends at once: on CGA, B7FFFh - B8000h wraps to
    // FFFFFFFFh, which is not below 4000h. In the start-up mode the size is 0, so no address
    // matches.
    if (linear_address - shown_start < shown_size) changed = true;
}

void mark_screen_changed() { changed = true; }

bool screen_changed() { return changed; }

void forget_screen_change() { changed = false; }
