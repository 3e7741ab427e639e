// The real window under a virtual X display: keys typed with xdotool reach the program as BIOS key words, a
// screenshot shows the screen in the window's shape, pixel for pixel the screen's picture scaled as
// platform/sdl/screen_scaling.h says, a signal ends the program at its next wait, and without a display no mode
// can be set. Skipped where Xvfb is not installed.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/screen_scaling.h"
#include "support/real_window.h"

namespace {

class RealWindow : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!program_on_path("Xvfb") || !program_on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        display_.emplace();
        ASSERT_TRUE(display_->started()) << "Xvfb did not start";
    }

    std::string on_display(const std::string& command) const { return display_->on_display(command); }

    std::optional<VirtualDisplay> display_;
};

std::filesystem::path screenshot_path(const std::string& mode) {
    std::filesystem::create_directories(SCREENSHOT_DIR);
    return std::filesystem::path(SCREENSHOT_DIR) / ("window-" + mode + ".png");
}

// The bounding box of the screenshot's lit pixels, read back with ImageMagick.
struct LitBox {
    int left = 0, top = 0, width = 0, height = 0;
};

std::optional<LitBox> lit_box(const std::filesystem::path& png) {
    const std::string command = "convert '" + png.string() + "' -colorspace gray -threshold 10% -format '%@' info:";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    LitBox box;
    const int read = std::fscanf(pipe, "%dx%d+%d+%d", &box.width, &box.height, &box.left, &box.top);
    ::pclose(pipe);
    if (read != 4) return std::nullopt;
    return box;
}

// A P6 picture (as the probe writes the screen, and as ImageMagick converts a screenshot): RGB bytes row by row.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

std::optional<RgbPicture> read_ppm(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    RgbPicture picture;
    int largest = 0;
    if (!(file >> magic >> picture.width >> picture.height >> largest) || magic != "P6" || largest != 255) return std::nullopt;
    file.get();
    picture.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (picture.bytes.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) return std::nullopt;
    return picture;
}

// The screen as colour numbers and a palette of the colours it shows.
std::optional<ScreenImage> screen_of_picture(const RgbPicture& picture) {
    ScreenImage screen;
    screen.width = picture.width;
    screen.height = picture.height;
    int colors_found = 0;
    for (std::size_t i = 0; i < picture.bytes.size(); i += 3) {
        const Rgb rgb{picture.bytes[i], picture.bytes[i + 1], picture.bytes[i + 2]};
        int color = 0;
        while (color < colors_found && screen.palette[static_cast<std::size_t>(color)] != rgb) ++color;
        if (color == colors_found) {
            if (colors_found == SCREEN_PALETTE_SIZE) return std::nullopt;
            screen.palette[static_cast<std::size_t>(colors_found++)] = rgb;
        }
        screen.colors.push_back(static_cast<std::uint8_t>(color));
    }
    return screen;
}

// How many pixels of the screenshot differ from the screen scaled into the display's 1280 x 1024, the rest black.
std::optional<long> pixels_unlike_the_scaled_screen(const std::filesystem::path& png, const std::filesystem::path& screen_ppm,
                                                    double pixel_aspect) {
    const std::filesystem::path shot_ppm = png.string() + ".ppm";
    if (run_command("convert '" + png.string() + "' '" + shot_ppm.string() + "'") != 0) return std::nullopt;
    const std::optional<RgbPicture> shot = read_ppm(shot_ppm);
    const std::optional<RgbPicture> screen_picture = read_ppm(screen_ppm);
    if (!shot || !screen_picture) return std::nullopt;
    const std::optional<ScreenImage> screen = screen_of_picture(*screen_picture);
    if (!screen) return std::nullopt;
    const ScreenScaling scaling =
        scale_screen_to_window(screen->width, screen->height, pixel_aspect, shot->width, shot->height);
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(shot->width) * shot->height, 0xFF000000u);
    const WindowRectangle& shown = scaling.shown;
    draw_scaled_screen(*screen, scaling, expected.data() + static_cast<std::size_t>(shown.y) * shot->width + shown.x,
                       static_cast<std::size_t>(shot->width));
    long unlike = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint32_t got = 0xFF000000u | std::uint32_t{shot->bytes[3 * i]} << 16 |
                                  std::uint32_t{shot->bytes[3 * i + 1]} << 8 | shot->bytes[3 * i + 2];
        if (got != expected[i]) ++unlike;
    }
    return unlike;
}

