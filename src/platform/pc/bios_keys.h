// The keyboard BIOS's key words: the scan code of the key in the high byte, the character in the low byte. Keys
// that type no character (cursor keys, function keys, Alt combinations) have character 0. The scan codes are
// those of the PC keyboard, by the position of the key; the window and the scripted machine both build their
// key words here.
#pragma once

#include <cstdint>
#include <optional>

using BiosKeyWord = std::uint16_t;

[[nodiscard]] constexpr BiosKeyWord bios_key_word(std::uint8_t scan_code, std::uint8_t character) {
    return static_cast<BiosKeyWord>(scan_code << 8 | character);
}
[[nodiscard]] constexpr std::uint8_t key_word_scan_code(BiosKeyWord word) { return static_cast<std::uint8_t>(word >> 8); }
[[nodiscard]] constexpr std::uint8_t key_word_character(BiosKeyWord word) { return static_cast<std::uint8_t>(word & 0xFF); }

inline constexpr BiosKeyWord BIOS_KEY_ESC = 0x011B;
inline constexpr BiosKeyWord BIOS_KEY_BACKSPACE = 0x0E08;
inline constexpr BiosKeyWord BIOS_KEY_TAB = 0x0F09;
inline constexpr BiosKeyWord BIOS_KEY_SHIFT_TAB = 0x0F00;
inline constexpr BiosKeyWord BIOS_KEY_ENTER = 0x1C0D;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_ENTER = 0x1C0A;
inline constexpr BiosKeyWord BIOS_KEY_HOME = 0x4700;
inline constexpr BiosKeyWord BIOS_KEY_UP = 0x4800;
inline constexpr BiosKeyWord BIOS_KEY_PGUP = 0x4900;
inline constexpr BiosKeyWord BIOS_KEY_LEFT = 0x4B00;
inline constexpr BiosKeyWord BIOS_KEY_RIGHT = 0x4D00;
inline constexpr BiosKeyWord BIOS_KEY_END = 0x4F00;
inline constexpr BiosKeyWord BIOS_KEY_DOWN = 0x5000;
inline constexpr BiosKeyWord BIOS_KEY_PGDN = 0x5100;
inline constexpr BiosKeyWord BIOS_KEY_INS = 0x5200;
inline constexpr BiosKeyWord BIOS_KEY_DEL = 0x5300;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_LEFT = 0x7300;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_RIGHT = 0x7400;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_END = 0x7500;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_PGDN = 0x7600;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_HOME = 0x7700;
inline constexpr BiosKeyWord BIOS_KEY_CTRL_PGUP = 0x8400;

inline constexpr std::uint8_t SCAN_F1 = 0x3B;        // F1..F10: 3Bh..44h
inline constexpr std::uint8_t SCAN_SHIFT_F1 = 0x54;  // Shift-F1..F10: 54h..5Dh
inline constexpr std::uint8_t SCAN_CTRL_F1 = 0x5E;   // Ctrl-F1..F10: 5Eh..67h
inline constexpr std::uint8_t SCAN_ALT_F1 = 0x68;    // Alt-F1..F10: 68h..71h
inline constexpr std::uint8_t SCAN_ALT_1 = 0x78;     // Alt-1..Alt-9, Alt-0, Alt-minus, Alt-equals: 78h..83h
inline constexpr int FUNCTION_KEY_COUNT = 10;

enum class KeyShift { none, shift, ctrl, alt };

// F1..F10 (number 1..10) alone or with one shift key.
[[nodiscard]] constexpr BiosKeyWord bios_key_for_function_key(int number, KeyShift shift = KeyShift::none) {
    const int first = shift == KeyShift::shift ? SCAN_SHIFT_F1
                      : shift == KeyShift::ctrl ? SCAN_CTRL_F1
                      : shift == KeyShift::alt  ? SCAN_ALT_F1
                                                : SCAN_F1;
    return bios_key_word(static_cast<std::uint8_t>(first + number - 1), 0);
}

// A typed character (code page 437): for ASCII the scan code of the key that types it on a US keyboard, for the
// others 0, as when a character is typed by its code on the keypad.
[[nodiscard]] BiosKeyWord bios_key_for_character(std::uint8_t character);

// Ctrl with a letter ('A'..'Z' or 'a'..'z'): the letter's scan code and character 1..26. Nothing for another
// character.
[[nodiscard]] std::optional<BiosKeyWord> bios_key_for_ctrl_letter(char letter);

// Alt with a letter, a digit, '-' or '=': the key's scan code (letters and the keys above them) and character
// 0. Nothing for another character.
[[nodiscard]] std::optional<BiosKeyWord> bios_key_for_alt_key(char key);

// The scan code of the US keyboard key that types an ASCII character, or 0.
[[nodiscard]] std::uint8_t us_scan_code_of_character(char character);

// The keys of the numeric keypad, by what they show without Num Lock.
enum class KeypadKey { home_7, up_8, pgup_9, left_4, centre_5, right_6, end_1, down_2, pgdn_3, ins_0, del_point };

// A keypad key: with Num Lock (or Shift without it) the digit or point with the key's scan code, else the
// cursor key; Ctrl gives the Ctrl cursor keys. Nothing for the centre key without Num Lock, which the BIOS
// does not report.
[[nodiscard]] std::optional<BiosKeyWord> bios_key_for_keypad(KeypadKey key, bool num_lock, KeyShift shift);
