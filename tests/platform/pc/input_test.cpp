// The keyboard BIOS, the mouse driver, the clock and waiting, on the scripted machine.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "platform/pc/bios_keys.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/memory.h"
#include "platform/pc/mouse.h"
#include "platform/pc/quit_requests.h"
#include "platform/pc/waiting.h"

namespace {

// The key words of the PC keyboard BIOS's tables: scan code high, character low.
TEST(BiosKeyWords, AreThoseOfThePcKeyboard) {
    // Function key words have character 0, and the scan codes run on from 3Bh: F10 is 3Bh + 9 =
    // 44h.
    EXPECT_EQ(bios_key_for_function_key(1), 0x3B00);
    EXPECT_EQ(bios_key_for_function_key(10), 0x4400);
    // With Ctrl the ten keys get a row of their own that ends at 67h, and the Alt row begins right
    // after it at 68h.
    EXPECT_EQ(bios_key_for_function_key(10, KeyShift::ctrl), 0x6700);
    EXPECT_EQ(bios_key_for_function_key(1, KeyShift::alt), 0x6800);
    // Both cases share scan code 1Eh; the low byte alone tells 61h from 41h.
    EXPECT_EQ(bios_key_for_character('a'), 0x1E61);
    EXPECT_EQ(bios_key_for_character('A'), 0x1E41);
    EXPECT_EQ(bios_key_for_character(' '), 0x3920);
    EXPECT_EQ(bios_key_for_character('1'), 0x0231);
    EXPECT_EQ(bios_key_for_character('?'), 0x353F);
    EXPECT_EQ(bios_key_for_character(0x82), 0x0082);  // e acute, typed by its code
    // The low byte is the letter's place in the alphabet whichever case is passed: S is the 19th
    // letter, 13h.
    EXPECT_EQ(bios_key_for_ctrl_letter('a'), 0x1E01);
    EXPECT_EQ(bios_key_for_ctrl_letter('S'), 0x1F13);
    EXPECT_EQ(bios_key_for_ctrl_letter('1'), std::nullopt);
    EXPECT_EQ(bios_key_for_alt_key('x'), 0x2D00);
    EXPECT_EQ(bios_key_for_alt_key('Q'), 0x1000);
    // The Alt digits follow the order of the key row, where 0 comes after 9: 78h + 9 = 81h.
    EXPECT_EQ(bios_key_for_alt_key('1'), 0x7800);
    EXPECT_EQ(bios_key_for_alt_key('0'), 0x8100);
}

// The digit appears when exactly one of Num Lock and Shift is on; the scan code stays the same and
// the low byte carries the character, so 8 is 48h with 38h.
TEST(BiosKeyWords, GiveKeypadDigitsWithNumLockAndCursorKeysWithout) {
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::up_8, true, KeyShift::none), 0x4838);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::up_8, false, KeyShift::none), BIOS_KEY_UP);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::end_1, false, KeyShift::none), BIOS_KEY_END);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::pgdn_3, true, KeyShift::none), 0x5133);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::ins_0, true, KeyShift::none), 0x5230);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::del_point, true, KeyShift::none), 0x532E);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::home_7, false, KeyShift::shift), 0x4737);  // Shift inverts Num Lock
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::home_7, true, KeyShift::shift), BIOS_KEY_HOME);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::left_4, false, KeyShift::ctrl), BIOS_KEY_CTRL_LEFT);
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::centre_5, true, KeyShift::none), 0x4C35);
    // Without Num Lock the centre key has no cursor movement to stand for, so there is no key word
    // at all.
    EXPECT_EQ(bios_key_for_keypad(KeypadKey::centre_5, false, KeyShift::none), std::nullopt);
}

TEST(KeyboardBios, KeepsEveryKeyInTheOrderPressed) {
    ScriptedMachine machine;
    // The words are all different, so a lost or swapped key shows up at its own index in the
    // reading loop.
    for (int i = 0; i < 1000; ++i) deliver_key_word(static_cast<BiosKeyWord>(i + 1));
    EXPECT_EQ(keyboard_bios_peek_key(), 1);
    EXPECT_EQ(keyboard_bios_peek_key(), 1);  // a test leaves the key
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(keyboard_bios_read_key(), i + 1);
    EXPECT_EQ(keyboard_bios_peek_key(), std::nullopt);
}

