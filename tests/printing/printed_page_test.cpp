// Printed pages byte for byte: the page lengths of every printer on every adapter, the first bytes of a page
// worked by hand, whole pages of a small map for every printer and print kind against the dots worked out for
// them, the same page from narrower bands when memory is short, and jobs that ESC or a failing printer stop.
#include "printing/printed_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/display/lines.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "mapdata/settings.h"
#include "support/printed_page_reader.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/view_window.h"
#include "view/view_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Dots = std::set<std::pair<long, long>>;

// The order matters: the tables of rows and bands below are indexed by position in this list.
constexpr PrinterChoice ALL_PRINTERS[] = {PrinterChoice::dot_matrix_80, PrinterChoice::dot_matrix_130,
                                          PrinterChoice::laser_75, PrinterChoice::laser_150,
                                          PrinterChoice::laser_300};

// Walks the bands as a job does, from the highest columns down in steps of 512, while a band still
// reaches column -1 or above. For the 80 column printer on the EGA the bands start at 231 and
// -281; the next, -793, lies wholly outside, so there are 2.
int band_count(const PageGeometry& geometry) {
    int bands = 0;
    for (ScreenCoord x0 = first_band_x0(geometry, 512); x0 + 512 >= 0; x0 -= 512) ++bands;
    return bands;
}

TEST(PageGeometry, BandHeightsAndBandsOfEveryPrinterOnEveryAdapter) {
    const struct {
        Adapter adapter;
        int rows[5];
        int bands[5];
    } cases[] = {
        {Adapter::ega, {832, 1256, 504, 1016, 2040}, {2, 3, 2, 3, 6}},
        {Adapter::hercules, {720, 1080, 448, 904, 1816}, {2, 3, 2, 3, 6}},
        {Adapter::cga, {832, 1248, 488, 976, 1952}, {2, 2, 2, 3, 5}},
    };
    for (const auto& adapter : cases)
        for (int i = 0; i < 5; ++i) {
            const PageGeometry geometry = page_geometry(adapter.adapter, ALL_PRINTERS[i], 1.0, 1.0);
            EXPECT_EQ(geometry.band_height, adapter.rows[i]) << static_cast<int>(adapter.adapter) << " " << i;
            EXPECT_EQ(band_count(geometry), adapter.bands[i]) << static_cast<int>(adapter.adapter) << " " << i;
            // The scale comes from the final band height, a multiple of 8 in each of these cases,
            // so that the map's height fills the band exactly. For the first case it is 832 / 349
            // = 2.38 dots a pixel.
            EXPECT_EQ(geometry.scale_y, static_cast<double>(adapter.rows[i]) / geometry.map_height);
        }
    const PageGeometry ega = page_geometry(Adapter::ega, PrinterChoice::dot_matrix_80, 1.0, 1.0);
    // The first band ends 511 columns further on, at 742, one past the frame's right side at 741.
    EXPECT_EQ(first_band_x0(ega, 512), 231);
    EXPECT_EQ(first_band_x0(page_geometry(Adapter::ega, PrinterChoice::laser_300, 1.0, 1.0), 512), 2484);
}

// Above 1.0 a band would need more rows than a printer line or raster row carries: it keeps to them.
TEST(PageGeometry, TheLargestAdjustmentsKeepTheBandWithinWhatOneLineCarries) {
    // The factor 1.009 lies just below the 1.01 that the menu refuses. On the EGA at 300 dpi it
    // would ask for about 2058 rows, but a raster row of 256 bytes carries 2048. The 130 column
    // printer stays at 1256, the last multiple of 8 within its 1260. Hercules at 300 dpi still has
    // room and grows from 1816 to 1832.
    const struct {
        Adapter adapter;
        PrinterChoice printer;
        int rows;
    } cases[] = {
        {Adapter::ega, PrinterChoice::laser_300, 2048},      {Adapter::ega, PrinterChoice::laser_150, 1024},
        {Adapter::ega, PrinterChoice::laser_75, 512},        {Adapter::ega, PrinterChoice::dot_matrix_130, 1256},
        {Adapter::cga, PrinterChoice::dot_matrix_80, 840},   {Adapter::cga, PrinterChoice::dot_matrix_130, 1256},
        {Adapter::hercules, PrinterChoice::laser_300, 1832},
    };
    for (const auto& one : cases) {
        const PageGeometry geometry = page_geometry(one.adapter, one.printer, 1.0, 1.009);
        EXPECT_EQ(geometry.band_height, one.rows) << static_cast<int>(one.printer);
        EXPECT_LE(geometry.band_height, printer_rows_at_most(one.printer));
        EXPECT_EQ(geometry.scale_y, static_cast<double>(one.rows) / geometry.map_height);
    }
}

