/*
 * Polls the mouse driver and turns what it reports into key codes, so menus and cursor loops need
 * no mouse handling of their own. detect_mouse sets mouse_present, which the polling functions
 * test before they call the driver. Buttons are reported as changes against mouse_last_buttons,
 * and motion is summed in mouse_dir_x and mouse_dir_y until it is large enough for a direction.
 * Both are shared by all callers, so a change or a motion taken by one loop is gone for the next.
 */
#include "common/console/mouse_input.h"

#include <cstdlib>

#include "common/base/geometry.h"
#include "platform/pc/memory.h"

std::uint8_t mouse_present = 0;
std::uint16_t mouse_last_buttons = 0;
std::int16_t mouse_dir_x = 0;
std::int16_t mouse_dir_y = 0;

namespace {

constexpr int FINE_MICKEYS = 10;
constexpr int COARSE_MICKEYS = 100;
constexpr int VECTOR_BYTES = 4;

// The keypad digits of the eight compass sectors, from north clockwise.
constexpr char SECTOR_DIGITS[8] = {'8', '9', '6', '3', '2', '1', '4', '7'};

bool mouse_vector_is_set() {
    for (int i = 0; i < VECTOR_BYTES; ++i)
        if (read_memory_byte(0, static_cast<std::uint16_t>(MOUSE_VECTOR_OFFSET + i)) != 0) return true;
    return false;
}

// Added as int and then limited: 32760 plus 100 stays at 32767, where a 16-bit wrap would give
// -32676 and turn the direction round.
std::int16_t add_saturating(std::int16_t sum, std::int16_t motion) {
    const int total = sum + motion;
    return static_cast<std::int16_t>(total > INT16_MAX ? INT16_MAX : total < INT16_MIN ? INT16_MIN : total);
}

}  // namespace

bool detect_mouse() {
    // The vector is tested first, and && skips the driver call when all its bytes are 0.
    mouse_present = mouse_vector_is_set() && mouse_reset().status == MOUSE_DRIVER_ANSWERS ? 1 : 0;
    return mouse_present == 1;
}

MouseReset mouse_reset() { return mouse_driver_reset(); }

MouseState mouse_get_state() { return mouse_driver_state(); }

MouseMotion mouse_read_motion() { return mouse_driver_motion(); }

void mouse_set_speed(std::int16_t double_speed_threshold) { mouse_driver_set_double_speed(double_speed_threshold); }

void discard_mouse_motion() {
    if (mouse_present) [[maybe_unused]] const MouseMotion dropped = mouse_read_motion();
}

std::optional<std::uint16_t> mouse_button_change() {
    if (!mouse_present) return std::nullopt;
    const std::uint16_t state = mouse_get_state().buttons;
    if (state == mouse_last_buttons) return std::nullopt;
    // Stored at once, so a held button is reported a single time: pressing left gives 1, further
    // polls give nothing, and letting go gives a 0 that is still a change.
    mouse_last_buttons = state;
    return state;
}

std::uint16_t mouse_button_event() { return mouse_button_change().value_or(0); }

KeyCode key_of_button_state(std::uint16_t state) {
    if (state == BUTTONS_LEFT) return KEY_ENTER;
    if (state == BUTTONS_RIGHT) return KEY_CTRL_RIGHT;
    // State 0 would end here too, so callers have to sort out a release before asking for its key.
    return KEY_CTRL_LEFT;
}

KeyCode mouse_direction_key(MouseThreshold threshold) {
    if (!mouse_present) return KEY_NONE;
    const int limit = threshold == MouseThreshold::coarse ? COARSE_MICKEYS : FINE_MICKEYS;
    const MouseMotion motion = mouse_read_motion();
    mouse_dir_x = add_saturating(mouse_dir_x, motion.dx);
    mouse_dir_y = add_saturating(mouse_dir_y, motion.dy);
    if (mouse_dir_x == 0 && mouse_dir_y == 0) return KEY_NONE;
    if (std::abs(mouse_dir_x) < limit && std::abs(mouse_dir_y) < limit) return KEY_NONE;
    const int sector = compass_direction(Point{0, 0}, Point{mouse_dir_x, mouse_dir_y}).sector;
    // Both sums start afresh after a digit, and what exceeded the threshold is dropped: a motion
    // of 25 at the fine limit of 10 gives one digit, not two.
    mouse_dir_x = mouse_dir_y = 0;
    return SECTOR_DIGITS[sector & 7];
}

// Diagonals go by their horizontal part, so just straight north and south become Up and Down.
KeyCode keypad_to_arrow(KeyCode key) {
    switch (key) {
    case '1':
    case '4':
    case '7': return KEY_LEFT;
    case '3':
    case '6':
    case '9': return KEY_RIGHT;
    case '8': return KEY_UP;
    case '2': return KEY_DOWN;
    case '5': return KEY_NONE;
    default: return key;
    }
}
