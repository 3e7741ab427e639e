// The machine on which tests use the program as a person does. It stands where the window would (a Host):
// - it hands over the next scripted step (a key, a click, mouse motion, a pause of the user, closing the window)
//   only when the program waits for input, so a key scripted ahead is never seen by the polls of long work;
// - it can press ESC at the n-th poll, to break off long work;
// - it reads the screen back as text or pixels, and saves it as a PNG for a person to look at;
// - when the program waits and no step is left, it fails the test, asks the program to quit and answers its
//   questions with ESC, rather than hang.
// Its clock moves only when the program pauses or the script lets time pass, so every run is the same.
//
// The program runs either in the test's own thread, after the steps have been scripted, or on a thread of its
// own started by run_program: then every scripting call hands its steps over and returns once the program
// waits again with no step left (or has ended), and the screen may be read in between. Only one of the two
// threads runs at any time.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/pc/bios_keys.h"
#include "platform/pc/host.h"
#include "platform/pc/mouse.h"
#include "platform/pc/screen_image.h"

struct ScriptedMachineOptions {
    bool display_works = true;  // false: like a PC without a supported adapter, no mode can be set
    bool mouse = true;
};

class ScriptedMachine final : public Host {
public:
    explicit ScriptedMachine(ScriptedMachineOptions options = {});
    ~ScriptedMachine() override;
    ScriptedMachine(const ScriptedMachine&) = delete;
    ScriptedMachine& operator=(const ScriptedMachine&) = delete;

    // The script, each call one or more steps.
    ScriptedMachine& press(BiosKeyWord key);
    // Each character a key (code page 437 bytes, with the key words of bios_key_for_character).
    ScriptedMachine& type(std::string_view text);
    ScriptedMachine& enter(std::string_view text);  // the text, then Enter
    // The buttons now held (MOUSE_LEFT_BUTTON, ...), as one change.
    ScriptedMachine& hold_buttons(std::uint16_t buttons);
    // The buttons pressed and released again between two reads of the mouse: two changes, one step.
    ScriptedMachine& click(std::uint16_t buttons = MOUSE_LEFT_BUTTON);
    ScriptedMachine& move_mouse(int dx, int dy);
    // The user does nothing for so long: waits with a deadline time out meanwhile.
    ScriptedMachine& let_time_pass(HostMilliseconds milliseconds);
    ScriptedMachine& close_window();
    // The n-th poll from now (1 = the next) finds ESC in the keyboard buffer.
    void press_escape_at_poll(int n);

    // The program on a thread of its own; it runs until it waits with no step left, or ends. Once it has ended,
    // another may run.
    void run_program(std::function<void()> program);
    [[nodiscard]] bool program_ended() const { return program_ended_; }
    // Closes the window, then answers every question with ESC, until the program has ended.
    void end_program();

    // What the screen shows now.
    [[nodiscard]] ScreenImage pixels() const;
    [[nodiscard]] int pixel(int x, int y) const;
    [[nodiscard]] std::vector<std::string> screen_rows() const;
    [[nodiscard]] std::string screen_row(int row) const;
    [[nodiscard]] std::string screen() const;  // the rows, each ended by a line end
    [[nodiscard]] bool save_png(const std::filesystem::path& path) const;

    [[nodiscard]] int poll_count() const { return polls_; }
    [[nodiscard]] int wait_count() const { return waits_; }
    [[nodiscard]] int present_count() const { return presents_; }
    [[nodiscard]] std::size_t steps_left() const { return steps_.size(); }

    // The child shell is never started: each run is counted, with the mode in force when it came, and does what
    // the user does in the shell; while fail_child_shell is set, the runs fail as a shell that cannot be started.
    void fail_child_shell(bool fails = true) { child_shell_fails_ = fails; }
    void on_child_shell(std::function<void()> user_in_shell) { user_in_shell_ = std::move(user_in_shell); }
    [[nodiscard]] int child_shell_runs() const { return child_shell_runs_; }
    [[nodiscard]] VideoMode mode_at_child_shell() const { return mode_at_child_shell_; }

    // The host.
    bool show_screen(VideoMode mode) override;
    void hide_screen() override {}
    void present(const ScreenImage& screen) override;
    void wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) override;
    void poll() override;
    HostMilliseconds now() override { return clock_; }
    bool run_child_shell() override;

private:
    enum class StepKind { key, buttons, click, motion, idle, quit };
    struct Step {
        StepKind kind = StepKind::key;
        BiosKeyWord key = 0;
        std::uint16_t buttons = 0;
        int dx = 0, dy = 0;
        HostMilliseconds duration = 0;
    };

    ScriptedMachine& add(Step step);
    void take_step(std::optional<HostMilliseconds> deadline);
    void run_out_of_steps();
    // Lets the program thread run until it parks or ends; the test thread waits meanwhile.
    void give_turn_to_program();
    void park_program();

    ScriptedMachineOptions options_;
    std::deque<Step> steps_;
    HostMilliseconds clock_ = 0;
    int polls_ = 0;
    int waits_ = 0;
    int presents_ = 0;
    int escape_poll_ = -1;
    bool child_shell_fails_ = false;
    std::function<void()> user_in_shell_;
    int child_shell_runs_ = 0;
    VideoMode mode_at_child_shell_ = VideoMode::start_up;
    bool ran_out_ = false;
    int polls_since_running_out_ = 0;

    std::thread program_thread_;
    std::mutex turn_mutex_;
    std::condition_variable turn_changed_;
    bool program_turn_ = false;
    bool program_ended_ = false;
    bool ending_ = false;
};
