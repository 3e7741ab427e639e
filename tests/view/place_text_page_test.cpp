// A place's text on the text page, with a picture between its lines shown in the picture's own colours, on each
// adapter; afterwards the colours of the map are back, as they were and not the mode's defaults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mapdata/place_file.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/ega_palette.h"
#include "view/place_text_page.h"
#include "view/view_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr int PICTURE_WIDTH = 32;
constexpr int PICTURE_HEIGHT = 16;
constexpr int PICTURE_COLOR = 4;

// A six-bit EGA colour as a PCX palette entry: two thirds of a channel (AAh) from bits 0 to 2, one third (55h)
// from bits 3 to 5.
Rgb rgb_of_ega_color(int color) {
    const auto channel = [&](int two_thirds_bit, int one_third_bit) {
        return static_cast<std::uint8_t>(((color >> two_thirds_bit) & 1) * 0xAA + ((color >> one_third_bit) & 1) * 0x55);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

// The picture's own colours on EGA: colour n shows as EGA colour 63 - n.
std::array<int, 16> picture_palette() {
    std::array<int, 16> colors{};
    for (int n = 0; n < 16; ++n) colors[static_cast<std::size_t>(n)] = 63 - n;
    return colors;
}

// A PCX file written byte by byte: a picture of one colour, four planes on EGA, one on the others (black unlit,
// white lit).
std::vector<std::uint8_t> one_color_pcx(bool ega) {
    std::vector<std::uint8_t> file(128, 0);
    const auto word = [&](std::size_t at, int value) {
        file[at] = static_cast<std::uint8_t>(value & 0xFF);
        file[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    file[0] = 10;  // manufacturer
    file[1] = 5;   // version
    file[2] = 1;   // run-length coded
    file[3] = 1;   // bits per pixel
    word(8, PICTURE_WIDTH - 1);
    word(10, PICTURE_HEIGHT - 1);
    for (int n = 0; n < 16; ++n) {
        const Rgb rgb = ega ? rgb_of_ega_color(picture_palette()[static_cast<std::size_t>(n)])
                            : (n == 1 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
        file[16 + 3 * static_cast<std::size_t>(n)] = rgb.red;
        file[17 + 3 * static_cast<std::size_t>(n)] = rgb.green;
        file[18 + 3 * static_cast<std::size_t>(n)] = rgb.blue;
    }
    const int planes = ega ? 4 : 1;
    const int color = ega ? PICTURE_COLOR : 1;
    file[65] = static_cast<std::uint8_t>(planes);
    word(66, PICTURE_WIDTH / 8);
    word(68, 1);
    for (int line = 0; line < PICTURE_HEIGHT; ++line) {
        for (int plane = 0; plane < planes; ++plane) {
            file.push_back(0xC0 | (PICTURE_WIDTH / 8));  // one run of the line's four bytes
            file.push_back((color >> plane) & 1 ? 0xFF : 0x00);
        }
    }
    return file;
}

std::array<int, 16> palette_now() {
    std::array<int, 16> registers{};
    for (int n = 0; n < 16; ++n) registers[static_cast<std::size_t>(n)] = ega_palette_register(n);
    return registers;
}

const std::string LONG_LINE = std::string(78, 'a') + "b" + std::string(21, 'c');

class PlaceTextPage : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override {
        view.console.folder.write_text("city.pl", "*---\r\n    1     1 HOTEL Grand\r\n"
                                                  "Room 12\r\n" +
                                                      LONG_LINE + "\r\n"
                                                      "@LL 37.1 -122.2\r\n"
                                                      "@picture lobby.pcx\r\n"
                                                      "After the picture\r\n"
                                                      "@PICTURE missing.pcx\r\n"
                                                      "never shown\r\n"
                                                      "*---\r\n    2     2 PARK Other\r\n"
                                                      "the next place's text\r\n");
        view.console.folder.write("lobby.pcx", one_color_pcx(GetParam() == VideoMode::ega));
        ASSERT_TRUE(load_place_file("city.pl"));
    }
    void TearDown() override { forget_place_file(); }

    ViewMachine view{GetParam()};
    ScriptedMachine& machine = view.console.machine;
};

TEST_P(PlaceTextPage, ShowsTheLinesAndThePictureInItsColoursThenTheColoursOfBefore) {
    const bool ega = GetParam() == VideoMode::ega;
    set_palette_register(0, 0x01);  // the map's background, as the settings may have it
    const std::array<int, 16> before = palette_now();
    machine.run_program([] { show_place_text_and_restore(0); });

    EXPECT_EQ(view.console.trimmed_row(0), "--- Grand ---");
    EXPECT_EQ(view.console.trimmed_row(1), "Room 12");
    // The long line comes in pieces of 79, each written in pieces of 78.
    EXPECT_EQ(view.console.trimmed_row(2), std::string(78, 'a'));
    EXPECT_EQ(view.console.trimmed_row(3), "b");
    EXPECT_EQ(view.console.trimmed_row(4), std::string(21, 'c'));
    EXPECT_EQ(view.console.trimmed_row(5), "");
    EXPECT_EQ(view.console.trimmed_row(24), CONTINUE_PROMPT);

    machine.press(bios_key_for_character(' '));
    const int lit = ega ? PICTURE_COLOR : 1;
    EXPECT_EQ(machine.pixel(0, 0), lit);
    EXPECT_EQ(machine.pixel(PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1), lit);
    EXPECT_EQ(machine.pixel(PICTURE_WIDTH, 0), 0);
    if (ega) {
        std::array<int, 16> expected = picture_palette();
        EXPECT_EQ(palette_now(), expected);
    }

    machine.press(bios_key_for_character(' '));
    EXPECT_EQ(view.console.trimmed_row(0), "");
    EXPECT_EQ(view.console.trimmed_row(1), "After the picture");
    EXPECT_THAT(view.console.trimmed_row(24), HasSubstr("strike any key to continue ..."));
    EXPECT_EQ(palette_now(), before);  // the colours are back while the text goes on

    machine.press(bios_key_for_character(' '));
    EXPECT_THAT(view.console.trimmed_row(24), HasSubstr("File not found."));
    machine.press(bios_key_for_character(' '));
    ASSERT_TRUE(machine.program_ended());
    EXPECT_THAT(machine.screen(), Not(HasSubstr("never shown")));
    if (ega) {
        // The palette of before with the settings' background, not the mode's identity: register 6 stays 14h.
        std::array<int, 16> expected = before;
        expected[0] = background_color_in_use(settings);
        expected[1] = 0x08;
        expected[8] = 0x1E;
        expected[10] = 0x2E;
        EXPECT_EQ(palette_now(), expected);
        EXPECT_EQ(expected[6], 0x14);
        EXPECT_EQ(expected[9], 0x39);
    }
}

TEST_P(PlaceTextPage, APlaceWithoutABlockShowsItsNameAndAMissingFileIsTold) {
    ASSERT_TRUE(append_place(place_record({3, 3}, "NEW", "Fresh")));
    show_place_text(2);
    EXPECT_EQ(view.console.trimmed_row(0), "--- Fresh ---");
    EXPECT_EQ(view.console.trimmed_row(1), "");
    EXPECT_EQ(machine.wait_count(), 0);

    std::filesystem::remove(view.console.folder / "city.pl");
    machine.press(bios_key_for_character(' '));
    show_place_text(1);
    EXPECT_THAT(view.console.trimmed_row(24), HasSubstr("Place file not found. "));
    EXPECT_EQ(machine.steps_left(), 0u);
}

ON_ALL_THREE_ADAPTERS(PlaceTextPage);

}  // namespace