TEST_P(RealWindow, TakesTypedKeysAndShowsTheScreenInItsShape) {
    const std::string mode = GetParam();
    const std::filesystem::path screen_ppm = std::filesystem::path(SCREENSHOT_DIR) / ("window-" + mode + "-screen.ppm");
    std::filesystem::create_directories(SCREENSHOT_DIR);
    ChildProcess probe({WINDOW_PROBE, mode, screen_ppm.string()}, {"DISPLAY=" + display_->name()});
    ASSERT_EQ(probe.read_line(), "ready");
    ASSERT_TRUE(display_->focus_program_window());

    // A character typed as the focus comes arrives; the keys after it come once the window has the focus.
    ASSERT_EQ(run_command(on_display("xdotool type a")), 0);
    EXPECT_EQ(probe.read_line(), "key 1E61");
    ASSERT_EQ(run_command(on_display("xdotool type --delay 30 'Z7'")), 0);
    ASSERT_EQ(run_command(on_display("xdotool key --delay 30 Return F1 ctrl+Right KP_Up alt+x")), 0);
    const std::vector<std::string> expected = {"key 2C5A", "key 0837", "key 1C0D", "key 3B00",
                                               "key 7400", "key 4800", "key 2D00"};
    for (const std::string& line : expected) EXPECT_EQ(probe.read_line(), line);

    ::usleep(300'000);  // the typed characters are presented before the program waits again
    const std::filesystem::path png = screenshot_path(mode);
    ASSERT_TRUE(display_->screenshot(png));
    // The frame round the screen spans the picture: its shape is the screen's, a pixel 1.25 (CGA: 2.5) times as
    // high as wide, and the picture is as large as the display allows.
    const std::optional<LitBox> box = lit_box(png);
    ASSERT_TRUE(box);
    const double expected_shape = mode == "cga" ? 640.0 / (200 * 2.5) : mode == "hercules" ? 720.0 / (348 * 1.25)
                                                                                             : 640.0 / (350 * 1.25);
    EXPECT_NEAR(double(box->width) / box->height, expected_shape, 0.01) << box->width << "x" << box->height;
    EXPECT_TRUE(box->width == 1280 || box->height >= 1000) << box->width << "x" << box->height;
    // And it is the screen that the program drew, typed characters included, pixel for pixel as scaled.
    EXPECT_EQ(pixels_unlike_the_scaled_screen(png, screen_ppm, mode == "cga" ? 2.5 : 1.25), 0L);

    ASSERT_EQ(run_command(on_display("xdotool key Escape")), 0);
    EXPECT_EQ(probe.read_line(), "key 011B");
    EXPECT_EQ(probe.wait_for_exit(), 0);
}

TEST_P(RealWindow, EndsAtItsNextWaitWhenTerminated) {
    ChildProcess probe({WINDOW_PROBE, GetParam()}, {"DISPLAY=" + display_->name()});
    ASSERT_EQ(probe.read_line(), "ready");
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.read_line(), "quit");
    EXPECT_EQ(probe.wait_for_exit(), 0);
}

std::string window_title(const std::string& display) {
    FILE* pipe = ::popen(("DISPLAY=" + display + " xdotool search --name '^KARTOVA' getwindowname 2>/dev/null").c_str(), "r");
    if (!pipe) return "";
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    std::string title = read ? line : "";
    if (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
}

// The title once it is the one wanted, or as it is after a few seconds.
std::string window_title_becoming(const std::string& display, const std::string& wanted) {
    std::string title;
    for (int tries = 0; tries < 50 && (title = window_title(display)) != wanted; ++tries) ::usleep(100'000);
    return title;
}

// The first click captures the mouse and is not passed on; then clicks arrive, until Ctrl-F10.
TEST_P(RealWindow, CapturesTheMouseOnAClickAndReleasesItOnCtrlF10) {
    ChildProcess probe({WINDOW_PROBE, GetParam()}, {"DISPLAY=" + display_->name()});
    ASSERT_EQ(probe.read_line(), "ready");
    ASSERT_EQ(run_command(on_display("xdotool search --sync --name '^KARTOVA' windowfocus --sync mousemove --window %1 400 300")), 0);
    EXPECT_EQ(window_title(display_->name()), "KARTOVA");
    // Under a heavy load the virtual display now and then loses a click that comes just after the focus; one
    // that captures nothing is clicked again (it reaches the program in neither case).
    const std::string captured = "KARTOVA - the mouse is captured: Ctrl-F10 releases it";
    std::string title;
    for (int clicks = 0; clicks < 3 && title != captured; ++clicks) {
        ASSERT_EQ(run_command(on_display("xdotool click 1")), 0);
        title = window_title_becoming(display_->name(), captured);
    }
    EXPECT_EQ(title, captured);
    ASSERT_EQ(run_command(on_display("xdotool click 3")), 0);
    EXPECT_EQ(probe.read_line(), "buttons 2");  // nothing came of the capturing click
    EXPECT_EQ(probe.read_line(), "buttons 0");
    ASSERT_EQ(run_command(on_display("xdotool key ctrl+F10")), 0);
    EXPECT_EQ(window_title_becoming(display_->name(), "KARTOVA"), "KARTOVA");
    ASSERT_EQ(run_command(on_display("xdotool key Escape")), 0);
    EXPECT_EQ(probe.read_line(), "key 011B");  // Ctrl-F10 went to the window, not to the program
}

INSTANTIATE_TEST_SUITE_P(Adapters, RealWindow, ::testing::Values("cga", "ega", "hercules"));

TEST(WindowWithoutDisplay, SetsNoMode) {
    ChildProcess probe({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", WINDOW_PROBE, "ega"}, {});
    EXPECT_EQ(probe.read_line(), "no adapter");
    EXPECT_EQ(probe.wait_for_exit(), 3);
}

}  // namespace