// A small map: the frame and one side street, nothing else; an empty title.
class SmallMapPage : public ::testing::Test {
protected:
    // Grid and street names are off as well, because page_dots() works out only the frame, the
    // street and the mark; anything else drawn on the map would make the byte comparison fail.
    void SetUp() override {
        view_.open_set(AreaNumber::A, "small", {{6000, 6000, 8000, 6000, 0, 3}});
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.grid_on = 0;
        settings.street_names_mode = 0;
        settings.print_width_adjust = 1.0;
        settings.print_height_adjust = 1.0;
        print_title.clear();
        redraw_map();
    }
    // band_memory_available is a global hook. A test may leave in it a lambda that refers to its
    // own local variables, so it is replaced before the next test can call it.
    void TearDown() override { band_memory_available = [](std::size_t) { return true; }; }

    Bytes printed() const { return view_.console.folder.read("lpt1.prn"); }

    // The dots of the page worked out from the pixels: the frame's four sides, the street and, for a page
    // with the route or the zip streets, the test's mark: a thick vertical line at x 300 from y 50 to 60.
    static Dots page_dots(const PageGeometry& g, bool with_mark) {
        // Pixels become dots by cutting off the fraction: 335 x 832 / 349 = 798.6 gives row 798.
        // Rounding instead would shift sides and street by a dot.
        const auto dx = [&](ScreenCoord v) { return static_cast<long>(std::trunc(static_cast<double>(v) * g.scale_x)); };
        const auto dy = [&](ScreenCoord v) { return static_cast<long>(std::trunc(static_cast<double>(v) * g.scale_y)); };
        Dots dots;
        for (long x = 0; x <= dx(639); ++x) dots.insert({x, 0}), dots.insert({x, dy(335)});
        for (long y = 0; y <= dy(335); ++y) dots.insert({0, y}), dots.insert({dx(639), y});
        // map_to_screen() goes by the view now in use, so the map must already be drawn. The loop
        // below relies on the street being level and running from left to right.
        const ScreenPoint a = map_to_screen({6000, 6000}), b = map_to_screen({8000, 6000});
        for (long x = dx(a.x); x <= dx(b.x); ++x) dots.insert({x, dy(a.y)});
        if (with_mark) {
            // A thick point covers the whole part of scale + 1 dots each way. On the EGA at 300
            // dpi the vertical scale is 5.85, so ny is 6 and the mark fills rows 292 to 355.
            const long nx = static_cast<long>(g.scale_x + 1), ny = static_cast<long>(g.scale_y + 1);
            for (long x = dx(300); x < dx(300) + nx; ++x)
                for (long y = dy(50); y < dy(60) + ny; ++y) dots.insert({x, y});
        }
        return dots;
    }

