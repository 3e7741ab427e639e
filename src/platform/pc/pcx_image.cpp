/*
 * Turns a rectangle of video memory into a run-length coded PCX file, and draws such a file back
 * onto a page. Saving checks mode, page and rectangle, writes the header, then gathers and encodes
 * one plane of one line at a time; the finished bytes reach the disk only after that. Showing runs
 * the other way: the header is checked, the picture is decoded into memory, and only a complete
 * result is drawn. Both directions reach video memory through one byte lookup that depends on the
 * current video mode, so the mode must stay the same during a call.
 */
#include "platform/pc/pcx_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/replacement.h"
#include "platform/pc/ega.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/memory.h"
#include "platform/pc/video.h"
#include "platform/pc/video_layout.h"

namespace {

constexpr std::size_t HEADER_SIZE = 128;
constexpr std::uint8_t MANUFACTURER = 0x0A;
constexpr std::uint8_t VERSION_5 = 5;
constexpr std::uint8_t RUN_LENGTH_ENCODING = 1;
constexpr std::uint8_t ONE_BIT_PER_PIXEL = 1;
constexpr std::uint8_t COLOR_PALETTE_INFO = 1;
constexpr std::uint16_t DOTS_PER_INCH = 72;

// Offsets in the header.
constexpr std::size_t AT_MANUFACTURER = 0;
constexpr std::size_t AT_VERSION = 1;
constexpr std::size_t AT_ENCODING = 2;
constexpr std::size_t AT_BITS_PER_PIXEL = 3;
constexpr std::size_t AT_X_MIN = 4;
constexpr std::size_t AT_Y_MIN = 6;
constexpr std::size_t AT_X_MAX = 8;
constexpr std::size_t AT_Y_MAX = 10;
constexpr std::size_t AT_H_DPI = 12;
constexpr std::size_t AT_V_DPI = 14;
constexpr std::size_t AT_PALETTE = 16;
constexpr std::size_t AT_PLANE_COUNT = 65;
constexpr std::size_t AT_BYTES_PER_LINE = 66;
constexpr std::size_t AT_PALETTE_INFO = 68;
constexpr std::size_t AT_SCREEN_WIDTH = 70;
constexpr std::size_t AT_SCREEN_HEIGHT = 72;

// A byte whose top two bits are set starts a run: its low six bits count the copies of the byte after it.
constexpr std::uint8_t RUN_MARK = 0xC0;
constexpr std::uint8_t RUN_COUNT_BITS = 0x3F;
constexpr int LONGEST_RUN = RUN_COUNT_BITS;

constexpr Rgb LIT_MONOCHROME{0xFF, 0xFF, 0xFF};
// A one-plane file holds a set bit for an unlit pixel, with white as colour 0 and black as colour 1: ImageMagick
// ignores the palette of a one-bit file and shows a set bit black, while Netpbm follows the palette, so only this
// coding looks the same in both. Our reader follows the palette: the lighter colour is lit.
constexpr bool UNLIT_BIT_IN_FILE = true;

// A plane_count of 0 means that the mode has no pixels, and callers test for it before they do
// anything else.
struct PlaneLayout {
    int plane_count = 0;
    int page_count = 0;
};

PlaneLayout plane_layout_of(VideoMode mode) {
    switch (mode) {
    case VideoMode::ega: return {EGA_PLANE_COUNT, 2};
    case VideoMode::hercules: return {1, 2};
    case VideoMode::cga: return {1, 1};
    case VideoMode::start_up: return {};
    }
    return {};
}

// The byte of video memory that holds pixel x, y of the page, in the given plane (0 unless EGA).
std::uint8_t& video_byte(int plane, int page, int x, int y) {
    // The offset functions receive x in pixels, and the caller picks the bit inside the byte with
    // pixel_bit(x). Nothing is range-checked here: plane, page, x and y must already be valid for
    // the mode.
    switch (video_mode()) {
    case VideoMode::ega: return ega_planes()[static_cast<std::size_t>(plane)][ega_byte_offset(page, x, y)];
    case VideoMode::cga: return monochrome_and_cga_memory()[cga_byte_offset(x, y)];
    default: return monochrome_and_cga_memory()[hercules_byte_offset(page, x, y)];
    }
}

// Entries that are not assigned stay black. A one-plane mode therefore gets white in entry 0 and
// black in entry 1, while an EGA whose display is off gives sixteen black entries, although the
// pixels are still saved.
PcxPalette shown_palette() {
    PcxPalette palette{};
    if (video_mode() != VideoMode::ega) {
        palette[UNLIT_BIT_IN_FILE ? 0 : 1] = LIT_MONOCHROME;
    } else if (ega_display_on()) {
        for (int color = 0; color < SCREEN_PALETTE_SIZE; ++color)
            palette[static_cast<std::size_t>(color)] = ega_color_rgb(ega_palette_register(color));
    }
    return palette;
}

// Low byte first, whatever the host's byte order: 640 (0280h) is stored as 80h, 02h. Only the low
// 16 bits are kept.
void put_word(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The caller must have made sure that at + 1 lies inside the bytes; for the header offsets
// check_header does this.
int word_at(std::span<const std::uint8_t> bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

// The line is padded to an even count of bytes, as the format asks.
int bytes_per_line_for(int width) {
    // A width of 17 needs 3 bytes and is padded to 4; a width of 16 needs 2 and stays at 2.
    const int bytes = (width + 7) / 8;
    return bytes + (bytes & 1);
}

// The corners are stored as given, not moved to 0, 0, and both are inclusive, hence the + 1 for
// the width. Sixteen colours of three bytes fill offsets 16 to 63, just below the plane count at
// 65.
std::vector<std::uint8_t> header_for(int x1, int y1, int x2, int y2, int plane_count) {
    std::vector<std::uint8_t> header(HEADER_SIZE, 0);
    header[AT_MANUFACTURER] = MANUFACTURER;
    header[AT_VERSION] = VERSION_5;
    header[AT_ENCODING] = RUN_LENGTH_ENCODING;
    header[AT_BITS_PER_PIXEL] = ONE_BIT_PER_PIXEL;
    put_word(header, AT_X_MIN, x1);
    put_word(header, AT_Y_MIN, y1);
    put_word(header, AT_X_MAX, x2);
    put_word(header, AT_Y_MAX, y2);
    put_word(header, AT_H_DPI, DOTS_PER_INCH);
    put_word(header, AT_V_DPI, DOTS_PER_INCH);
    const PcxPalette palette = shown_palette();
    for (std::size_t color = 0; color < palette.size(); ++color) {
        header[AT_PALETTE + 3 * color] = palette[color].red;
        header[AT_PALETTE + 3 * color + 1] = palette[color].green;
        header[AT_PALETTE + 3 * color + 2] = palette[color].blue;
    }
    header[AT_PLANE_COUNT] = static_cast<std::uint8_t>(plane_count);
    put_word(header, AT_BYTES_PER_LINE, bytes_per_line_for(x2 - x1 + 1));
    header[AT_PALETTE_INFO] = COLOR_PALETTE_INFO;
    const ScreenGeometry geometry = screen_geometry();
    put_word(header, AT_SCREEN_WIDTH, geometry.width);
    put_word(header, AT_SCREEN_HEIGHT, geometry.height);
    return header;
}

// One plane of one line of the rectangle, its pixels shifted to start at bit 7 of the first byte.
void gather_plane_line(std::vector<std::uint8_t>& line, int plane, int page, int x1, int x2, int y) {
    // The same buffer serves each plane and line, and the loop below only sets bits, so bits of
    // the previous line would show through without this.
    std::fill(line.begin(), line.end(), std::uint8_t{0});
    for (int x = x1; x <= x2; ++x) {
        // The source bit depends on x, the target bit on the distance from x1. With x1 = 5, pixel
        // 13 is the ninth of the line and lands in the first bit of byte 1.
        if (video_byte(plane, page, x, y) & pixel_bit(x)) line[static_cast<std::size_t>((x - x1) >> 3)] |= pixel_bit(x - x1);
    }
    // The whole buffer is inverted, padding included, so the bits beyond the rectangle are set too
    // and count as unlit.
    if (video_mode() != VideoMode::ega && UNLIT_BIT_IN_FILE)
        for (std::uint8_t& byte : line) byte = static_cast<std::uint8_t>(~byte);
}

// Runs never cross the end of a plane's line, so that every reader can decode line by line.
void encode_line(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> line) {
    std::size_t at = 0;
    while (at < line.size()) {
        const std::uint8_t value = line[at];
        int run = 1;
        while (at + static_cast<std::size_t>(run) < line.size() && line[at + static_cast<std::size_t>(run)] == value &&
               run < LONGEST_RUN)
            ++run;
        // A single byte can stand for itself only while its top two bits are not both set;
        // otherwise a reader would take it for a run mark. A lone C5h is written as C1h C5h, a
        // lone 41h as 41h. A hundred equal bytes become FFh and the value, then E5h and the value
        // (63 + 37).
        if (run > 1 || (value & RUN_MARK) == RUN_MARK) out.push_back(static_cast<std::uint8_t>(RUN_MARK | run));
        out.push_back(value);
        at += static_cast<std::size_t>(run);
    }
}

// Once decoded, lines holds exactly height x plane_count x bytes_per_line bytes, and draw_picture
// indexes it without further checks.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int plane_count = 0;
    int bytes_per_line = 0;
    std::vector<std::uint8_t> lines;  // line after line, each plane_count x bytes_per_line bytes
    std::uint8_t invert = 0;          // FFh when a one-plane file lights its clear bits
};

// The plain sum of the three components, 0 to 765, is enough because it is only compared with
// another such sum.
int brightness(std::span<const std::uint8_t> bytes, std::size_t color) {
    const std::size_t at = AT_PALETTE + 3 * color;
    return bytes[at] + bytes[at + 1] + bytes[at + 2];
}

// The size test comes first because the header fields are read by fixed offset, here and in the
// callers. The version byte is not looked at.
[[nodiscard]] int check_header(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HEADER_SIZE) return PCX_DAMAGED_FILE;
    if (bytes[AT_MANUFACTURER] != MANUFACTURER || bytes[AT_ENCODING] != RUN_LENGTH_ENCODING ||
        bytes[AT_BITS_PER_PIXEL] != ONE_BIT_PER_PIXEL)
        return PCX_DAMAGED_FILE;
    return PCX_OK;
}

// Decodes the whole picture; nothing when the file is damaged or short.
std::optional<DecodedPicture> decode_picture(std::span<const std::uint8_t> bytes) {
    if (check_header(bytes) != PCX_OK) return std::nullopt;
    DecodedPicture picture;
    // The bounds are inclusive: 10 to 25 gives 16 pixels. Reversed bounds give zero or less and
    // are refused below.
    picture.width = word_at(bytes, AT_X_MAX) - word_at(bytes, AT_X_MIN) + 1;
    picture.height = word_at(bytes, AT_Y_MAX) - word_at(bytes, AT_Y_MIN) + 1;
    picture.plane_count = bytes[AT_PLANE_COUNT];
    picture.bytes_per_line = word_at(bytes, AT_BYTES_PER_LINE);
    // Longer lines than the width needs are accepted, as padding, but shorter ones would make
    // draw_picture read a pixel from the next plane or past the end.
    if (picture.width <= 0 || picture.height <= 0 || picture.plane_count < 1 || picture.plane_count > EGA_PLANE_COUNT ||
        picture.bytes_per_line < (picture.width + 7) / 8)
        return std::nullopt;
    // With equal brightness a set bit counts as lit. Files written here have white in entry 0 and
    // black in entry 1, so they get FFh.
    if (picture.plane_count == 1 && brightness(bytes, 0) > brightness(bytes, 1)) picture.invert = 0xFF;
    // For 640 x 350 pixels in four planes of 80 bytes this is 112000, so the test below asks for
    // at least 1778 bytes after the header.
    const std::size_t total = static_cast<std::size_t>(picture.height) *
                              static_cast<std::size_t>(picture.plane_count * picture.bytes_per_line);
    // No byte of the file gives more than one run: a header that promises more is damaged, and is refused
    // before anything is allocated for it.
    if (total > (bytes.size() - HEADER_SIZE) * RUN_COUNT_BITS) return std::nullopt;
    picture.lines.reserve(total);
    std::size_t at = HEADER_SIZE;
    // A run may carry over into the next line: some writers do that, and the count stays bounded by the total.
    while (picture.lines.size() < total) {
        if (at >= bytes.size()) return std::nullopt;
        std::uint8_t value = bytes[at++];
        std::size_t count = 1;
        if ((value & RUN_MARK) == RUN_MARK) {
            if (at >= bytes.size()) return std::nullopt;
            // A count of 0 is possible (C0h): it adds nothing, but the value byte after it is
            // still consumed, so the loop moves on through the file.
            count = value & RUN_COUNT_BITS;
            value = bytes[at++];
        }
        // Cuts a last run that reaches past the picture, so that lines ends at exactly total
        // bytes. Whatever follows in the file is ignored.
        count = std::min(count, total - picture.lines.size());
        picture.lines.insert(picture.lines.end(), count, value);
    }
    return picture;
}

// The picture must have the plane count of the current mode and the page must exist; show_pcx_file
// checks both. Only the position is clipped here, pixel by pixel, so left and top may be negative.
void draw_picture(const DecodedPicture& picture, int left, int top, int page) {
    const ScreenGeometry geometry = screen_geometry();
    const std::size_t line_bytes = static_cast<std::size_t>(picture.plane_count * picture.bytes_per_line);
    for (int row = 0; row < picture.height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= geometry.height) continue;
        for (int column = 0; column < picture.width; ++column) {
            const int x = left + column;
            if (x < 0 || x >= geometry.width) continue;
            for (int plane = 0; plane < picture.plane_count; ++plane) {
                const std::size_t at = static_cast<std::size_t>(row) * line_bytes +
                                       static_cast<std::size_t>(plane * picture.bytes_per_line + (column >> 3));
                // One bit is changed in place, so the neighbouring pixels in the same byte survive
                // at the picture's edges. The source bit follows the column and the target bit
                // follows x, which lets a picture start at any pixel, not just on a byte boundary.
                std::uint8_t& target = video_byte(plane, page, x, y);
                if ((picture.lines[at] ^ picture.invert) & pixel_bit(column))
                    target = static_cast<std::uint8_t>(target | pixel_bit(x));
                else
                    target = static_cast<std::uint8_t>(target & ~pixel_bit(x));
            }
        }
    }
    mark_screen_changed();
}

