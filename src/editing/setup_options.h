// The Setup Options: how the map is presented and how the program meets the user's devices. The compass and
// the scale bar (switched, coloured and placed by following the map cursor), the unit of distances, the grid,
// auto-scroll, the printer and send-area echoes, the mouse calibration and the EGA background. Every choice but
// the two echoes and the calibration is a field of the settings record and so lasts from run to run; those
// three last for the run only.
#pragma once

#include <string>

#include "common/display/drawing_types.h"

// The Setup Options pop-up, until ESC or the street or place display setup has run.
void setup_menu();

// The north arrow follows the cursor, auto-scroll off meanwhile; ^S keeps its place (and saves the screen),
// ESC leaves the old one.
void set_compass_location();
// The scale bar, of the length and label of the view at the start, follows the cursor likewise.
void set_scale_location();

// The scale bar while it is placed: a bar of one significant digit's worth of a fifth of the view, in miles
// or kilometres only, and its label.
struct PlacedScaleBar {
    ScreenCoord length = 0;  // as the scale bar box takes it: the pixel column of the bar's end from the view's left
    std::string text;
};
[[nodiscard]] PlacedScaleBar placed_scale_bar_for_view();

// Measures a mouse movement against a distance the user types, so that the cursor moves by the map's true
// distance; or puts the mouse back to its start.
void setup_mouse_distance();

// On EGA the colour behind the map, chosen from eight and shown at once; on the others nothing.
void setup_background_color();
