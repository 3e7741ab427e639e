// The colours by name. The program never writes a colour number: it names one of these sixteen variables, whose
// values depend on the adapter, so that a setting such as pink means a colour on the sixteen-colour EGA and the
// one lit colour on the two-colour CGA and Hercules screens. Also the EGA palette registers.
#pragma once

extern int color_background;
extern int color_blue;
extern int color_green;
extern int color_cyan;
extern int color_red;
extern int color_magenta;
extern int color_brown;
extern int color_white;
extern int color_light_green;
extern int color_light_blue;
extern int color_orange;
extern int color_light_cyan;
extern int color_pink;
extern int color_light_magenta;
extern int color_yellow;
extern int color_bright_white;

// Sets the sixteen variables for adapter_code: on EGA the colour numbers 0 to 15; on CGA and Hercules 1 or 3,
// both the lit colour (background 1 too: the frame of the map is drawn in it). On EGA it also limits the
// graphics library to the map area and makes colours 8 and 10 show as light green and orange (palette
// registers 8 and 10; register 1 becomes 08h).
void set_ui_colors();

// EGA only, nothing on the others: one palette register through the attribute controller, with the display
// turned on again afterwards.
void set_palette_register(int index, int value);
// The register whose colour shows where colour 0 is drawn: the settings' background colour goes there.
inline constexpr int EGA_BACKGROUND_PALETTE_REGISTER = 0;