// Long work polls; only a wait takes the next scripted step.
TEST(ScriptedMachineSteps, AreHandedOverAtWaitsAndNeverToPolls) {
    ScriptedMachine machine;
    // Two characters make two steps: the first wait takes x, and y stays in the script until a
    // read finds the queue empty.
    machine.type("xy");
    EXPECT_EQ(keyboard_bios_peek_key(), std::nullopt);
    EXPECT_EQ(keyboard_bios_peek_key(), std::nullopt);
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(keyboard_bios_peek_key(), bios_key_for_character('x'));
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);  // a key waits: no step is taken
    EXPECT_EQ(keyboard_bios_read_key(), bios_key_for_character('x'));
    EXPECT_EQ(keyboard_bios_read_key(), bios_key_for_character('y'));  // read waits, and takes the step
    EXPECT_EQ(machine.steps_left(), 0u);
}

TEST(ScriptedMachineSteps, PressEscapeAtTheNthPoll) {
    ScriptedMachine machine;
    machine.type("a");
    machine.press_escape_at_poll(3);
    EXPECT_EQ(keyboard_bios_peek_key(), std::nullopt);
    EXPECT_EQ(keyboard_bios_peek_key(), std::nullopt);
    EXPECT_EQ(keyboard_bios_peek_key(), BIOS_KEY_ESC);
    // The polls have used up nothing of the script; the typed a is still there after Escape has
    // come.
    EXPECT_EQ(machine.steps_left(), 1u);
}

TEST(ScriptedMachineSteps, FailTheTestAndAnswerWithEscapeWhenNoneIsLeft) {
    ScriptedMachine machine;
    // The macro wants exactly one failure, the one with this text, so the comparison inside must
    // hold: a wrong outcome would add a second failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(wait_for_input(), WaitOutcome::input), "the script has no step left");
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(keyboard_bios_read_key(), BIOS_KEY_ESC);
    EXPECT_EQ(keyboard_bios_read_key(), BIOS_KEY_ESC);
}

// The first request to quit is reported at the next wait, once; from the second on, ESC answers every wait.
TEST(QuitRequests, AreReportedOnceAndThenAnsweredWithEscape) {
    ScriptedMachine machine;
    // The steps are taken in this order: the first wait takes the first request, the read takes n,
    // and the next wait takes the second request.
    machine.close_window().type("n").close_window();
    EXPECT_EQ(wait_for_input(), WaitOutcome::quit_requested);
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(keyboard_bios_read_key(), bios_key_for_character('n'));  // the user may still answer
    // The second request counts as input, not as another quit, because its answer is the ESC read
    // below.
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(keyboard_bios_read_key(), BIOS_KEY_ESC);
    EXPECT_EQ(keyboard_bios_read_key(), BIOS_KEY_ESC);
}

class Mouse : public ::testing::Test {
protected:
    ScriptedMachine machine_;
    // Each read of the driver takes one queued button change; once the queue is empty the last
    // state repeats, hence the trailing 0 in the expected lists.
    std::vector<std::uint16_t> button_states(int reads) {
        std::vector<std::uint16_t> states;
        for (int i = 0; i < reads; ++i) states.push_back(mouse_driver_state().buttons);
        return states;
    }
};

TEST_F(Mouse, DriverAnswersThroughItsInterruptVector) {
    std::uint32_t vector = 0;
    // The vector of interrupt 33h lies at 33h * 4 = CCh in segment 0, four bytes with the lowest
    // first.
    for (std::uint16_t i = 0; i < 4; ++i) vector |= std::uint32_t{read_memory_byte(0, 0xCC + i)} << (8 * i);
    EXPECT_NE(vector, 0u);
    EXPECT_EQ(mouse_driver_reset().status, -1);
    remove_mouse_driver();
    for (std::uint16_t i = 0; i < 4; ++i) EXPECT_EQ(read_memory_byte(0, 0xCC + i), 0);
    EXPECT_EQ(mouse_driver_reset().status, 0);
}

TEST_F(Mouse, QueuesButtonChangesSoAQuickClickCounts) {
    machine_.click().hold_buttons(1).hold_buttons(3).hold_buttons(1).hold_buttons(0);
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(button_states(3), (std::vector<std::uint16_t>{1, 0, 0}));
    // Four waits with no read between them take four steps, so unread button changes do not end a
    // wait early as a waiting key does.
    for (int step = 0; step < 4; ++step) EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(button_states(5), (std::vector<std::uint16_t>{1, 3, 1, 0, 0}));
}

