/*
 * Holds the colour variables that drawing code reads and fills them for the adapter in use.
 * set_ui_colors relies on adapter_code and, on EGA, on the map clip window, so both must be set
 * before it runs. On EGA it then reprograms three palette registers, which changes how colour
 * numbers look but not the numbers themselves.
 */
#include "common/display/colors.h"

#include <array>
#include <cstdint>

#include "common/display/adapter.h"
#include "common/display/map_frame.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/ports.h"

namespace {

// What the palette is changed to on EGA: colour 8 shows light green (1Eh), colour 10 orange (2Eh) and colour 1
// a darker blue (08h).
constexpr int PALETTE_LIGHT_GREEN_INDEX = 8, PALETTE_LIGHT_GREEN = 0x1E;
constexpr int PALETTE_ORANGE_INDEX = 10, PALETTE_ORANGE = 0x2E;
constexpr int PALETTE_BLUE_INDEX = 1, PALETTE_DARK_BLUE = 0x08;

constexpr std::uint8_t ATTRIBUTE_DISPLAY_ON = 0x20;

// The two-colour screens: 1 and 3 both draw the one lit colour.
constexpr std::array<int, 16> two_color_values = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 3, 3, 1, 3, 3};

// The position in this list is the colour number, and it also selects the entry in
// two_color_values, so both tables must keep the same order.
constexpr std::array<int*, 16> color_variables = {
    &color_background, &color_blue,       &color_green,      &color_cyan,  &color_red,   &color_magenta,
    &color_brown,      &color_white,      &color_light_green, &color_light_blue, &color_orange,
    &color_light_cyan, &color_pink,       &color_light_magenta, &color_yellow, &color_bright_white};

}  // namespace

// These starting values are the EGA numbers; on a two-colour adapter they hold only until
// set_ui_colors replaces them, for example light green 8 by 3.
int color_background = 0;
int color_blue = 1;
int color_green = 2;
int color_cyan = 3;
int color_red = 4;
int color_magenta = 5;
int color_brown = 6;
int color_white = 7;
int color_light_green = 8;
int color_light_blue = 9;
int color_orange = 10;
int color_light_cyan = 11;
int color_pink = 12;
int color_light_magenta = 13;
int color_yellow = 14;
int color_bright_white = 15;

void set_ui_colors() {
    const bool ega = adapter_is_ega();
    for (std::size_t number = 0; number < color_variables.size(); ++number)
        *color_variables[number] = ega ? static_cast<int>(number) : two_color_values[number];
    if (!ega) return;
    graphics_set_clip_region(0, 0, map_clip_x2, map_clip_y2);
    set_palette_register(PALETTE_LIGHT_GREEN_INDEX, PALETTE_LIGHT_GREEN);
    set_palette_register(PALETTE_ORANGE_INDEX, PALETTE_ORANGE);
    set_palette_register(PALETTE_BLUE_INDEX, PALETTE_DARK_BLUE);
}

void set_palette_register(int index, int value) {
    if (!adapter_is_ega()) return;
    (void)port_in(PORT_INPUT_STATUS);
    // The attribute controller takes index and value in turn through this one port. Reading the
    // input status just before makes the next write count as the index; without it the two could
    // be swapped.
    port_out(PORT_ATTRIBUTE_CONTROLLER, static_cast<std::uint8_t>(index));
    port_out(PORT_ATTRIBUTE_CONTROLLER, static_cast<std::uint8_t>(value));
    (void)port_in(PORT_INPUT_STATUS);
    // Writing a palette index without bit 5 cuts the picture off, so an index with that bit set
    // must follow to bring it back.
    port_out(PORT_ATTRIBUTE_CONTROLLER, ATTRIBUTE_DISPLAY_ON);
}
