/*
 * Prints the map sideways, in bands of columns from its right edge to its left, so that only one
 * band's bitmap is held in memory at a time. page_geometry fits the scales to adapter and printer,
 * and run_job puts them and the band's bounds into shared variables. For each band draw_band draws
 * the map, the title and any overlay anew, and one of two senders turns its columns into printer
 * lines. BandJob resets the shared modes and frees the bitmap however the job ends.
 */
#include "printing/printed_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/base/kept_value.h"
#include "common/console/echoes.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "common/display/print_band.h"
#include "common/display/screen_clip.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/printer_port.h"
#include "view/map_rendering.h"

std::string print_title;

namespace {

constexpr std::string_view MEMORY_SHORT = "Not enough memory available.";
constexpr std::string_view DOT_MATRIX_PROCESSING = "Processing map image...           <ESC to exit>";
constexpr std::string_view LASER_PROCESSING = "Processing map image...      <ESC to exit>";

// Each width is a multiple of 8, so a band divides evenly into dot-matrix lines of 8 columns.
constexpr std::array<int, 3> BAND_WIDTHS = {512, 256, 128};
constexpr int TITLE_ROW = 24;
constexpr int TITLE_COLOR = 1;

constexpr int DOT_MATRIX_LINE_COLUMNS = 8;
// Must hold the longest line, 1260 bytes, and one byte for each band row.
constexpr std::size_t DOT_MATRIX_LINE_BUFFER = 2000;
constexpr std::size_t LASER_ROW_BUFFER = 300;
constexpr int LASER_PROGRESS_COLUMNS = 4;
constexpr int LASER_PROGRESS_DOTS = 3;
constexpr int LASER_PROGRESS_BOTTOM_MARGIN = 8;

struct AdapterScales {
    int map_width, map_height;
    double dot_matrix_x, dot_matrix_y, laser_x, laser_y;
};

AdapterScales adapter_scales(Adapter adapter) {
    switch (adapter) {
    case Adapter::ega: return {640, 349, 1.16, 2.4, 4.68, 5.86};
    case Adapter::cga: return {640, 199, 1.0, 4.2, 3.915, 9.837};
    case Adapter::hercules: break;
    }
    return {720, 347, 1.0, 2.08, 4.17, 5.24};
}

// The base scales are those of the 80-column printer and of laser_300, where the factor is 1.0. On
// EGA laser_150 gets 4.68 * 0.5 = 2.34 dots for each map pixel across.
double printer_factor(PrinterChoice printer) {
    switch (printer) {
    case PrinterChoice::dot_matrix_80: return 1.0;
    case PrinterChoice::dot_matrix_130: return 1.5;
    case PrinterChoice::laser_75: return 0.25;
    case PrinterChoice::laser_150: return 0.5;
    case PrinterChoice::laser_300: break;
    }
    return 1.0;
}

// The bytes of a printer line or raster row.
std::size_t row_bytes(PrinterChoice printer) {
    switch (printer) {
    case PrinterChoice::dot_matrix_80: return 840;
    case PrinterChoice::dot_matrix_130: return 1260;
    case PrinterChoice::laser_75: return 64;
    case PrinterChoice::laser_150: return 128;
    case PrinterChoice::laser_300: break;
    }
    return 256;
}

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Reset, the resolution, the cursor to 0,0 and the start of raster graphics at the cursor.
Bytes laser_opening(PrinterChoice printer) {
    // Gives 75, 150 or 300 by shifting 0, 1 or 2 places, which needs the three laser enumerators
    // to be consecutive and in this order.
    const std::string resolution = std::to_string(75 << (static_cast<int>(printer) - static_cast<int>(PrinterChoice::laser_75)));
    // The E stands in a literal of its own because it is a hex digit and would otherwise be read
    // as part of the \x1B escape.
    return bytes_of("\x1B" "E" "\x1B*t" + resolution + "R" "\x1B*p0x0Y" "\x1B*r1A");
}

Bytes laser_row_opening(PrinterChoice printer) { return bytes_of("\x1B*b" + std::to_string(row_bytes(printer)) + "W"); }

const Bytes DOT_MATRIX_END = {0x0D, 0x0A};
const Bytes LASER_END = {0x1B, 0x2A, 0x72, 0x42, 0x0C};

// Every way out of a job leaves the band off, its memory free and the printer file written.
class BandJob {
public:
    BandJob() = default;
    ~BandJob() {
        print_band_mode = false;
        thick_points = false;
        free_bit_buffer();
        [[maybe_unused]] const bool flushed = flush_printer_port();
    }
    // A copy's destructor would free the bitmap and switch the band off while the job still runs.
    BandJob(const BandJob&) = delete;
    BandJob& operator=(const BandJob&) = delete;
};

// The bitmap at 512 columns, else 256, else 128.
bool allocate_band(int height) {
    for (const int width : BAND_WIDTHS) {
        // Set before each attempt, so after a success it holds the width that fitted. With 2048
        // rows, 512 columns take 131073 bytes and 128 columns 32769.
        band_width = width;
        const std::int32_t size = std::int32_t{width} * height / 8 + 1;
        if (allocate_bit_buffer(static_cast<std::size_t>(size))) return true;
    }
    return false;
}

void draw_title() {
    const TextCellPixel at = text_cell_to_pixel(TITLE_ROW, 0);
    const KeptValue title_color{map_text_color, TITLE_COLOR};
    draw_map_text(at.x, at.y, print_title, 0.0, TextDrawing::draw, Clip::none);
}

void draw_band(const PrintOverlay& overlay) {
    // The right bound follows band_x0 and must be set before anything is drawn: 231 with 512
    // columns gives 742.
    band_x1 = band_x0 + band_width - 1;
    clear_band();
    redraw_map_keep_labels();
    draw_title();
    if (overlay.kind != PrintKind::plain && overlay.draw) overlay.draw();
}

enum class BandSent { whole, stopped, failed };

bool escape_pressed() { return check_key() == KEY_ESC; }

ScreenCoord pixel_of_dot(ScreenCoord dot, double scale) {
    return truncate_to_screen(static_cast<double>(dot) / scale);
}

// The 8 pins of dot row r for the columns col + 1 .. col + 8, the rightmost in the top pin; columns left of
// the band or of the page give no dot. Every dot printed is plotted on the screen too.
std::uint8_t pins_of_row(ScreenCoord col, int row, const PageGeometry& geometry) {
    std::uint8_t pins = 0;
    for (int k = DOT_MATRIX_LINE_COLUMNS; k >= 1; --k) {
        const ScreenCoord column = col + k;
        // The bounds are tested first, so no column left of the band reaches band_test_bit. The
        // right side needs no test, as col + 8 never passes band_x1.
        if (column < 0 || column < band_x0 || !band_test_bit(column, row)) continue;
        pins = static_cast<std::uint8_t>(pins | (1 << (k - 1)));
        plot_pixel_plain(pixel_of_dot(column, geometry.scale_x), pixel_of_dot(row, geometry.scale_y), color_pink);
    }
    return pins;
}

BandSent send_dot_matrix_band(PrinterChoice printer, const PageGeometry& geometry) {
    const std::size_t n = row_bytes(printer);
    // For a band of 231 to 742, col starts at 734 (columns 735 to 742) and ends at 230 (231 to
    // 238), 64 lines in all. The limit of -8 still lets through the line that holds column 0.
    for (ScreenCoord col = band_x1 - DOT_MATRIX_LINE_COLUMNS;
         col >= band_x0 - DOT_MATRIX_LINE_COLUMNS && col >= -DOT_MATRIX_LINE_COLUMNS; col -= DOT_MATRIX_LINE_COLUMNS) {
        // Cleared for each line, since n bytes are sent even when the band has fewer rows; the
        // rest prints blank.
        std::array<std::uint8_t, DOT_MATRIX_LINE_BUFFER> line{};
        for (int row = 0; row < band_height; ++row) {
            if (escape_pressed()) return BandSent::stopped;
            line[static_cast<std::size_t>(row)] = pins_of_row(col, row, geometry);
        }
        // The length goes low byte first: 840 is sent as 0x48, 0x03.
        Bytes bytes = {0x1B, 0x4A, 0x18, 0x0D, 0x1B, 0x4C, static_cast<std::uint8_t>(n & 0xFF),
                       static_cast<std::uint8_t>(n >> 8)};
        bytes.insert(bytes.end(), line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n));
        if (!printer_send_bytes(bytes)) return BandSent::failed;
    }
    return BandSent::whole;
}

