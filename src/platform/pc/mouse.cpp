/*
 * Models a mouse driver between the host, which delivers buttons and motion, and the program,
 * which reads them through the driver functions. Deliveries update a queue of button states, two
 * motion counters and a pointer position, and then note that input arrived. Reading the state
 * takes one entry from the queue, and reading the motion clears the counters. Without an installed
 * driver, reset, state and motion return their zero defaults.
 */
#include "platform/pc/mouse.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "platform/pc/memory.h"
#include "platform/pc/video.h"
#include "platform/pc/waiting.h"

namespace {

// Where the vector points while a driver is installed: a place in the BIOS area, never called.
constexpr std::uint16_t DRIVER_SEGMENT = 0xF000;
constexpr std::uint16_t DRIVER_OFFSET = 0xEF33;

bool installed = false;
std::int16_t button_count = 0;
std::uint16_t buttons_now = 0;
std::deque<std::uint16_t> unreported_changes;
int motion_x = 0;
int motion_y = 0;
int pointer_x = 0;
int pointer_y = 0;
std::int16_t double_speed = 64;

std::int16_t saturate(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// Stores both words low byte first, as the processor reads a vector: F000:EF33 becomes 33, EF, 00,
// F0 from offset 0x00CC upwards.
void write_vector(std::uint16_t segment, std::uint16_t offset) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(offset & 0xFF), static_cast<std::uint8_t>(offset >> 8),
                                   static_cast<std::uint8_t>(segment & 0xFF), static_cast<std::uint8_t>(segment >> 8)};
    for (std::uint16_t i = 0; i < 4; ++i) write_memory_byte(0, static_cast<std::uint16_t>(MOUSE_VECTOR_OFFSET + i), bytes[i]);
}

void centre_pointer() {
    const ScreenGeometry geometry = screen_geometry();
    pointer_x = geometry.width / 2;
    pointer_y = geometry.height / 2;
}

}  // namespace

MouseReset mouse_driver_reset() {
    if (!installed) return {};
    unreported_changes.clear();
    motion_x = motion_y = 0;
    centre_pointer();
    return {MOUSE_DRIVER_ANSWERS, button_count};
}

MouseState mouse_driver_state() {
    if (!installed) return {};
    // A press and release between two reads queue 1 and 0: the next read reports 1, the one after
    // it 0, and later ones the present state. The pointer position is the current one even beside
    // an older button state.
    std::uint16_t reported = buttons_now;
    if (!unreported_changes.empty()) {
        reported = unreported_changes.front();
        unreported_changes.pop_front();
    }
    return {reported, static_cast<std::int16_t>(pointer_x), static_cast<std::int16_t>(pointer_y)};
}

MouseMotion mouse_driver_motion() {
    if (!installed) return {};
    const MouseMotion motion{saturate(motion_x), saturate(motion_y)};
    motion_x = motion_y = 0;
    return motion;
}

void mouse_driver_set_double_speed(std::int16_t mickeys_per_second) { double_speed = mickeys_per_second; }

std::int16_t mouse_driver_double_speed() { return double_speed; }

void install_mouse_driver(int buttons) {
    installed = true;
    button_count = static_cast<std::int16_t>(buttons);
    write_vector(DRIVER_SEGMENT, DRIVER_OFFSET);
}

void remove_mouse_driver() {
    installed = false;
    write_vector(0, 0);
}

void deliver_mouse_buttons(std::uint16_t buttons) {
    if (buttons == buttons_now) return;
    buttons_now = buttons;
    unreported_changes.push_back(buttons);
    note_input_arrived();
}

void deliver_mouse_motion(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // Clamped at each delivery, so 32760 plus 20 stays at 32767 and a later motion back counts
    // down from there.
    motion_x = saturate(motion_x + dx);
    motion_y = saturate(motion_y + dy);
    const ScreenGeometry geometry = screen_geometry();
    // The pointer moves one pixel per mickey. The inner max keeps the upper bound from falling
    // below 0, since std::clamp needs ordered bounds even if the screen has no width.
    pointer_x = std::clamp(pointer_x + dx, 0, std::max(0, geometry.width - 1));
    pointer_y = std::clamp(pointer_y + dy, 0, std::max(0, geometry.height - 1));
    note_input_arrived();
}
