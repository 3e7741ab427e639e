/*
 * Plays the user's part for a program under test: scripting calls queue steps, and the program's
 * waits for input take them one at a time. When the queue is empty, a program on its own thread
 * parks and gives the turn back to the test, while one in the test's thread is failed and asked to
 * quit. The turn passes through program_turn_ under turn_mutex_; the queue, clock and counters
 * have no lock of their own, because one thread stands still while the other runs.
 */
#include "support/scripted_machine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/pc/keyboard.h"
#include "platform/pc/quit_requests.h"
#include "platform/pc/video.h"
#include "support/screen_reading.h"

namespace {

// After running out of steps the program is answered with ESC; this many polls later it is taken to be stuck.
constexpr int POLLS_BEFORE_GIVING_UP = 1'000'000;

}  // namespace

// The host is installed before the mode is switched, so that the switch meets this machine. Quit
// requests and keys left by an earlier test are dropped. The result of the switch is ignored,
// because options may say that the display does not work.
ScriptedMachine::ScriptedMachine(ScriptedMachineOptions options) : options_(options) {
    install_host(*this);
    forget_quit_requests();
    [[maybe_unused]] const bool start_up_mode = switch_video_mode(VideoMode::start_up);
    discard_waiting_keys();
    if (options_.mouse) install_mouse_driver(3);
    else remove_mouse_driver();
}

// Destroying a joinable std::thread would terminate the process, so the join is needed even for a
// program that has already ended, where end_program returns at once.
ScriptedMachine::~ScriptedMachine() {
    if (program_thread_.joinable()) {
        end_program();
        program_thread_.join();
    }
    remove_host();
}

ScriptedMachine& ScriptedMachine::add(Step step) {
    if (program_thread_.joinable() && program_ended_) ADD_FAILURE() << "The program has ended; a scripted step is not taken";
    steps_.push_back(step);
    // The call returns when the program has parked or ended, so the test may look at the screen
    // right after it.
    if (program_thread_.joinable() && !program_ended_) give_turn_to_program();
    return *this;
}

ScriptedMachine& ScriptedMachine::press(BiosKeyWord key) { return add({.kind = StepKind::key, .key = key}); }

// On a program thread each character is a turn of its own: the program handles it and parks before
// the next one is queued.
ScriptedMachine& ScriptedMachine::type(std::string_view text) {
    for (const char character : text) press(bios_key_for_character(static_cast<std::uint8_t>(character)));
    return *this;
}

ScriptedMachine& ScriptedMachine::enter(std::string_view text) { return type(text).press(BIOS_KEY_ENTER); }

ScriptedMachine& ScriptedMachine::hold_buttons(std::uint16_t buttons) {
    return add({.kind = StepKind::buttons, .buttons = buttons});
}

ScriptedMachine& ScriptedMachine::click(std::uint16_t buttons) { return add({.kind = StepKind::click, .buttons = buttons}); }

ScriptedMachine& ScriptedMachine::move_mouse(int dx, int dy) { return add({.kind = StepKind::motion, .dx = dx, .dy = dy}); }

ScriptedMachine& ScriptedMachine::let_time_pass(HostMilliseconds milliseconds) {
    return add({.kind = StepKind::idle, .duration = milliseconds});
}

ScriptedMachine& ScriptedMachine::close_window() { return add({.kind = StepKind::quit}); }

// poll counts before it compares: with 10 polls made, n = 1 gives 11, which the next poll reaches.
// A later call replaces a pending one.
void ScriptedMachine::press_escape_at_poll(int n) { escape_poll_ = polls_ + n; }

bool ScriptedMachine::show_screen(VideoMode) { return options_.display_works; }

void ScriptedMachine::present(const ScreenImage&) { ++presents_; }

bool ScriptedMachine::run_child_shell() {
    ++child_shell_runs_;
    mode_at_child_shell_ = video_mode();
    if (child_shell_fails_) return false;
    if (user_in_shell_) user_in_shell_();
    return true;
}

void ScriptedMachine::poll() {
    ++polls_;
    if (polls_ == escape_poll_) deliver_key_word(BIOS_KEY_ESC);
    if (ran_out_ && ++polls_since_running_out_ > POLLS_BEFORE_GIVING_UP) {
        std::fprintf(stderr, "The program goes on polling after it was asked to quit; the test is given up.\n");
        // A program that polls without waiting cannot be stopped from here, so the process is left
        // without running destructors.
        std::_Exit(1);
    }
}

