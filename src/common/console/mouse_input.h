// The mouse as the program sees it: whether a driver answered, the button changes that become key codes, and
// the motion that pop-up menus and the cursor loops turn into directions. Without a driver no driver call is
// made at all.
#pragma once

#include <cstdint>
#include <optional>

#include "common/console/keys.h"
#include "platform/pc/mouse.h"

// 1 when a mouse driver answered at start (detect_mouse); also set by the mouse setup.
extern std::uint8_t mouse_present;
// The button state last reported by mouse_button_event; 0 at start.
extern std::uint16_t mouse_last_buttons;
// Motion summed by mouse_direction_key between calls, in mickeys.
extern std::int16_t mouse_dir_x;
extern std::int16_t mouse_dir_y;

// Button states as the driver reports them.
inline constexpr std::uint16_t BUTTONS_LEFT = 1;
inline constexpr std::uint16_t BUTTONS_RIGHT = 2;

// True, with mouse_present set, when the driver's interrupt vector is set and its reset answers.
[[nodiscard]] bool detect_mouse();

[[nodiscard]] MouseReset mouse_reset();
[[nodiscard]] MouseState mouse_get_state();
[[nodiscard]] MouseMotion mouse_read_motion();
void mouse_set_speed(std::int16_t double_speed_threshold);
// Reads and drops the motion counters when a mouse is present.
void discard_mouse_motion();

// 0 without a mouse; the button state when it differs from mouse_last_buttons (which then takes it), else 0.
// A release to no button therefore gives 0.
[[nodiscard]] std::uint16_t mouse_button_event();
// The same, telling a release (0) from no change (nothing), for the loops that wait only when nothing came.
[[nodiscard]] std::optional<std::uint16_t> mouse_button_change();

// The key code of a button state: 13 for the left button, 208 for the right one, 209 for the others.
[[nodiscard]] KeyCode key_of_button_state(std::uint16_t state);

enum class MouseThreshold { fine, coarse };  // 10 or 100 mickeys

// A keypad digit ("8" north, "9" northeast, ... "7" northwest) once the motion summed since the last digit
// reaches the threshold on either axis; 0 before that, and without a mouse.
[[nodiscard]] KeyCode mouse_direction_key(MouseThreshold threshold);

// "1", "4", "7" give Left; "3", "6", "9" Right; "8" Up; "2" Down; "5" gives 0; other codes stay.
[[nodiscard]] KeyCode keypad_to_arrow(KeyCode key);