// The start-up mode has a page count of 0, so no page exists in it.
bool page_exists(int page) { return page >= 0 && page < plane_layout_of(video_mode()).page_count; }

}  // namespace

int encode_screen_rectangle_as_pcx(int x1, int y1, int x2, int y2, int page, std::vector<std::uint8_t>& file) {
    const PlaneLayout layout = plane_layout_of(video_mode());
    if (layout.plane_count == 0) return PCX_NO_GRAPHICS_SCREEN;
    const ScreenGeometry geometry = screen_geometry();
    // After this test each pixel of the rectangle is on the screen, which video_byte relies on. A
    // rectangle of a single pixel is allowed.
    if (!page_exists(page) || x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 >= geometry.width || y2 >= geometry.height)
        return PCX_BAD_RECTANGLE;
    // Replaces whatever the caller's vector held; the failures above leave it untouched. The coded
    // lines are then appended, so the header has to come first.
    file = header_for(x1, y1, x2, y2, layout.plane_count);
    // Sized by the same function as the header's line length, so the two cannot disagree.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(bytes_per_line_for(x2 - x1 + 1)));
    for (int y = y1; y <= y2; ++y) {
        for (int plane = 0; plane < layout.plane_count; ++plane) {
            gather_plane_line(line, plane, page, x1, x2, y);
            encode_line(file, line);
        }
    }
    return PCX_OK;
}

