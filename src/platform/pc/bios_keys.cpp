/*
 * Builds key words from constant tables and keeps no state between calls. Typed characters, Ctrl
 * letters and Alt letters find their scan code by a linear search of the US layout table, while
 * the Alt top row computes it from the key's place in a string. A keypad key is turned into a
 * table row first, and that row gives both its scan code and what it yields under each shift
 * state.
 */
#include "platform/pc/bios_keys.h"

#include <array>
#include <string_view>

namespace {

// The US keyboard's character keys: the unshifted and the shifted character of each.
struct KeyCharacters {
    std::uint8_t scan_code;
    char plain;
    char shifted;
};

constexpr std::array<KeyCharacters, 48> us_keys = {{
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'}, {0x07, '6', '^'},
    {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'}, {0x0C, '-', '_'}, {0x0D, '=', '+'},
    {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'}, {0x13, 'r', 'R'}, {0x14, 't', 'T'}, {0x15, 'y', 'Y'},
    {0x16, 'u', 'U'}, {0x17, 'i', 'I'}, {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'},
    {0x1E, 'a', 'A'}, {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'}, {0x29, '`', '~'},
    {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'}, {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},
    {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'}, {0x34, '.', '>'}, {0x35, '/', '?'}, {0x39, ' ', ' '},
}};

constexpr std::uint8_t SCAN_KEYPAD_7 = 0x47;

struct KeypadCodes {
    char digit;
    BiosKeyWord cursor;
    BiosKeyWord ctrl_cursor;  // 0: the BIOS gives nothing
};

// The row number is the scan code less 47h, so the minus and plus rows must stay although no
// KeypadKey leads to them: '4' in row 4 gives 4Bh.
constexpr std::array<KeypadCodes, 13> keypad_codes = {{
    {'7', BIOS_KEY_HOME, BIOS_KEY_CTRL_HOME},
    {'8', BIOS_KEY_UP, 0},
    {'9', BIOS_KEY_PGUP, BIOS_KEY_CTRL_PGUP},
    {'-', 0, 0},  // 4Ah: the keypad minus, not one of ours
    {'4', BIOS_KEY_LEFT, BIOS_KEY_CTRL_LEFT},
    {'5', 0, 0},
    {'6', BIOS_KEY_RIGHT, BIOS_KEY_CTRL_RIGHT},
    {'+', 0, 0},  // 4Eh: the keypad plus
    {'1', BIOS_KEY_END, BIOS_KEY_CTRL_END},
    {'2', BIOS_KEY_DOWN, 0},
    {'3', BIOS_KEY_PGDN, BIOS_KEY_CTRL_PGDN},
    {'0', BIOS_KEY_INS, 0},
    {'.', BIOS_KEY_DEL, 0},
}};

// Scan code 47h + the index in keypad_codes of each KeypadKey.
constexpr std::array<int, 11> keypad_index = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Characters that the table lacks, control characters among them, give 0.
std::uint8_t us_scan_code_of_character(char character) {
    for (const KeyCharacters& key : us_keys)
        if (key.plain == character || key.shifted == character) return key.scan_code;
    return 0;
}

BiosKeyWord bios_key_for_character(std::uint8_t character) {
    if (character >= 0x80) return bios_key_word(0, character);
    return bios_key_word(us_scan_code_of_character(static_cast<char>(character)), character);
}

std::optional<BiosKeyWord> bios_key_for_ctrl_letter(char letter) {
    const char plain = lower(letter);
    if (plain < 'a' || plain > 'z') return std::nullopt;
    // 'C' is lowered to 'c', which has scan code 2Eh and becomes character 3: 2E03h.
    return bios_key_word(us_scan_code_of_character(plain), static_cast<std::uint8_t>(plain - 'a' + 1));
}

std::optional<BiosKeyWord> bios_key_for_alt_key(char key) {
    const char plain = lower(key);
    constexpr std::string_view top_row = "1234567890-=";
    // '1' at place 0 gives 78h, '0' at place 9 gives 81h and '=' at place 11 gives 83h. This
    // search must precede the letter test, which would turn these keys away.
    if (const std::size_t place = top_row.find(plain); place != std::string_view::npos)
        return bios_key_word(static_cast<std::uint8_t>(SCAN_ALT_1 + place), 0);
    if (plain < 'a' || plain > 'z') return std::nullopt;
    return bios_key_word(us_scan_code_of_character(plain), 0);
}

std::optional<BiosKeyWord> bios_key_for_keypad(KeypadKey key, bool num_lock, KeyShift shift) {
    const int index = keypad_index[static_cast<std::size_t>(key)];
    const KeypadCodes& codes = keypad_codes[static_cast<std::size_t>(index)];
    const auto scan_code = static_cast<std::uint8_t>(SCAN_KEYPAD_7 + index);
    // Ctrl is settled before Num Lock is looked at, so Num Lock makes no difference to it.
    if (shift == KeyShift::ctrl) {
        if (codes.ctrl_cursor == 0) return std::nullopt;
        return codes.ctrl_cursor;
    }
    if (shift == KeyShift::alt) return std::nullopt;  // Alt with keypad digits types a code; not offered
    // Shift reverses Num Lock, so exactly one of the two gives the digit: home_7 is 4737h with Num
    // Lock alone and 4700h with both or neither.
    if (num_lock != (shift == KeyShift::shift)) return bios_key_word(scan_code, static_cast<std::uint8_t>(codes.digit));
    if (codes.cursor == 0) return std::nullopt;
    return codes.cursor;
}
