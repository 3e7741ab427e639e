// Every input of the program reaches the commands as one key code: a typed character keeps its code, and the
// cursor, editing and function keys get codes of their own; mouse buttons arrive as the codes of Enter and of
// the two keys that move a command bar's highlight. Input is polled: nothing is read in the background, and
// long work asks check_key whether ESC was pressed.
//
// A loop that waits for the user waits through the PC's wait (platform/pc/waiting.h) whenever its poll finds
// nothing, so an idle program uses no processor time. When the user asks to quit (the window closed, a
// signal), the key that a wait here returns is ESC, so that every question in progress ends as though it were
// left; the command loop sees quit_requested() and shuts down.
#pragma once

#include <cstdint>

#include "platform/pc/bios_keys.h"
#include "platform/pc/host.h"

// Fits in a byte; 0 means that no key came.
using KeyCode = int;

inline constexpr KeyCode KEY_NONE = 0;
inline constexpr KeyCode KEY_CTRL_A = 1;
inline constexpr KeyCode KEY_BACKSPACE = 8;
inline constexpr KeyCode KEY_TAB = 9;
inline constexpr KeyCode KEY_ENTER = 13;  // also the left mouse button
inline constexpr KeyCode KEY_CTRL_S = 19;
inline constexpr KeyCode KEY_ESC = 27;
inline constexpr KeyCode KEY_RIGHT = 28;
inline constexpr KeyCode KEY_LEFT = 29;
inline constexpr KeyCode KEY_UP = 30;
inline constexpr KeyCode KEY_DOWN = 31;
inline constexpr KeyCode KEY_HOME = 200;
inline constexpr KeyCode KEY_END = 201;
inline constexpr KeyCode KEY_PGUP = 202;
inline constexpr KeyCode KEY_PGDN = 203;
inline constexpr KeyCode KEY_CTRL_HOME = 204;
inline constexpr KeyCode KEY_CTRL_END = 205;
inline constexpr KeyCode KEY_INS = 206;
inline constexpr KeyCode KEY_DEL = 207;
inline constexpr KeyCode KEY_CTRL_RIGHT = 208;  // also the right mouse button
inline constexpr KeyCode KEY_CTRL_LEFT = 209;   // also both buttons, or the middle one
inline constexpr KeyCode KEY_F1 = 210;          // F1 .. F10: 210 .. 219
inline constexpr KeyCode KEY_F10 = 219;

[[nodiscard]] constexpr KeyCode function_key(int number) { return KEY_F1 + number - 1; }

// A non-zero character is the key code; otherwise the scan code is looked up in the table of the keys above,
// and a scan code not in it (Alt combinations and the like) is itself the key code. A typed character 28 to
// 31 or 200 to 219 cannot be told from the key of the same code.
[[nodiscard]] KeyCode translate_key(BiosKeyWord word);

// Letters a-z become upper case; every other code stays.
[[nodiscard]] KeyCode upper_case_key(KeyCode key);

// The translated waiting key, removed from the buffer; 0 when none waits. Never waits.
[[nodiscard]] KeyCode poll_key();
[[nodiscard]] KeyCode get_input_key();

// For long work: 0 when no key waits; a waiting Ctrl-A is left in the buffer and gives 0 (so a redraw started
// with Ctrl-A cannot be stopped by it); any other key is read and its code returned (callers stop on ESC).
[[nodiscard]] KeyCode check_key();

// Never waits: the waiting key's code; else, after a change of the mouse buttons, 13 for the left button,
// 208 for the right one, 209 for any other pressed state; else 0 (also for a release).
[[nodiscard]] KeyCode read_key_or_mouse();

// read_key_or_mouse, telling whether anything came at all. A loop waits for the user only when nothing came:
// a release gives no key, but another change may be queued behind it.
struct KeyOrMouse {
    KeyCode key = KEY_NONE;
    bool came = false;
};
[[nodiscard]] KeyOrMouse read_key_or_mouse_event();

// Waits until a code of 2 or more comes through read_key_or_mouse and returns it: 0 and Ctrl-A are skipped.
[[nodiscard]] KeyCode wait_key();

// Waits until a key (read and dropped) or a change of the mouse buttons.
void wait_key_or_click();

// Waits like wait_key_or_click; returns the key code, or the raw button state (1 to 7) after a button change.
// A release to no button is no change here: it ends no wait.
[[nodiscard]] int get_key_or_click();

// For the loops that wait here: blocks until input may have come (or the deadline). True when the user asked to
// quit at this wait; the caller then answers as though ESC were pressed.
[[nodiscard]] bool wait_for_user();
[[nodiscard]] bool wait_for_user_until(HostMilliseconds deadline);