TEST_F(Mouse, CountsMotionUntilItIsReadAndStopsAtTheEndsOfItsRange) {
    machine_.move_mouse(9, -1).move_mouse(2, 0).move_mouse(40000, -40000);
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    // Motion adds up over the steps, 9 + 2 and -1 + 0, and reading it sets the counts back to
    // zero.
    EXPECT_EQ(mouse_driver_motion(), (MouseMotion{11, -1}));
    EXPECT_EQ(mouse_driver_motion(), (MouseMotion{0, 0}));
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    // The counts are held at the ends of 16 signed bits; wrapped round, 40000 would read as
    // -25536, a move the other way.
    EXPECT_EQ(mouse_driver_motion(), (MouseMotion{32767, -32768}));
}

// A tick is 65536 / 1193182 seconds: tick 1 begins at 54.9 ms, tick 18 at 988.7 ms, and a day of 24 hours
// holds 1573042.4 ticks, 2.4 more than the BIOS's day of 1800B0h.
TEST(BiosClock, CountsEighteenPointTwoTicksASecond) {
    ScriptedMachine machine;
    EXPECT_EQ(clock_bios_ticks(), 0u);
    clock_pause_until_next_tick();
    // The machine's clock counts whole milliseconds, so the tick at 54.9 ms is first seen at 55.
    EXPECT_EQ(machine.now(), 55);
    EXPECT_EQ(clock_bios_ticks(), 1u);
    pause_until(988);
    EXPECT_EQ(clock_bios_ticks(), 17u);
    pause_until(989);
    EXPECT_EQ(clock_bios_ticks(), 18u);
    // The count starts again at 1800B0h, which is 1573040: 1573042 - 1573040 leaves 2.
    pause_until(86'400'000);
    EXPECT_EQ(clock_bios_ticks(), 2u);
}

TEST(Waiting, TimesOutWhileTheUserDoesNothingAndIsThenAnsweredByTheNextStep) {
    ScriptedMachine machine;
    machine.let_time_pass(250).type("k");
    // The limits are moments on the machine's clock, not lengths of time, so the 250 ms of
    // idleness are spread over three waits and the key arrives in the third.
    EXPECT_EQ(wait_for_input_until(100), WaitOutcome::timed_out);
    EXPECT_EQ(machine.now(), 100);
    EXPECT_EQ(wait_for_input_until(200), WaitOutcome::timed_out);
    EXPECT_EQ(wait_for_input_until(1000), WaitOutcome::input);
    EXPECT_EQ(machine.now(), 250);
    EXPECT_EQ(keyboard_bios_read_key(), bios_key_for_character('k'));
}

TEST(Waiting, PresentsTheScreenBeforeAWaitOnlyWhenItChanged) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    machine.type("abc");
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(machine.present_count(), 1);
    // The key must go first, or the next wait would return at once for it and leave the b step
    // untaken.
    discard_waiting_keys();
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(machine.present_count(), 1);
    discard_waiting_keys();
    graphics_set_pixel(3, 3);
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(machine.present_count(), 2);
}

// The program on a thread of its own: each step is taken when it waits, and the screen is read in between.
TEST(ScriptedProgram, RunsUntilItWaitsWithNoStepLeft) {
    // The string and the flag are shared with the program's thread without a lock; the checks rely
    // on each call to the machine returning only when the program waits again or has ended.
    ScriptedMachine machine;
    std::string typed;
    bool shut_down_normally = false;
    machine.run_program([&] {
        if (graphics_set_video_mode(GRAPHICS_MODE_EGA) == 0) return;
        for (;;) {
            if (wait_for_input() == WaitOutcome::quit_requested) break;
            while (keyboard_key_waiting()) typed += static_cast<char>(key_word_character(keyboard_bios_read_key()));
        }
        // Reached only through the break on a quit request; a failed mode change returns earlier
        // and leaves the flag false.
        shut_down_normally = true;
    });
    EXPECT_EQ(video_mode(), VideoMode::ega);
    machine.type("ab");
    EXPECT_EQ(typed, "ab");
    machine.type("c");
    EXPECT_EQ(typed, "abc");
    machine.end_program();
    EXPECT_TRUE(machine.program_ended());
    EXPECT_TRUE(shut_down_normally);
}

}  // namespace
