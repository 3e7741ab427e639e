// The mouse driver (interrupt 33h) that the host installs when it has a mouse: it then puts the driver's address
// into the interrupt vector at 0000:00CCh, where the program looks before it calls. Button changes are queued,
// so that a click pressed and released between two reads of the state still counts; motion is counted in
// mickeys until it is read.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t MOUSE_LEFT_BUTTON = 1;
inline constexpr std::uint16_t MOUSE_RIGHT_BUTTON = 2;
inline constexpr std::uint16_t MOUSE_MIDDLE_BUTTON = 4;
inline constexpr std::uint16_t MOUSE_VECTOR_OFFSET = 0x00CC;  // in segment 0: four bytes, offset then segment
inline constexpr std::int16_t MOUSE_DRIVER_ANSWERS = -1;

struct MouseReset {
    std::int16_t status = 0;  // MOUSE_DRIVER_ANSWERS when a driver is installed, else 0
    std::int16_t buttons = 0;
};

struct MouseState {
    std::uint16_t buttons = 0;  // MOUSE_LEFT_BUTTON | MOUSE_RIGHT_BUTTON | MOUSE_MIDDLE_BUTTON
    std::int16_t x = 0;         // screen pixels
    std::int16_t y = 0;
};

struct MouseMotion {
    std::int16_t dx = 0;  // mickeys, positive to the right
    std::int16_t dy = 0;  // positive downwards
    friend bool operator==(MouseMotion, MouseMotion) = default;
};

// Function 00h: forgets queued changes and counted motion and puts the pointer in the middle of the screen.
[[nodiscard]] MouseReset mouse_driver_reset();
// Function 03h: the oldest button state not yet reported, else the present one; and the pointer's position.
[[nodiscard]] MouseState mouse_driver_state();
// Function 0Bh: the motion since the last call.
[[nodiscard]] MouseMotion mouse_driver_motion();
// Function 13h: the speed above which the driver would double the motion. The program sets it so high that it
// never does, and this driver never doubles.
void mouse_driver_set_double_speed(std::int16_t mickeys_per_second);
[[nodiscard]] std::int16_t mouse_driver_double_speed();

// For the host.
void install_mouse_driver(int button_count);
void remove_mouse_driver();
// The buttons now held; a state equal to the last one delivered is no change and is dropped.
void deliver_mouse_buttons(std::uint16_t buttons);
// Motion in mickeys; the counters stop at the ends of their 16-bit range rather than wrap.
void deliver_mouse_motion(int dx, int dy);
