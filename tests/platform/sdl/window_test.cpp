// The real window under a virtual X display: keys typed with xdotool reach the program as BIOS key words, a
// screenshot shows the screen in the window's shape, a signal ends the program at its next wait, and without a
// display no mode can be set. Skipped where Xvfb is not installed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

bool program_on_path(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process whose standard output is read line by line.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int output_fd = 1) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ends[1], output_fd);
            const int null = ::open("/dev/null", O_WRONLY);
            if (output_fd != 2) ::dup2(null, 2);
            for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> argv;
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        output_ = ends[0];
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }

    // The next line of output, or nothing when none comes within the time.
    std::optional<std::string> read_line(std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        const auto give_up = std::chrono::steady_clock::now() + patience;
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd readable{output_, POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
            char bytes[256];
            const ssize_t got = ::read(output_, bytes, sizeof bytes);
            if (got <= 0) return std::nullopt;
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
    }

    // The exit status, or -1 when the child does not end within the time.
    int wait_for_exit(std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        const auto give_up = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < give_up) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            ::usleep(10'000);
        }
        return -1;
    }

    void signal(int number) const { ::kill(pid_, number); }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool ended_ = false;
    std::string buffer_;
};

int run(const std::string& command) { return std::system(command.c_str()); }

class RealWindow : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!program_on_path("Xvfb") || !program_on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // Xvfb picks a free display and writes its number to the descriptor given.
        display_server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                                         "-nolisten", "tcp"},
                                std::vector<std::string>{});
        const std::optional<std::string> number = display_server_->read_line();
        ASSERT_TRUE(number) << "Xvfb did not start";
        display_ = ":" + *number;
    }

    std::string on_display(const std::string& command) const { return "DISPLAY=" + display_ + " " + command; }

    std::optional<Child> display_server_;
    std::string display_;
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

TEST_P(RealWindow, TakesTypedKeysAndShowsTheScreenInItsShape) {
    const std::string mode = GetParam();
    Child probe({WINDOW_PROBE, mode}, {"DISPLAY=" + display_});
    ASSERT_EQ(probe.read_line(), "ready");
    ASSERT_EQ(run(on_display("xdotool search --sync --name '^KARTOVA' windowfocus --sync >/dev/null 2>&1")), 0);

    // A character typed as the focus comes arrives; the keys after it come once the window has the focus.
    ASSERT_EQ(run(on_display("xdotool type a")), 0);
    EXPECT_EQ(probe.read_line(), "key 1E61");
    ASSERT_EQ(run(on_display("xdotool type --delay 30 'Z7'")), 0);
    ASSERT_EQ(run(on_display("xdotool key --delay 30 Return F1 ctrl+Right KP_Up alt+x")), 0);
    const std::vector<std::string> expected = {"key 2C5A", "key 0837", "key 1C0D", "key 3B00",
                                               "key 7400", "key 4800", "key 2D00"};
    for (const std::string& line : expected) EXPECT_EQ(probe.read_line(), line);

    ::usleep(300'000);  // the typed characters are presented before the program waits again
    const std::filesystem::path png = screenshot_path(mode);
    ASSERT_EQ(run(on_display("import -window root '" + png.string() + "'")), 0);
    // The frame round the screen spans the picture: its shape is the screen's, a pixel 1.25 (CGA: 2.5) times as
    // high as wide, and the picture is as large as the display allows.
    const std::optional<LitBox> box = lit_box(png);
    ASSERT_TRUE(box);
    const double expected_shape = mode == "cga" ? 640.0 / (200 * 2.5) : mode == "hercules" ? 720.0 / (348 * 1.25)
                                                                                             : 640.0 / (350 * 1.25);
    EXPECT_NEAR(double(box->width) / box->height, expected_shape, 0.01) << box->width << "x" << box->height;
    EXPECT_TRUE(box->width == 1280 || box->height >= 1000) << box->width << "x" << box->height;

    ASSERT_EQ(run(on_display("xdotool key Escape")), 0);
    EXPECT_EQ(probe.read_line(), "key 011B");
    EXPECT_EQ(probe.wait_for_exit(), 0);
}

TEST_P(RealWindow, EndsAtItsNextWaitWhenTerminated) {
    Child probe({WINDOW_PROBE, GetParam()}, {"DISPLAY=" + display_});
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
    Child probe({WINDOW_PROBE, GetParam()}, {"DISPLAY=" + display_});
    ASSERT_EQ(probe.read_line(), "ready");
    ASSERT_EQ(run(on_display("xdotool search --sync --name '^KARTOVA' windowfocus --sync mousemove --window %1 400 300")), 0);
    EXPECT_EQ(window_title(display_), "KARTOVA");
    // Under a heavy load the virtual display now and then loses a click that comes just after the focus; one
    // that captures nothing is clicked again (it reaches the program in neither case).
    const std::string captured = "KARTOVA - the mouse is captured: Ctrl-F10 releases it";
    std::string title;
    for (int clicks = 0; clicks < 3 && title != captured; ++clicks) {
        ASSERT_EQ(run(on_display("xdotool click 1")), 0);
        title = window_title_becoming(display_, captured);
    }
    EXPECT_EQ(title, captured);
    ASSERT_EQ(run(on_display("xdotool click 3")), 0);
    EXPECT_EQ(probe.read_line(), "buttons 2");  // nothing came of the capturing click
    EXPECT_EQ(probe.read_line(), "buttons 0");
    ASSERT_EQ(run(on_display("xdotool key ctrl+F10")), 0);
    EXPECT_EQ(window_title_becoming(display_, "KARTOVA"), "KARTOVA");
    ASSERT_EQ(run(on_display("xdotool key Escape")), 0);
    EXPECT_EQ(probe.read_line(), "key 011B");  // Ctrl-F10 went to the window, not to the program
}

INSTANTIATE_TEST_SUITE_P(Adapters, RealWindow, ::testing::Values("cga", "ega", "hercules"));

TEST(WindowWithoutDisplay, SetsNoMode) {
    Child probe({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", WINDOW_PROBE, "ega"}, {});
    EXPECT_EQ(probe.read_line(), "no adapter");
    EXPECT_EQ(probe.wait_for_exit(), 3);
}

}  // namespace