    // The page's bytes as the printers' descriptions have them, from the dots.
    static Bytes expected_bytes(PrinterChoice printer, const PageGeometry& g, const Dots& dots) {
        // Builds the page a second time from a plain set of dots, without the drawing code's bit
        // buffer, so that a mistake in packing bits or cutting bands shows as a difference.
        Bytes bytes;
        const auto add = [&](std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); };
        const bool laser = is_laser(printer);
        // The printers are numbered from 1, so the three lasers give levels 1 to 3. The other two
        // give a level that is not used, and entry 0 of row_bytes only fills the gap.
        const int level = static_cast<int>(printer) - 2;
        const int row_bytes[] = {0, 840, 1260, 64, 128, 256};
        const int n = row_bytes[static_cast<int>(printer)];
        // The literals are split after each \x1B that is followed by a hex digit: in "\x1BE" the E
        // would be taken as part of the number.
        if (laser) add(std::string("\x1B" "E" "\x1B*t") + (level == 1 ? "75" : level == 2 ? "150" : "300") + "R" +
                       "\x1B*p0x0Y" "\x1B*r1A");
        // The page is turned on its side and sent from the map's right edge to its left, so both
        // bands and columns count down.
        for (long x0 = first_band_x0(g, 512); x0 + 512 >= 0; x0 -= 512) {
            const long x1 = x0 + 511;
            if (laser) {
                // A laser gets one raster row for each map column. Columns below 0 are left out,
                // which makes the last band shorter than 512 rows.
                for (long column = x1; column >= x0 && column >= 0; --column) {
                    add("\x1B*b" + std::to_string(n) + "W");
                    for (int i = 0; i < n; ++i) {
                        std::uint8_t byte = 0;
                        // The top bit is the first dot. Rows past the band height stay blank: a
                        // 300 dpi row has 2048 dots, the EGA band 2040, so its last byte is 0.
                        for (int j = 0; j < 8; ++j)
                            if (8 * i + j < g.band_height && dots.contains({column, 8 * i + j})) byte |= 0x80 >> j;
                        bytes.push_back(byte);
                    }
                }
            } else {
                // One pass of the head prints columns col + 1 to col + 8. The loop runs down to
                // col = -8 because that pass still holds column 0.
                for (long col = x1 - 8; col >= x0 - 8 && col >= -8; col -= 8) {
                    add(std::string("\x1BJ\x18\x0D\x1BL", 6));
                    // The count goes low byte first: 840 = 0x0348 is sent as 48 03.
                    bytes.push_back(static_cast<std::uint8_t>(n & 0xFF));
                    bytes.push_back(static_cast<std::uint8_t>(n >> 8));
                    for (int r = 0; r < n; ++r) {
                        std::uint8_t byte = 0;
                        // Here the lowest column is the lowest bit, the reverse of the laser's
                        // order. With col = 734, column 741 is k = 7 and sets 0x40.
                        for (int k = 1; k <= 8; ++k)
                            if (col + k >= x0 && r < g.band_height && dots.contains({col + k, r}))
                                byte |= 1 << (k - 1);
                        bytes.push_back(byte);
                    }
                }
            }
        }
        // Only a page that runs to its end gets these bytes; a job stopped by ESC must lack them.
        if (laser) add("\x1B*rB\x0C");
        else add("\x0D\x0A");
        return bytes;
    }

    // thick_points is a global that other drawing also goes by, so it is cleared again at once;
    // left on, it would thicken the lines of the next band's map.
    static void draw_mark() {
        thick_points = true;
        draw_line(300, 50, 300, 60, 15, Clip::to_map);
        thick_points = false;
    }

    ViewMachine view_;
};

