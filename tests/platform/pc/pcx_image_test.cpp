// PCX pictures of the screen: what we write, the other programs that read PCX files (Netpbm's pcxtoppm and
// ImageMagick's convert) read as the picture shown, in the colours shown; our reader puts it back; and a damaged
// file is refused with nothing drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/pcx_image.h"
#include "support/pcx_readers.h"

namespace {

// The sixteen colours of the EGA as its palette registers stand after the mode is set, written out by hand.
constexpr Rgb STANDARD_EGA_COLORS[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{0xFF, 0xFF, 0xFF};
// The program sets palette register 0 to its background colour; the picture must carry the blue shown.
constexpr std::uint8_t BLUE_BACKGROUND = 1;

// The test picture: blank lines and long bars (long runs), then a scatter (single bytes, many of them C0h and
// above, which must be coded as runs of one).
int pattern_color(int x, int y, int color_count) {
    if (y % 10 == 0) return 0;
    if (y < 60) return (x / 37 + y / 10) % color_count;
    return ((x * 7 + y * 3) / 5 + (x ^ y)) % color_count;
}

void draw_pattern(int width, int height, int color_count) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            graphics_set_color(pattern_color(x, y, color_count));
            graphics_set_pixel(x, y);
        }
    }
}

Rgb shown_color(VideoMode mode, int color) {
    if (mode != VideoMode::ega) return color ? WHITE : BLACK;
    return color == 0 ? STANDARD_EGA_COLORS[BLUE_BACKGROUND] : STANDARD_EGA_COLORS[color];
}

struct Rectangle {
    int x1, y1, x2, y2;
};

class PcxImage : public MachineInMode {
protected:
    void SetUp() override {
        MachineInMode::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kartova-pcx-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        const ScreenGeometry geometry = screen_geometry();
        width_ = geometry.width;
        height_ = geometry.height;
        colors_ = geometry.largest_color + 1;
        if (GetParam() == VideoMode::ega) {
            reset_attribute_flip_flop();
            write_attribute_controller(0);
            write_attribute_controller(BLUE_BACKGROUND);
            write_attribute_controller(ATTRIBUTE_INDEX_DISPLAY_ON);
        }
        draw_pattern(width_, height_, colors_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // Every pixel of the picture that a converter made against the colours shown in the rectangle.
    void expect_converted_as_shown(const PcxConverter& converter, const std::string& pcx, Rectangle shown) {
        const std::optional<Ppm> converted = convert_pcx(converter, pcx);
        ASSERT_TRUE(converted) << converter.program;
        const Ppm& ppm = *converted;
        ASSERT_EQ(ppm.width, shown.x2 - shown.x1 + 1) << converter.program;
        ASSERT_EQ(ppm.height, shown.y2 - shown.y1 + 1) << converter.program;
        int wrong = 0;
        for (int y = 0; y < ppm.height; ++y)
            for (int x = 0; x < ppm.width; ++x)
                if (!(ppm.pixels[static_cast<std::size_t>(y * ppm.width + x)] ==
                      shown_color(GetParam(), pattern_color(shown.x1 + x, shown.y1 + y, colors_))))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << converter.program << " on " << pcx;
    }

    // The count of pixels of the screen that differ from the pattern drawn at the offset (blank elsewhere).
    int pixels_unlike_pattern(Rectangle source, int left, int top) const {
        const ScreenImage screen = machine_.pixels();
        int wrong = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const int sx = x - left + source.x1;
                const int sy = y - top + source.y1;
                const bool inside = sx >= source.x1 && sx <= source.x2 && sy >= source.y1 && sy <= source.y2;
                if (screen.color_at(x, y) != (inside ? pattern_color(sx, sy, colors_) : 0)) ++wrong;
            }
        }
        return wrong;
    }

    std::filesystem::path folder_;
    int width_ = 0;
    int height_ = 0;
    int colors_ = 0;
};
ON_ALL_THREE_ADAPTERS(PcxImage);