// The column's bytes as they lie in the bitmap, as many as the band height holds.
void copy_column(ScreenCoord column, std::span<std::uint8_t> row) {
    // The bitmap lies column by column, which is why the band height must be a multiple of 8. At
    // 2040 rows a column takes 255 bytes, so the third column starts at byte 510.
    const auto column_bytes = static_cast<std::size_t>(band_height / 8);
    const auto first = static_cast<std::size_t>(column - band_x0) * column_bytes;
    for (std::size_t i = 0; i < column_bytes && i < row.size() && first + i < bit_buffer.size(); ++i)
        row[i] = bit_buffer[first + i];
}

void show_laser_progress(ScreenCoord column, const PageGeometry& geometry) {
    // With band mode left on, the progress line would go into the bitmap being printed instead of
    // onto the screen.
    const KeptValue on_screen{print_band_mode, false};
    const ScreenCoord x = pixel_of_dot(column, geometry.scale_x);
    draw_dotted_line(x, 0, x, geometry.map_height - LASER_PROGRESS_BOTTOM_MARGIN, XOR_COLOR, LASER_PROGRESS_DOTS,
                     Clip::to_map);
}

BandSent send_laser_band(PrinterChoice printer, const PageGeometry& geometry) {
    const std::size_t n = row_bytes(printer);
    const int level = static_cast<int>(printer) - static_cast<int>(PrinterChoice::laser_75) + 1;
    const Bytes opening = laser_row_opening(printer);
    for (ScreenCoord column = band_x1; column >= band_x0 && column >= 0; --column) {
        if (escape_pressed()) return BandSent::stopped;
        std::array<std::uint8_t, LASER_ROW_BUFFER> row{};
        copy_column(column, row);
        Bytes bytes = opening;
        bytes.insert(bytes.end(), row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n));
        if (!printer_send_bytes(bytes)) return BandSent::failed;
        // Draws a line every 4, 8 or 12 columns for the three resolutions, as finer ones have more
        // columns to each map pixel.
        if (column % (LASER_PROGRESS_COLUMNS * level) == 0) show_laser_progress(column, geometry);
    }
    return BandSent::whole;
}