TEST_F(SmallMapPage, TheFirstBytesOfADotMatrixAndALaserPageWorkedByHand) {
    ASSERT_EQ(print_on_printer(PrinterChoice::dot_matrix_80, {}), PrintJobEnd::printed);
    // The first line holds columns 735 to 742: the frame's right side at 741 (639 x 1.16) in rows 0 to 798
    // (335 x 832 / 349), pin 7 of 8, and its top and bottom sides, which end there, in rows 0 and 798.
    Bytes line = {0x1B, 0x4A, 0x18, 0x0D, 0x1B, 0x4C, 0x48, 0x03, 0x7F};
    // One byte for each row: 0x7F in rows 0 and 798, where the horizontal sides fill columns 735
    // to 741, 797 bytes of 0x40 between them and 41 blank ones make up the 840.
    line.insert(line.end(), 797, 0x40);
    line.push_back(0x7F);
    line.insert(line.end(), 41, 0x00);
    Bytes page = printed();
    ASSERT_GT(page.size(), line.size());
    EXPECT_EQ(Bytes(page.begin(), page.begin() + static_cast<long>(line.size())), line);
    // Passes of 8 columns from 742 down to -1 cover 744 columns, which makes 93 passes, each with
    // 8 bytes of commands before its 840 of dots.
    EXPECT_EQ(page.size(), 93u * (8 + 840) + 2);
    EXPECT_EQ(Bytes(page.end() - 2, page.end()), (Bytes{0x0D, 0x0A}));

    std::filesystem::remove("lpt1.prn");
    ASSERT_EQ(print_on_printer(PrinterChoice::laser_300, {}), PrintJobEnd::printed);
    page = printed();
    const std::string opening = "\x1B" "E" "\x1B*t300R" "\x1B*p0x0Y" "\x1B*r1A";
    EXPECT_EQ(std::string(page.begin(), page.begin() + static_cast<long>(opening.size())), opening);
    // Columns 2995 down to 2991 are empty; 2990 (639 x 4.68) is the frame's right side in rows 0 to 1958.
    const std::size_t row = 7 + 256;  // ESC * b 2 5 6 W and the bytes
    Bytes side(256, 0);
    // Rows 0 to 1958 are 1959 dots: 244 full bytes hold 1952, and the other 7 are the upper bits
    // of the next byte, 0xFE.
    std::fill_n(side.begin(), 244, 0xFF);
    side[244] = 0xFE;
    const auto raster_row = [&](std::size_t i) {
        return Bytes(page.begin() + static_cast<long>(opening.size() + i * row + 7),
                     page.begin() + static_cast<long>(opening.size() + (i + 1) * row));
    };
    EXPECT_EQ(raster_row(0), Bytes(256, 0));
    // Raster row 0 is column 2995, so row 5 is column 2990.
    EXPECT_EQ(raster_row(5), side);
    // Columns 2995 to 0 make 2996 raster rows; the five bytes after them end the raster and eject
    // the page.
    EXPECT_EQ(page.size(), opening.size() + 2996 * row + 5);
}

class EveryPrinterAndKind : public SmallMapPage,
                            public ::testing::WithParamInterface<std::pair<PrinterChoice, PrintKind>> {};

TEST_P(EveryPrinterAndKind, AWholePageHasTheDotsOfItsMapAndOfWhatGoesOverIt) {
    const auto [printer, kind] = GetParam();
    int drawn_in_band = 0;
    // The overlay is handed over for plain pages too, where it must not be called: the count
    // expected below is then 0, and otherwise one call for each band.
    const PrintOverlay overlay{kind, [&] {
                                   drawn_in_band += print_band_mode;
                                   draw_mark();
                               }};
    ASSERT_EQ(print_on_printer(printer, overlay), PrintJobEnd::printed);
    const PageGeometry g = page_geometry(Adapter::ega, printer, 1.0, 1.0);
    const Bytes expected = expected_bytes(printer, g, page_dots(g, kind != PrintKind::plain));
    const Bytes page = printed();
    ASSERT_EQ(page.size(), expected.size());
    // The sizes are compared first, and the bytes inside EXPECT_TRUE, so that a failure does not
    // print two pages of up to some 788,000 bytes.
    EXPECT_TRUE(page == expected);
    EXPECT_EQ(drawn_in_band, kind == PrintKind::plain ? 0 : band_count(g));
    EXPECT_FALSE(print_band_mode);
    // The band's memory must be given back when the job ends.
    EXPECT_TRUE(bit_buffer.empty());
}

std::vector<std::pair<PrinterChoice, PrintKind>> every_printer_and_kind() {
    std::vector<std::pair<PrinterChoice, PrintKind>> cases;
    for (const PrinterChoice printer : ALL_PRINTERS)
        for (const PrintKind kind : {PrintKind::plain, PrintKind::route, PrintKind::zip_streets})
            cases.push_back({printer, kind});
    return cases;
}

