// The display adapter's mode: which of the three screens is shown (or none: the start-up mode, in which the
// terminal that started the program is the screen), its size, its text cells, the page shown, and whether what
// it shows has changed since it was last presented.
//
// Setting a mode asks the host to show a screen of that size; a host without a working display refuses, and the
// mode stays as it was. A mode that is set starts with its video memory, registers and palette as after the
// BIOS set them: all black, page 0 shown.
#pragma once

#include <cstdint>

enum class VideoMode { start_up, cga, ega, hercules };

struct ScreenGeometry {
    int width = 0;           // pixels; 0 in the start-up mode
    int height = 0;
    int largest_color = 0;   // 15 on EGA, 1 on CGA and Hercules
    int cell_width = 0;      // a text cell in pixels: 8 x 8 on CGA, 8 x 14 on EGA, 9 x 14 on Hercules
    int cell_height = 0;
};

inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_ROWS = 25;

// Inline, since every line drawn asks for its mode's largest colour.
[[nodiscard]] constexpr ScreenGeometry screen_geometry_of(VideoMode mode) {
    switch (mode) {
    case VideoMode::cga: return {640, 200, 1, 8, 8};
    case VideoMode::ega: return {640, 350, 15, 8, 14};
    case VideoMode::hercules: return {720, 348, 1, 9, 14};
    case VideoMode::start_up: break;
    }
    return {};
}
[[nodiscard]] VideoMode video_mode();
[[nodiscard]] ScreenGeometry screen_geometry();

// True when the mode is now set; false, with the mode unchanged, when the host cannot show it.
[[nodiscard]] bool switch_video_mode(VideoMode mode);

// The page shown: 0, or 1 on EGA (A000h:8000h) and Hercules (B800h). CGA's 640 x 200 mode has one page.
void select_displayed_page(int page);
[[nodiscard]] int displayed_page();

// Change tracking, so that only a changed screen is presented. Every write to memory by address reports its
// linear address here; drawing that writes the planes or memory directly marks the screen itself.
void note_video_memory_written(std::uint32_t linear_address);
void mark_screen_changed();
[[nodiscard]] bool screen_changed();
void forget_screen_change();
