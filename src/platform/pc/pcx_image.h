// Screen pictures as PCX files, the published format of version 5: a 128-byte header, then each line of the
// picture run-length coded, plane after plane. The EGA writes four one-bit planes, CGA and Hercules one; the
// header's sixteen-colour palette holds the colours that the screen showed, so any viewer shows the same picture.
//
// Each operation returns PCX_OK (0) on success and one of the negative codes below on failure. A file that
// cannot be shown is refused whole: video memory changes only when the whole picture was decoded.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pc/screen_image.h"

inline constexpr int PCX_OK = 0;
inline constexpr int PCX_NO_GRAPHICS_SCREEN = -1;   // the start-up mode shows no pixels
inline constexpr int PCX_BAD_RECTANGLE = -2;        // empty, reversed, or off the screen
inline constexpr int PCX_WRITE_FAILED = -3;
inline constexpr int PCX_READ_FAILED = -4;          // missing, unreadable
inline constexpr int PCX_DAMAGED_FILE = -5;         // not a PCX file we can read, or shorter than its header says
inline constexpr int PCX_WRONG_DISPLAY_TYPE = -6;   // its planes are not those of the adapter in use

using PcxPalette = std::array<Rgb, SCREEN_PALETTE_SIZE>;

// The rectangle x1, y1 - x2, y2 (inclusive) of the given page of the current mode; the palette is the one shown.
[[nodiscard]] int save_screen_rectangle_to_pcx(std::string_view dos_path, int x1, int y1, int x2, int y2, int page);
// The same picture as the bytes of the file, for a caller that puts it in place together with other files.
[[nodiscard]] int encode_screen_rectangle_as_pcx(int x1, int y1, int x2, int y2, int page,
                                                 std::vector<std::uint8_t>& file);

// Draws the picture with its top left corner at x, y on the given page; what falls off the screen is dropped.
[[nodiscard]] int show_pcx_file(std::string_view dos_path, int x, int y, int page);

// The header's sixteen colours.
[[nodiscard]] int read_pcx_palette(std::string_view dos_path, PcxPalette& palette);

struct PcxPictureSize {
    int width = 0;  // pixels
    int height = 0;
    friend bool operator==(PcxPictureSize, PcxPictureSize) = default;
};
// The size that the header gives the picture.
[[nodiscard]] int read_pcx_picture_size(std::string_view dos_path, PcxPictureSize& size);
