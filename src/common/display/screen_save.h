// The one saved copy of the map screen: saved after the map is drawn, put back when a pop-up, prompt or notice
// that covered it goes away, so the map need not be redrawn. The copy covers the map area, not the message line.
// It is kept on EGA in page 1 of video memory (A000h:8000h), on Hercules in page 1 (B800h), on CGA, whose mode
// has one page, in a buffer of the program.
#pragma once

#include "common/display/drawing_types.h"

// On EGA the copies go through the latches and leave write mode 1 set.
void save_screen();
void restore_screen();

// Puts back part of the saved screen on EGA: the video bytes from x1 >> 3 up to (x2 + 8) >> 3, rows y1 to y2,
// the box limited to the map. On CGA and Hercules the whole map area.
void restore_screen_rect(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2);
