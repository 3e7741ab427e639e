// A printed map page: the map of the screen drawn again band by band into the print band
// (common/display/print_band.h) at printer resolution, each band sent to the printer port once it is complete,
// on a dot-matrix printer of 80 or 130 columns (bit-image graphics) or a laser printer (PCL raster graphics) at
// 75, 150 or 300 dots per inch. The page is the map turned a quarter turn anticlockwise: the right edge of the
// screen map runs along the top of the page, its top edge along the left side.
//
// What a page carries over the map (the route, the streets of a zip search) is the caller's drawing, run in
// every band after the map and the title, so that it lands in the band as the map does.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/display/adapter.h"
#include "common/display/drawing_types.h"

enum class PrinterChoice { dot_matrix_80 = 1, dot_matrix_130 = 2, laser_75 = 3, laser_150 = 4, laser_300 = 5 };

[[nodiscard]] bool is_laser(PrinterChoice printer);

// What a page carries over the map: nothing, the route, or the streets of the last zip code search.
enum class PrintKind { plain = 0, route = 1, zip_streets = 2 };

// The printer menu's choice of what to print, with the caller's drawing of what goes over the map (empty for a
// plain page).
struct PrintOverlay {
    PrintKind kind = PrintKind::plain;
    std::function<void()> draw;
};

// The size of the screen map that is printed (pixels) and the printer dots per pixel, before any adjustment:
//   adapter    w x h       dot matrix x, y    laser x, y
//   EGA        640 x 349   1.16, 2.4          4.68, 5.86
//   Hercules   720 x 347   1.0, 2.08          4.17, 5.24
//   CGA        640 x 199   1.0, 4.2           3.915, 9.837
// 130 columns take 1.5 times both scales; the laser takes 0.25 at 75 dpi, 0.5 at 150 and 1 at 300.
struct PageGeometry {
    int map_width = 0;   // w
    int map_height = 0;  // h
    double scale_x = 0;  // dots per pixel, adjusted; scale_y is band_height / h exactly
    double scale_y = 0;
    int band_height = 0;  // dot rows
};

// The dot rows that one printer line (dot matrix) or raster row (laser) carries: 840 or 1260 bytes of eight
// pins, 64, 128 or 256 bytes of eight dots. A band is never higher than that, so no dot is lost at the largest
// adjustments; 1260 rows are cut to 1256, the multiple of 8 below.
[[nodiscard]] int printer_rows_at_most(PrinterChoice printer);

// Scales of the table times the printer's factor times the width (x) and height (y) adjustment; the band
// height trunc(h x scale y) rounded down to a multiple of 8 and kept within printer_rows_at_most; the y scale
// then band_height / h.
[[nodiscard]] PageGeometry page_geometry(Adapter adapter, PrinterChoice printer, double width_adjust,
                                         double height_adjust);

// The first dot column of the first band: trunc(w x scale x - band width + 1). Bands follow to the left, each
// band_width columns, while band_x0 + band_width >= 0.
[[nodiscard]] ScreenCoord first_band_x0(const PageGeometry& geometry, int columns);

inline constexpr std::string_view PRINTER_NOT_ON_NOTICE = "Printer is not ON (or attached correctly).";

enum class PrintJobEnd { printed, printer_not_ready, memory_short, stopped, printer_failed };

// The title printed under the map, up to 50 characters: empty at start and kept for the run.
inline constexpr std::size_t PRINT_TITLE_LENGTH = 50;
extern std::string print_title;

// The job on the printer with the adjustments of the settings, the title drawn in every band as map text at
// the pixel of text row 24, column 0. It is not started when the printer is not ready; "Not enough memory
// available." when the bitmap cannot be had at 512, 256 or 128 columns; ESC while a band is sent stops it at
// once with no end sequence, and a failed write stops it the same way with "Printer is not ON (or attached
// correctly).". The printer file is flushed at the end of every job.
//
// Dot matrix: the screen is cleared first and every printed dot is plotted on it in pink, so the picture builds
// up there. A printer line is 8 dot columns, 1Bh 4Ah 18h 0Dh 1Bh 4Ch nL nH and n = 840 or 1260 bytes, byte r
// the 8 pins of dot row r with the rightmost column in the top pin; the page ends with 0Dh 0Ah.
// Laser: 1Bh 45h, the resolution, the cursor to 0,0 and the start of raster graphics; each dot column, right to
// left, is a raster row of 64, 128 or 256 bytes; the page ends with 1Bh 2Ah 72h 42h 0Ch. A dotted inverting line
// on the screen shows the column reached.
PrintJobEnd print_on_printer(PrinterChoice printer, const PrintOverlay& overlay);