void ScriptedMachine::wait(WaitPurpose purpose, std::optional<HostMilliseconds> deadline) {
    // A pause takes no step and is not counted as a wait; the clock jumps to the deadline, and max
    // keeps it from going back.
    if (purpose == WaitPurpose::time) {
        if (deadline) clock_ = std::max(clock_, *deadline);
        return;
    }
    ++waits_;
    if (!steps_.empty()) {
        take_step(deadline);
        return;
    }
    // Tested before parking: during end_program the program must run on to its end and not give
    // the turn back.
    if (ending_) {
        while (quit_request_count() < 2) request_quit();
        return;
    }
    // Parking needs a test thread that waits for the turn; a program in the test's own thread
    // would block forever.
    if (program_thread_.joinable() && std::this_thread::get_id() == program_thread_.get_id()) {
        park_program();
        return;
    }
    run_out_of_steps();
}

void ScriptedMachine::take_step(std::optional<HostMilliseconds> deadline) {
    Step& step = steps_.front();
    switch (step.kind) {
    case StepKind::key: deliver_key_word(step.key); break;
    case StepKind::buttons: deliver_mouse_buttons(step.buttons); break;
    case StepKind::click:
        deliver_mouse_buttons(step.buttons);
        deliver_mouse_buttons(0);
        break;
    case StepKind::motion: deliver_mouse_motion(step.dx, step.dy); break;
    case StepKind::quit: request_quit(); break;
    case StepKind::idle:
        // A pause longer than the wait is split: at clock 100 with deadline 150, a pause of 80
        // moves the clock to 150 and stays queued with 30. The duration is shortened first, since
        // the sum needs the old clock.
        if (deadline && clock_ + step.duration > *deadline) {
            step.duration -= *deadline - clock_;
            clock_ = *deadline;
            return;
        }
        clock_ += step.duration;
        break;
    }
    steps_.pop_front();
}

void ScriptedMachine::run_out_of_steps() {
    if (!ran_out_) {
        ran_out_ = true;
        ADD_FAILURE() << "The program waits for input, but the script has no step left. The screen:\n" << screen();
    }
    // Quitting twice: the program shuts down, and every question it asks meanwhile is answered with ESC.
    while (quit_request_count() < 2) request_quit();
}

// An earlier program must have ended: assigning to a std::thread that is still joinable terminates
// the process.
void ScriptedMachine::run_program(std::function<void()> program) {
    // A program that has ended may be followed by another on the same machine.
    if (program_thread_.joinable() && program_ended_) program_thread_.join();
    program_ended_ = false;
    program_thread_ = std::thread([this, program = std::move(program)] {
        {
            // The new thread holds still until the test gives it the first turn.
            std::unique_lock lock(turn_mutex_);
            turn_changed_.wait(lock, [this] { return program_turn_; });
        }
        install_host(*this);
        program();
        // The end is recorded under the lock and before the turn goes back, so the woken test
        // thread sees program_ended_ set.
        std::lock_guard lock(turn_mutex_);
        program_ended_ = true;
        program_turn_ = false;
        turn_changed_.notify_all();
    });
    give_turn_to_program();
}

void ScriptedMachine::give_turn_to_program() {
    std::unique_lock lock(turn_mutex_);
    program_turn_ = true;
    turn_changed_.notify_all();
    // wait releases the mutex, which lets the program thread see its turn; the predicate guards
    // against spurious wakeups.
    turn_changed_.wait(lock, [this] { return !program_turn_; });
}

void ScriptedMachine::park_program() {
    std::unique_lock lock(turn_mutex_);
    program_turn_ = false;
    turn_changed_.notify_all();
    // Waking delivers no input by itself; a step queued meanwhile is taken at the program's next
    // wait.
    turn_changed_.wait(lock, [this] { return program_turn_; });
}

void ScriptedMachine::end_program() {
    if (!program_thread_.joinable() || program_ended_) return;
    // Set before the turn is given, so that the program's waits add quit requests instead of
    // parking.
    ending_ = true;
    request_quit();
    give_turn_to_program();
    if (!program_ended_) {
        ADD_FAILURE() << "The program did not end when asked to quit";
        std::_Exit(1);
    }
}

ScreenImage ScriptedMachine::pixels() const { return capture_screen(); }

int ScriptedMachine::pixel(int x, int y) const { return capture_screen().color_at(x, y); }

std::vector<std::string> ScriptedMachine::screen_rows() const { return read_screen_text(capture_screen(), video_mode()); }

// at() throws std::out_of_range for a row outside the screen, negative ones included.
std::string ScriptedMachine::screen_row(int row) const { return screen_rows().at(static_cast<std::size_t>(row)); }

std::string ScriptedMachine::screen() const {
    std::string text;
    for (const std::string& row : screen_rows()) text += row + "\n";
    return text;
}

bool ScriptedMachine::save_png(const std::filesystem::path& path) const {
    return save_screen_png(capture_screen(), video_mode(), path);
}
