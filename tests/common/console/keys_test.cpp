// Key codes from BIOS key words, the polls and waits of the keyboard, and the mouse buttons and motion as keys.
#include <gtest/gtest.h>

#include "common/console/keys.h"
#include "common/console/mouse_input.h"
#include "console_fixture.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/memory.h"
#include "platform/pc/quit_requests.h"

namespace {

TEST(TranslateKey, GivesCharactersTheirCodeAndKeysTheirOwn) {
    struct Case {
        BiosKeyWord word;
        KeyCode key;
    };
    const Case cases[] = {
        {0x1E61, 'a'},  {0x1C0D, 13},   {0x011B, 27},   {0x0E08, 8},    {0x1F13, 19},   // a, Enter, ESC, BS, ^S
        {0x3B00, 210},  {0x4400, 219},  {0x2D00, 45},   {0x1000, 16},                  // F1, F10, Alt-X, Alt-Q
        {0x4D00, 28},   {0x4B00, 29},   {0x4800, 30},   {0x5000, 31},                  // arrows
        {0x4700, 200},  {0x4F00, 201},  {0x4900, 202},  {0x5100, 203},                 // Home End PgUp PgDn
        {0x7700, 204},  {0x7500, 205},  {0x5200, 206},  {0x5300, 207},                 // ^Home ^End Ins Del
        {0x7400, 208},  {0x7300, 209},  {0x4838, '8'},  {0x0082, 0x82},                // ^Right ^Left, keypad 8
        {0x5400, 0x54}, {0x8400, 0x84},                                               // Shift-F1, Ctrl-PgUp
    };
    for (const Case& c : cases) EXPECT_EQ(translate_key(c.word), c.key) << std::hex << c.word;
}

TEST(KeypadToArrow, TurnsDigitsIntoArrows) {
    const std::pair<KeyCode, KeyCode> cases[] = {{'1', 29}, {'4', 29}, {'7', 29}, {'3', 28}, {'6', 28}, {'9', 28},
                                                 {'8', 30}, {'2', 31}, {'5', 0},  {'a', 'a'}, {13, 13}};
    for (const auto& [digit, arrow] : cases) EXPECT_EQ(keypad_to_arrow(digit), arrow) << digit;
}

class Keyboard : public ::testing::Test {
protected:
    ConsoleMachine console{VideoMode::ega};
};

TEST_F(Keyboard, PollsNeverWaitAndTakeTheWaitingKey) {
    EXPECT_EQ(poll_key(), KEY_NONE);
    deliver_key_word(bios_key_for_character('q'));
    EXPECT_EQ(poll_key(), 'q');
    EXPECT_EQ(get_input_key(), KEY_NONE);
}

// A redraw started with Ctrl-A cannot be stopped: the Ctrl-A stays in the buffer until the next wait skips it.
TEST_F(Keyboard, CheckKeyLeavesCtrlAForTheNextWait) {
    deliver_key_word(*bios_key_for_ctrl_letter('a'));
    deliver_key_word(BIOS_KEY_ESC);
    EXPECT_EQ(check_key(), KEY_NONE);
    EXPECT_EQ(check_key(), KEY_NONE);
    console.machine.type("x");
    EXPECT_EQ(wait_key(), KEY_ESC);  // the Ctrl-A was skipped
    EXPECT_EQ(wait_key(), 'x');
}

TEST_F(Keyboard, CheckKeyReadsAnyOtherKey) {
    EXPECT_EQ(check_key(), KEY_NONE);
    deliver_key_word(BIOS_KEY_ESC);
    EXPECT_EQ(check_key(), KEY_ESC);
    EXPECT_EQ(check_key(), KEY_NONE);
}

TEST_F(Keyboard, WaitKeyWaitsForTheScriptedKey) {
    console.machine.press(bios_key_for_function_key(3));
    EXPECT_EQ(wait_key(), function_key(3));
    EXPECT_EQ(console.machine.steps_left(), 0u);
}

TEST_F(Keyboard, ClosingTheWindowEndsAWaitAsEsc) {
    console.machine.close_window();
    EXPECT_EQ(wait_key(), KEY_ESC);
    EXPECT_TRUE(quit_requested());
}

TEST_F(Keyboard, WaitKeyOrClickEndsOnAClickAndDropsAKey) {
    console.machine.click();
    wait_key_or_click();
    console.machine.type("k");
    wait_key_or_click();
    EXPECT_EQ(poll_key(), KEY_NONE);
}

class MouseButtons : public ::testing::Test {
protected:
    ConsoleMachine console{VideoMode::ega};
};

TEST_F(MouseButtons, ArriveAsTheKeysOfTheirState) {
    ASSERT_EQ(mouse_present, 1);
    // Each state after a release: 1 left, 2 right, 3 both, 4 middle; 5 to 7 count as several buttons.
    const std::pair<std::uint16_t, KeyCode> cases[] = {
        {1, 13}, {2, 208}, {3, 209}, {4, 209}, {5, 209}, {6, 209}, {7, 209}};
    for (const auto& [state, key] : cases) {
        console.machine.click(state);
        EXPECT_EQ(wait_key(), key) << state;
        EXPECT_EQ(read_key_or_mouse(), KEY_NONE) << "the release reports nothing";
    }
}

TEST_F(MouseButtons, LeftThenAlsoRightThenLeftAgain) {
    console.machine.hold_buttons(MOUSE_LEFT_BUTTON)
        .hold_buttons(MOUSE_LEFT_BUTTON | MOUSE_RIGHT_BUTTON)
        .hold_buttons(MOUSE_LEFT_BUTTON)
        .hold_buttons(0)
        .type("z");
    EXPECT_EQ(wait_key(), 13);
    EXPECT_EQ(wait_key(), 209);
    EXPECT_EQ(wait_key(), 13);
    EXPECT_EQ(wait_key(), 'z');  // the release gave nothing
}

// Two quick clicks between two polls: the release queued after the first does not hide the second.
TEST_F(MouseButtons, ClicksQueuedBehindAReleaseAreNotLeftWaiting) {
    for (int i = 0; i < 2; ++i) {
        deliver_mouse_buttons(MOUSE_LEFT_BUTTON);
        deliver_mouse_buttons(0);
    }
    EXPECT_EQ(wait_key(), 13);
    EXPECT_EQ(wait_key(), 13);  // no step was scripted: neither waited
    deliver_mouse_buttons(MOUSE_RIGHT_BUTTON);
    deliver_mouse_buttons(0);
    deliver_mouse_buttons(MOUSE_LEFT_BUTTON);
    EXPECT_EQ(get_key_or_click(), 2);
    EXPECT_EQ(get_key_or_click(), 1);
}

TEST_F(MouseButtons, GetKeyOrClickGivesTheRawState) {
    console.machine.click(MOUSE_LEFT_BUTTON | MOUSE_RIGHT_BUTTON).type("w");
    EXPECT_EQ(get_key_or_click(), 3);
    EXPECT_EQ(get_key_or_click(), 'w');
}

// Without the driver's vector no call is made: a driver that would answer is not even asked.
TEST(MouseDetection, NeedsTheInterruptVector) {
    ConsoleMachine console{VideoMode::ega};
    for (std::uint16_t i = 0; i < 4; ++i) write_memory_byte(0, static_cast<std::uint16_t>(MOUSE_VECTOR_OFFSET + i), 0);
    EXPECT_FALSE(detect_mouse());
    EXPECT_EQ(mouse_present, 0);
    deliver_mouse_buttons(MOUSE_LEFT_BUTTON);
    EXPECT_EQ(read_key_or_mouse(), KEY_NONE);
}

TEST(MouseDetection, FindsNoDriverOnAMachineWithoutMouse) {
    ConsoleMachine console{VideoMode::ega, {.mouse = false}};
    EXPECT_FALSE(detect_mouse());
    EXPECT_EQ(mouse_direction_key(MouseThreshold::fine), KEY_NONE);
}

TEST_F(MouseButtons, SlowMotionAddsUpToOneDirection) {
    deliver_mouse_motion(9, 0);
    EXPECT_EQ(mouse_direction_key(MouseThreshold::fine), KEY_NONE);
    deliver_mouse_motion(2, 0);
    EXPECT_EQ(mouse_direction_key(MouseThreshold::fine), '6');
    EXPECT_EQ(mouse_dir_x, 0);
    EXPECT_EQ(mouse_direction_key(MouseThreshold::fine), KEY_NONE);
}

TEST_F(MouseButtons, MotionGivesTheKeypadDigitOfItsSector) {
    // Screen y grows downwards: downward motion is south.
    const struct {
        int dx, dy;
        KeyCode digit;
    } cases[] = {{0, -10, '8'}, {10, -10, '9'}, {10, 0, '6'}, {10, 10, '3'},
                 {0, 10, '2'},  {-10, 10, '1'}, {-10, 0, '4'}, {-10, -10, '7'}};
    for (const auto& c : cases) {
        deliver_mouse_motion(c.dx, c.dy);
        EXPECT_EQ(mouse_direction_key(MouseThreshold::fine), c.digit) << c.dx << "," << c.dy;
    }
    deliver_mouse_motion(99, 0);
    EXPECT_EQ(mouse_direction_key(MouseThreshold::coarse), KEY_NONE);
    deliver_mouse_motion(1, 0);
    EXPECT_EQ(mouse_direction_key(MouseThreshold::coarse), '6');
}

}  // namespace
