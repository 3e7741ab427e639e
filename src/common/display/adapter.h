// The display adapter that the program draws on, chosen at start-up, and what follows from it alone: the pixel
// of a text cell, clearing the screen and the page shown.
#pragma once

#include <cstdint>

enum class Adapter : std::uint8_t { cga = 1, ega = 2, hercules = 3 };

// Set at start-up; every drawing routine reads it. Any value but cga and ega is taken as Hercules.
extern Adapter adapter_code;

// Inline, since every pixel that the map's primitives place asks.
[[nodiscard]] inline bool adapter_is_cga() { return adapter_code == Adapter::cga; }
[[nodiscard]] inline bool adapter_is_ega() { return adapter_code == Adapter::ega; }

// The size of the adapter's screen in pixels: 640 x 200, 640 x 350 or 720 x 348.
[[nodiscard]] inline int adapter_screen_width() { return adapter_is_cga() || adapter_is_ega() ? 640 : 720; }
[[nodiscard]] inline int adapter_screen_height() {
    if (adapter_is_cga()) return 200;
    return adapter_is_ega() ? 350 : 348;
}

struct TextCellPixel {
    int x = 0;
    int y = 0;
    friend bool operator==(TextCellPixel, TextCellPixel) = default;
};

// The top left pixel of the text cell: cells are 8 x 8 on CGA, 8 x 14 on EGA and 9 x 14 on Hercules.
[[nodiscard]] TextCellPixel text_cell_to_pixel(int row, int column);

// The whole screen in colour 0.
void clear_graphics_screen();

// The page shown (video BIOS function 05h); the program selects page 0 at start.
void set_video_page(int page);