int save_screen_rectangle_to_pcx(std::string_view dos_path, int x1, int y1, int x2, int y2, int page) {
    std::vector<std::uint8_t> file;
    if (const int encoded = encode_screen_rectangle_as_pcx(x1, y1, x2, y2, page, file); encoded != PCX_OK) return encoded;
    FileReplacement replacement;
    // The commit is tried only when staging succeeded.
    if (!replacement.stage(dos_path, file) || !replacement.commit()) return PCX_WRITE_FAILED;
    return PCX_OK;
}

int show_pcx_file(std::string_view dos_path, int x, int y, int page) {
    const PlaneLayout layout = plane_layout_of(video_mode());
    if (layout.plane_count == 0) return PCX_NO_GRAPHICS_SCREEN;
    if (!page_exists(page)) return PCX_BAD_RECTANGLE;
    const FileContents contents = read_whole_file(dos_path);
    if (contents.status != ReadStatus::Ok) return PCX_READ_FAILED;
    if (check_header(contents.bytes) != PCX_OK) return PCX_DAMAGED_FILE;
    // Tested before decoding, so a picture for another adapter gets its own error code, and
    // draw_picture never addresses a plane that the mode lacks.
    if (contents.bytes[AT_PLANE_COUNT] != layout.plane_count) return PCX_WRONG_DISPLAY_TYPE;
    const std::optional<DecodedPicture> picture = decode_picture(contents.bytes);
    if (!picture) return PCX_DAMAGED_FILE;
    draw_picture(*picture, x, y, page);
    return PCX_OK;
}