TEST_P(PcxImage, OtherProgramsReadTheScreenAndARectangleAsShown) {
    const Rectangle whole{0, 0, width_ - 1, height_ - 1};
    const Rectangle odd{13, 7, 300, 41};  // starts and ends inside a byte
    ASSERT_EQ(save_screen_rectangle_to_pcx(file("whole.pcx"), whole.x1, whole.y1, whole.x2, whole.y2, 0), PCX_OK);
    ASSERT_EQ(save_screen_rectangle_to_pcx(file("part.pcx"), odd.x1, odd.y1, odd.x2, odd.y2, 0), PCX_OK);

    std::ifstream in(file("whole.pcx"), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 128u);
    const bool ega = GetParam() == VideoMode::ega;
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 5);  // version 5
    EXPECT_EQ(bytes[2], 1);  // run-length coded
    EXPECT_EQ(bytes[3], 1);  // one bit a pixel
    EXPECT_EQ(bytes[65], ega ? 4 : 1);
    EXPECT_EQ(bytes[66] | bytes[67] << 8, GetParam() == VideoMode::hercules ? 90 : 80);

    for (const PcxConverter& converter : PCX_CONVERTERS) {
        if (!program_exists(converter.program)) {
            std::printf("%s is not installed: not checked\n", converter.program);
            continue;
        }
        expect_converted_as_shown(converter, file("whole.pcx"), whole);
        expect_converted_as_shown(converter, file("part.pcx"), odd);
    }
    // For a person to look at: build/screenshots/pcx-<adapter>.png.
    if (program_exists("convert")) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        const std::string png = std::string(SCREENSHOT_DIR) + "/pcx-" + mode_name(GetParam()) + ".png";
        (void)std::system(("convert 'pcx:" + file("whole.pcx") + "' '" + png + "' 2>/dev/null").c_str());
    }
}