// Only for a band that was not sent whole; BandSent::whole would come out as a printer failure.
PrintJobEnd end_of(BandSent sent) { return sent == BandSent::stopped ? PrintJobEnd::stopped : PrintJobEnd::printer_failed; }

PrintJobEnd run_job(PrinterChoice printer, const PrintOverlay& overlay) {
    if (!printer_ready()) return PrintJobEnd::printer_not_ready;
    const PageGeometry geometry = page_geometry(adapter_code, printer, print_width_adjust_in_use(settings),
                                                print_height_adjust_in_use(settings));
    // Made before the shared variables are changed, so each return below cleans up. It needs its
    // name: an unnamed object would be destroyed at the end of this line.
    const BandJob job;
    print_scale_x = geometry.scale_x;
    print_scale_y = geometry.scale_y;
    band_height = geometry.band_height;
    band_y0 = 0;
    band_y1 = band_height - 1;
    if (!allocate_band(band_height)) return PrintJobEnd::memory_short;
    print_band_mode = true;
    // Must follow allocate_band, which settles band_width.
    band_x0 = first_band_x0(geometry, band_width);

    const bool laser = is_laser(printer);
    if (laser) {
        if (!printer_send_bytes(laser_opening(printer))) return PrintJobEnd::printer_failed;
    } else {
        // The dot-matrix job plots its dots on the screen as it goes, so it starts from an empty
        // one; the laser job draws its progress lines without clearing first.
        clear_graphics_screen();
    }
    while (band_x0 + band_width >= 0) {
        draw_band(overlay);
        show_prompt_line(laser ? LASER_PROCESSING : DOT_MATRIX_PROCESSING);
        const BandSent sent = laser ? send_laser_band(printer, geometry) : send_dot_matrix_band(printer, geometry);
        if (sent != BandSent::whole) return end_of(sent);
        band_x0 -= band_width;
    }
    if (!printer_send_bytes(laser ? LASER_END : DOT_MATRIX_END)) return PrintJobEnd::printer_failed;
    return PrintJobEnd::printed;
}

}  // namespace

bool is_laser(PrinterChoice printer) {
    return printer == PrinterChoice::laser_75 || printer == PrinterChoice::laser_150 ||
           printer == PrinterChoice::laser_300;
}

// A laser byte holds 8 rows, so 256 bytes make 2048. A dot-matrix byte holds one row of 8 columns,
// so 840 bytes make 840 rows and 1260 are cut to 1256, a multiple of 8.
int printer_rows_at_most(PrinterChoice printer) {
    const auto bytes = static_cast<int>(row_bytes(printer));
    return is_laser(printer) ? bytes * 8 : bytes - bytes % 8;
}

PageGeometry page_geometry(Adapter adapter, PrinterChoice printer, double width_adjust, double height_adjust) {
    const AdapterScales base = adapter_scales(adapter);
    const bool laser = is_laser(printer);
    const double factor = printer_factor(printer);
    PageGeometry geometry;
    geometry.map_width = base.map_width;
    geometry.map_height = base.map_height;
    geometry.scale_x = (laser ? base.laser_x : base.dot_matrix_x) * factor * width_adjust;
    const double scale_y = (laser ? base.laser_y : base.dot_matrix_y) * factor * height_adjust;
    // On EGA with the 80-column printer and no adjustment, 349 * 2.4 = 837.6 gives 837 rows, cut
    // to 832 so that they fill whole bytes.
    const auto rows = static_cast<int>(std::trunc(base.map_height * scale_y));
    geometry.band_height = std::min(rows - rows % 8, printer_rows_at_most(printer));
    // Worked out again from the rounded and capped height, so that the map's full height fills the
    // band exactly: 832 / 349 is about 2.384, not 2.4.
    geometry.scale_y = static_cast<double>(geometry.band_height) / base.map_height;
    return geometry;
}

// Places the first band so that it ends at the map's right edge. With 640 * 1.16 = 742.4 and 512
// columns it starts at 231; the next starts at -281, and its columns below 0 are not printed.
ScreenCoord first_band_x0(const PageGeometry& geometry, int columns) {
    return truncate_to_screen(geometry.map_width * geometry.scale_x - columns + 1.0);
}

// Shows a message only for short memory or a failed printer; the other ends, a stop with ESC among
// them, are just returned.
PrintJobEnd print_on_printer(PrinterChoice printer, const PrintOverlay& overlay) {
    const PrintJobEnd end = run_job(printer, overlay);
    if (end == PrintJobEnd::memory_short) (void)show_message_wait(MEMORY_SHORT);
    if (end == PrintJobEnd::printer_failed) (void)show_message_wait(PRINTER_NOT_ON_NOTICE);
    return end;
}
