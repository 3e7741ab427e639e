// KARTOVA built and run in its real window under a virtual X display, several runs at once, each with a display
// and a folder of its own. A prompt waits as the command loop does: while it waits for the next key, whatever keys
// came before, the program (the window's presenting included) uses next to no processor time on every adapter.
// A settings file whose first open fails is not written over. Skipped where Xvfb is not installed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/real_window.h"
#include "support/set_bytes.h"

namespace {

constexpr std::array<const char*, 3> ADAPTER_OPTIONS = {"/CGA", "/EGA", "/HGA"};
constexpr unsigned MEASURED_MICROSECONDS = 3'000'000;
// Well under one per cent of a core: an idle wait costs nothing at all, a tick of the clock may fall in by chance.
constexpr double MOST_CPU_SHARE = 0.01;

struct PromptCase {
    const char* name;
    const char* keys_to_prompt;  // from the map to the prompt, as xdotool names them
    const char* keys_at_prompt;  // typed at the prompt before it is left to wait
    const char* keys_to_quit;    // from the prompt back to the command loop, and Quit
};

// The label screen's "Enter text here:" opened with Insert, and the circle's "Enter radius in mile(s):" opened by
// INSERT on its bar once F1 has taken the centre. At the prompt come keys that the line editor ignores or takes back, and one it keeps.
const PromptCase PROMPTS[] = {
    {"text", "Escape l Insert", "Up F2 Delete Home Tab Insert a BackSpace b", "Escape Escape q y"},
    {"radius", "Escape l c F1 i", "Up F2 Delete Home Tab Insert 5 BackSpace Up", "Escape Escape q y"},
};

// One run of the program, in a display and a folder of its own.
struct ProgramInWindow {
    std::string name;
    TestFolder folder;
    VirtualDisplay display;
    std::optional<ChildProcess> program;
};

void write_town(const TestFolder& folder) {
    const std::vector<StreetBytes> streets = {{15200, 15200, 15800, 15800, 0}, {15200, 15800, 15800, 15200, 0}};
    StreetHeaderBytes header;
    header.sort_max = static_cast<std::int32_t>(streets.size());
    folder.write("town.kv1", kv1_bytes(streets, header));
    folder.write("town.kv2", kv2_bytes(std::vector<AddressBytes>(streets.size())));
    folder.write("town.kv3", kv3_bytes({"MAIN ST"}));
    folder.write("town.kv4", companion_header_bytes("STREET FILE4"));
    folder.write("town.kv5", companion_header_bytes("STREET FILE5"));
}

// Starts the program on the town in the folder, with the wrapper (strace and its options) in front.
void start_program(ProgramInWindow& run, const std::string& adapter_option, std::vector<std::string> wrapper = {}) {
    ASSERT_TRUE(run.display.started()) << "Xvfb did not start";
    wrapper.insert(wrapper.end(), {program_path("kartova").string(), adapter_option, "town.kv1"});
    run.program.emplace(wrapper, std::vector<std::string>{"DISPLAY=" + run.display.name()}, 1, run.folder.path());
    ASSERT_TRUE(run.display.focus_program_window()) << run.name;
    ASSERT_TRUE(wait_until_idle(run.program->pid())) << run.name;
}

// Types the keys into every window at once, each with a tenth of a second after it.
void type_into_all(const std::vector<std::unique_ptr<ProgramInWindow>>& runs, const std::string& keys) {
    std::string command;
    for (const auto& run : runs)
        command += "(" + run->display.on_display("xdotool key --delay 100 " + keys) + ") & ";
    ASSERT_EQ(run_command(command + "wait"), 0);
}

class PromptInRealWindow : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptInRealWindow, WaitsWithoutUsingTheProcessorOnEveryAdapter) {
    if (!program_on_path("Xvfb") || !program_on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const PromptCase& prompt = GetParam();
    std::vector<std::unique_ptr<ProgramInWindow>> runs;
    for (const char* option : ADAPTER_OPTIONS) {
        auto& run = *runs.emplace_back(std::make_unique<ProgramInWindow>());
        run.name = option + 1;
        write_town(run.folder);
        ASSERT_NO_FATAL_FAILURE(start_program(run, option));
    }

    type_into_all(runs, prompt.keys_to_prompt);
    type_into_all(runs, prompt.keys_at_prompt);
    ::usleep(1'000'000);  // the last key is answered and the screen presented
    std::vector<double> before;
    for (const auto& run : runs) before.push_back(process_cpu_seconds(run->program->pid()).value_or(-1));
    ::usleep(MEASURED_MICROSECONDS);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::optional<double> after = process_cpu_seconds(runs[i]->program->pid());
        ASSERT_TRUE(after && before[i] >= 0) << runs[i]->name;
        EXPECT_LT(*after - before[i], MOST_CPU_SHARE * MEASURED_MICROSECONDS / 1e6)
            << runs[i]->name << ": processor seconds used while the prompt waited 3 seconds";
    }

    // For a person to look at: the prompt with its underline, build/screenshots/prompt-<case>-<adapter>.png.
    std::filesystem::create_directories(SCREENSHOT_DIR);
    for (const auto& run : runs)
        EXPECT_TRUE(run->display.screenshot(std::filesystem::path(SCREENSHOT_DIR) /
                                            ("prompt-" + std::string(prompt.name) + "-" + run->name + ".png")));

    type_into_all(runs, prompt.keys_to_quit);
    for (const auto& run : runs) {
        EXPECT_THAT(run->program->read_to_end(), ::testing::HasSubstr("bye!")) << run->name;
        EXPECT_EQ(run->program->wait_for_exit(), 0) << run->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptInRealWindow, ::testing::ValuesIn(PROMPTS),
                         [](const ::testing::TestParamInfo<PromptCase>& shown) { return std::string(shown.param.name); });

// The first open of kartova.set fails: the run says so (a key takes the notice away), uses the defaults, and at
// Quit leaves the user's file as it was.
TEST(SettingsInRealWindow, AFileWhoseOpenFailsIsNotWrittenOver) {
    if (!program_on_path("Xvfb") || !program_on_path("xdotool") || !program_on_path("strace"))
        GTEST_SKIP() << "Xvfb, xdotool or strace is not installed";
    std::vector<std::uint8_t> user_settings(890, 0);
    user_settings[6] = 1;  // the grid on
    std::vector<std::unique_ptr<ProgramInWindow>> runs;
    for (const char* error : {"EIO", "ENOSPC"}) {
        auto& run = *runs.emplace_back(std::make_unique<ProgramInWindow>());
        run.name = error;
        write_town(run.folder);
        run.folder.write("kartova.set", user_settings);
        ASSERT_NO_FATAL_FAILURE(start_program(run, "/EGA", {"strace", "-f", "-qq", "-o", "/dev/null", "-P", "kartova.set",
                                                            "-e", "trace=openat",
                                                            "-e", "inject=openat:error=" + std::string(error) + ":when=1"}));
    }
    type_into_all(runs, "x q y");
    for (const auto& run : runs) {
        EXPECT_THAT(run->program->read_to_end(), ::testing::HasSubstr("bye!")) << run->name;
        EXPECT_EQ(run->program->wait_for_exit(), 0) << run->name;
        EXPECT_EQ(run->folder.read("kartova.set"), user_settings) << run->name;
    }
}

}  // namespace