TEST_P(PcxImage, OurReaderPutsThePictureBackWithItsPaletteWhereAsked) {
    const Rectangle whole{0, 0, width_ - 1, height_ - 1};
    const Rectangle odd{13, 7, 300, 41};
    ASSERT_EQ(save_screen_rectangle_to_pcx(file("whole.pcx"), whole.x1, whole.y1, whole.x2, whole.y2, 0), PCX_OK);
    ASSERT_EQ(save_screen_rectangle_to_pcx(file("part.pcx"), odd.x1, odd.y1, odd.x2, odd.y2, 0), PCX_OK);

    graphics_clear_screen();
    ASSERT_EQ(show_pcx_file(file("whole.pcx"), 0, 0, 0), PCX_OK);
    EXPECT_EQ(pixels_unlike_pattern(whole, 0, 0), 0);

    graphics_clear_screen();
    ASSERT_EQ(show_pcx_file(file("part.pcx"), 5, 3, 0), PCX_OK);
    EXPECT_EQ(pixels_unlike_pattern(odd, 5, 3), 0);

    // Partly off the screen: the rest is dropped.
    graphics_clear_screen();
    ASSERT_EQ(show_pcx_file(file("whole.pcx"), width_ - 10, height_ - 4, 0), PCX_OK);
    EXPECT_EQ(pixels_unlike_pattern(whole, width_ - 10, height_ - 4), 0);

    PcxPictureSize size;
    ASSERT_EQ(read_pcx_picture_size(file("part.pcx"), size), PCX_OK);
    EXPECT_EQ(size, (PcxPictureSize{288, 35}));

    PcxPalette palette{};
    ASSERT_EQ(read_pcx_palette(file("part.pcx"), palette), PCX_OK);
    if (GetParam() == VideoMode::ega) {
        for (int color = 0; color < colors_; ++color) EXPECT_EQ(palette[static_cast<std::size_t>(color)], shown_color(GetParam(), color));
    } else {
        // A set bit is an unlit pixel in a one-plane file (see pcx_image.cpp: the one coding both viewers agree on).
        EXPECT_EQ(palette[0], WHITE);
        EXPECT_EQ(palette[1], BLACK);
    }
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_P(PcxImage, ADamagedFileIsRefusedAndDrawsNothing) {
    ASSERT_EQ(save_screen_rectangle_to_pcx(file("good.pcx"), 0, 0, 63, 15, 0), PCX_OK);
    std::ifstream in(file("good.pcx"), std::ios::binary);
    const std::vector<std::uint8_t> good{std::istreambuf_iterator<char>(in), {}};
    const bool ega = GetParam() == VideoMode::ega;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int result;
    };
    auto changed = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(size)); };
    std::vector<std::uint8_t> run_at_end = cut(128);
    run_at_end.push_back(0xC5);  // a run whose value is missing
    std::vector<std::uint8_t> huge = changed(10, 0xFF);
    huge[11] = 0xFF;  // 65536 lines that the data do not hold
    std::vector<std::uint8_t> vast = huge;
    for (const std::size_t at : {8u, 9u, 66u, 67u}) vast[at] = 0xFF;  // lines of 65535 bytes: gigabytes promised
    const Case cases[] = {
        {"empty", {}, PCX_DAMAGED_FILE},
        {"header cut short", cut(100), PCX_DAMAGED_FILE},
        {"header alone", cut(128), PCX_DAMAGED_FILE},
        {"data cut short", cut(good.size() - 3), PCX_DAMAGED_FILE},
        {"run without its value", run_at_end, PCX_DAMAGED_FILE},
        {"not a PCX file", changed(0, 0x89), PCX_DAMAGED_FILE},
        {"not run-length coded", changed(2, 0), PCX_DAMAGED_FILE},
        {"eight bits a pixel", changed(3, 8), PCX_DAMAGED_FILE},
        {"right edge before left", changed(4, 100), PCX_DAMAGED_FILE},
        {"lines shorter than the width", changed(66, 2), PCX_DAMAGED_FILE},
        {"no planes", changed(65, 0), PCX_WRONG_DISPLAY_TYPE},
        {"more lines than data", huge, PCX_DAMAGED_FILE},
        {"more than any memory holds", vast, PCX_DAMAGED_FILE},
        {"planes of the other adapter", changed(65, ega ? 1 : 4), PCX_WRONG_DISPLAY_TYPE},
    };
    const ScreenImage before = machine_.pixels();
    for (const Case& damaged : cases) {
        write_file(file("bad.pcx"), damaged.bytes);
        EXPECT_EQ(show_pcx_file(file("bad.pcx"), 0, 0, 0), damaged.result) << damaged.what;
        EXPECT_EQ(machine_.pixels().colors, before.colors) << damaged.what;
    }
    PcxPalette palette{};
    EXPECT_EQ(show_pcx_file(file("missing.pcx"), 0, 0, 0), PCX_READ_FAILED);
    EXPECT_EQ(read_pcx_palette(file("missing.pcx"), palette), PCX_READ_FAILED);
    PcxPictureSize size;
    EXPECT_EQ(read_pcx_picture_size(file("missing.pcx"), size), PCX_READ_FAILED);
    write_file(file("bad.pcx"), cut(60));
    EXPECT_EQ(read_pcx_palette(file("bad.pcx"), palette), PCX_DAMAGED_FILE);
    EXPECT_EQ(read_pcx_picture_size(file("bad.pcx"), size), PCX_DAMAGED_FILE);
}

TEST_P(PcxImage, ARectangleOffTheScreenOrAFileThatCannotBeWrittenFails) {
    const Rectangle bad[] = {{-1, 0, 10, 10}, {0, 0, width_, 10}, {0, 0, 10, height_}, {20, 0, 10, 10}, {0, 20, 10, 10}};
    for (const Rectangle& r : bad) EXPECT_EQ(save_screen_rectangle_to_pcx(file("r.pcx"), r.x1, r.y1, r.x2, r.y2, 0), PCX_BAD_RECTANGLE);
    EXPECT_EQ(save_screen_rectangle_to_pcx(file("r.pcx"), 0, 0, 10, 10, 2), PCX_BAD_RECTANGLE);
    EXPECT_FALSE(std::filesystem::exists(file("r.pcx")));
    EXPECT_EQ(save_screen_rectangle_to_pcx(file("no-such-folder/r.pcx"), 0, 0, 10, 10, 0), PCX_WRITE_FAILED);
}

}  // namespace