// Needs neither a graphics mode nor sound picture data: only the header is checked. The palette is
// left alone on failure.
int read_pcx_palette(std::string_view dos_path, PcxPalette& palette) {
    const FileContents contents = read_whole_file(dos_path);
    if (contents.status != ReadStatus::Ok) return PCX_READ_FAILED;
    if (check_header(contents.bytes) != PCX_OK) return PCX_DAMAGED_FILE;
    for (std::size_t color = 0; color < palette.size(); ++color)
        palette[color] = {contents.bytes[AT_PALETTE + 3 * color], contents.bytes[AT_PALETTE + 3 * color + 1],
                          contents.bytes[AT_PALETTE + 3 * color + 2]};
    return PCX_OK;
}

// Success vouches for the header's first fields only; the picture data may still turn out too
// short when the file is shown.
int read_pcx_picture_size(std::string_view dos_path, PcxPictureSize& size) {
    const FileContents contents = read_whole_file(dos_path);
    if (contents.status != ReadStatus::Ok) return PCX_READ_FAILED;
    if (check_header(contents.bytes) != PCX_OK) return PCX_DAMAGED_FILE;
    size = {word_at(contents.bytes, AT_X_MAX) - word_at(contents.bytes, AT_X_MIN) + 1,
            word_at(contents.bytes, AT_Y_MAX) - word_at(contents.bytes, AT_Y_MIN) + 1};
    return PCX_OK;
}