// The names are looked up by the enumerators' values, so a new printer or kind needs its entry
// here in the same place. GoogleTest wants each name unique and without spaces, as in
// "Laser75Route".
std::string printer_and_kind_name(const ::testing::TestParamInfo<std::pair<PrinterChoice, PrintKind>>& param) {
    const char* printers[] = {"", "DotMatrix80", "DotMatrix130", "Laser75", "Laser150", "Laser300"};
    const char* kinds[] = {"Plain", "Route", "Zip"};
    return std::string(printers[static_cast<int>(param.param.first)]) + kinds[static_cast<int>(param.param.second)];
}

INSTANTIATE_TEST_SUITE_P(Printers, EveryPrinterAndKind, ::testing::ValuesIn(every_printer_and_kind()),
                         printer_and_kind_name);

TEST_F(SmallMapPage, NarrowerBandsWhenMemoryIsShortGiveTheSamePage) {
    for (const PrinterChoice printer : {PrinterChoice::dot_matrix_80, PrinterChoice::laser_150}) {
        std::vector<Bytes> pages;
        for (const std::size_t limit : {SIZE_MAX, std::size_t{40000}, std::size_t{20000}}) {
            std::vector<std::size_t> asked;
            // The hook stands in for the machine's free memory and notes each request. It refers
            // to this pass's own list and limit, and is replaced on the next pass before another
            // job runs.
            band_memory_available = [&](std::size_t bytes) {
                asked.push_back(bytes);
                return bytes <= limit;
            };
            std::filesystem::remove("lpt1.prn");
            ASSERT_EQ(print_on_printer(printer, {PrintKind::route, draw_mark}), PrintJobEnd::printed);
            pages.push_back(printed());
            // The counts fit a band halved after each refusal. At one bit a dot, 512 columns of
            // 832 rows need 53248 bytes; half, 26624, is within 40000, and a quarter, 13312,
            // within 20000.
            EXPECT_EQ(asked.size(), limit == SIZE_MAX ? 1u : limit == 40000 ? 2u : 3u);
        }
        EXPECT_TRUE(pages[0] == pages[1]) << static_cast<int>(printer);
        EXPECT_TRUE(pages[0] == pages[2]) << static_cast<int>(printer);
    }

    // When even the narrowest band is refused, the job ends with a notice, which ENTER answers,
    // and lpt1.prn is not even created.
    band_memory_available = [](std::size_t) { return false; };
    std::filesystem::remove("lpt1.prn");
    view_.console.machine.press(BIOS_KEY_ENTER);
    EXPECT_EQ(print_on_printer(PrinterChoice::laser_75, {}), PrintJobEnd::memory_short);
    EXPECT_NE(view_.console.row(24).find("Not enough memory available."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("lpt1.prn"));
}

TEST_F(SmallMapPage, EscapeStopsAtOnceWithoutTheEndAndTheNextLaserPageOpensWithAReset) {
    view_.console.machine.press_escape_at_poll(50);
    EXPECT_EQ(print_on_printer(PrinterChoice::laser_75, {}), PrintJobEnd::stopped);
    const Bytes page = printed();
    const std::size_t opening = std::string_view("\x1B" "E" "\x1B*t75R" "\x1B*p0x0Y" "\x1B*r1A").size();
    ASSERT_GT(page.size(), opening);
    // Each raster row is 6 bytes of command and 64 of dots. No remainder means that the job
    // stopped between whole rows and that the five closing bytes were not sent.
    EXPECT_EQ((page.size() - opening) % (6 + 64), 0u);
    EXPECT_LT(page.size(), opening + 100 * (6 + 64));
    EXPECT_FALSE(print_band_mode);
    EXPECT_TRUE(bit_buffer.empty());

    ASSERT_EQ(print_on_printer(PrinterChoice::laser_75, {}), PrintJobEnd::printed);
    const Bytes both = printed();
    // The new job's bytes follow the stopped page in the same file. Its reset comes first, as the
    // printer may still be in the raster graphics of the unfinished page.
    EXPECT_EQ(both[page.size()], 0x1B);
    EXPECT_EQ(both[page.size() + 1], 'E');
}

TEST_F(SmallMapPage, APrinterThatFailsStopsTheJobAndSaysSo) {
    // The printer goes off during the first band, once the laser page has been opened.
    const auto printer_off = [] {
        // File permissions are checked when a file is opened, so this takes effect the next time
        // the job opens the printer's file.
        std::filesystem::permissions("lpt1.prn", std::filesystem::perms::owner_read);
    };
    view_.console.machine.press(BIOS_KEY_ENTER);
    // The overlay serves as a hook into the middle of the job: it runs while the first band is
    // drawn, after the opening went out and before any raster row. So the file holds just the
    // opening.
    EXPECT_EQ(print_on_printer(PrinterChoice::laser_150, {PrintKind::zip_streets, printer_off}),
              PrintJobEnd::printer_failed);
    EXPECT_NE(view_.console.row(24).find("Printer is not ON (or attached correctly)."), std::string::npos);
    const std::size_t opening = std::string_view("\x1B" "E" "\x1B*t150R" "\x1B*p0x0Y" "\x1B*r1A").size();
    EXPECT_EQ(printed().size(), opening);
    EXPECT_FALSE(print_band_mode);

    // Now the printer is off from the start. That is a different end, and the file keeps its
    // length.
    EXPECT_EQ(print_on_printer(PrinterChoice::dot_matrix_80, {}), PrintJobEnd::printer_not_ready);
    EXPECT_EQ(printed().size(), opening);
}

TEST_F(SmallMapPage, ThePrintedPageHasTheScreensStreetsWhereTheScreenHasThem) {
    view_.open_set(AreaNumber::B, "grid", {{5200, 5600, 9800, 9100, 0, 3}, {5600, 9100, 9600, 5300, 0, 1}});
    redraw_map();
    // The pixels are taken before printing, so nothing that the job shows on the screen can get
    // into the comparison.
    const ScreenImage screen = view_.console.machine.pixels();
    ASSERT_EQ(print_on_printer(PrinterChoice::laser_75, {}), PrintJobEnd::printed);
    const std::optional<PrintedPage> page = read_laser_page(printed());
    ASSERT_TRUE(page && page->ended);
    const PageGeometry g = page_geometry(Adapter::ega, PrinterChoice::laser_75, 1.0, 1.0);
    // This is the map column in the page's first raster row; map column c lies top_column - c rows
    // further down.
    const long top_column = first_band_x0(g, 512) + 511;
    // Every lit pixel of the map has a dot within two of its place on the turned page.
    int lit = 0, found = 0;
    // The loops leave out the frame at the map's edge, so that only what lies inside it is
    // counted.
    for (int y = 1; y < 335; ++y)
        for (int x = 1; x < 639; ++x) {
            if (screen.color_at(x, y) == 0) continue;
            ++lit;
            const long column = static_cast<long>(x * g.scale_x), row = static_cast<long>(y * g.scale_y);
            bool near = false;
            // Lines are drawn anew at the page's scale rather than enlarged from pixels, so a
            // slanting street can pass a dot or two from the scaled place of its pixel.
            for (long dc = -2; dc <= 2 && !near; ++dc)
                for (long dr = -2; dr <= 2 && !near; ++dr)
                    near = page->dot(static_cast<int>(row + dr), static_cast<int>(top_column - column + dc));
            found += near;
        }
    // A map with nothing lit would pass the next check with 0 found of 0.
    EXPECT_GT(lit, 500);
    EXPECT_EQ(found, lit);
    // The picture is for looking at by eye and is saved only when this variable names a folder.
    if (const char* folder = std::getenv("KARTOVA_PAGE_PICTURES")) {
        EXPECT_TRUE(save_printed_page_png(*page, std::filesystem::path(folder) / "small_map_laser_75.png"));
    }
}

}  // namespace
