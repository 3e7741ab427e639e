/*
 * Sorts each key press into one of three results: a key word to deliver, nothing at all, or a key
 * left to the text input. Special keys are looked up first by their place on the keyboard,
 * whatever the modifiers; then come the Alt and Ctrl combinations, and what remains is typed text.
 * One shift state, chosen by shift_of, steers all these steps.
 */
#include "platform/sdl/key_translation.h"

#include <array>

namespace {

struct CursorKey {
    SDL_Scancode scancode;
    BiosKeyWord plain;
    BiosKeyWord with_ctrl;  // 0: nothing with Ctrl
};

// Up, Down, Ins and Del have no Ctrl word here, so with Ctrl they deliver nothing.
constexpr std::array<CursorKey, 10> cursor_keys = {{
    {SDL_SCANCODE_HOME, BIOS_KEY_HOME, BIOS_KEY_CTRL_HOME},
    {SDL_SCANCODE_END, BIOS_KEY_END, BIOS_KEY_CTRL_END},
    {SDL_SCANCODE_PAGEUP, BIOS_KEY_PGUP, BIOS_KEY_CTRL_PGUP},
    {SDL_SCANCODE_PAGEDOWN, BIOS_KEY_PGDN, BIOS_KEY_CTRL_PGDN},
    {SDL_SCANCODE_LEFT, BIOS_KEY_LEFT, BIOS_KEY_CTRL_LEFT},
    {SDL_SCANCODE_RIGHT, BIOS_KEY_RIGHT, BIOS_KEY_CTRL_RIGHT},
    {SDL_SCANCODE_UP, BIOS_KEY_UP, 0},
    {SDL_SCANCODE_DOWN, BIOS_KEY_DOWN, 0},
    {SDL_SCANCODE_INSERT, BIOS_KEY_INS, 0},
    {SDL_SCANCODE_DELETE, BIOS_KEY_DEL, 0},
}};

struct KeypadScancode {
    SDL_Scancode scancode;
    KeypadKey key;
};

constexpr std::array<KeypadScancode, 11> keypad_scancodes = {{
    {SDL_SCANCODE_KP_7, KeypadKey::home_7},   {SDL_SCANCODE_KP_8, KeypadKey::up_8},
    {SDL_SCANCODE_KP_9, KeypadKey::pgup_9},   {SDL_SCANCODE_KP_4, KeypadKey::left_4},
    {SDL_SCANCODE_KP_5, KeypadKey::centre_5}, {SDL_SCANCODE_KP_6, KeypadKey::right_6},
    {SDL_SCANCODE_KP_1, KeypadKey::end_1},    {SDL_SCANCODE_KP_2, KeypadKey::down_2},
    {SDL_SCANCODE_KP_3, KeypadKey::pgdn_3},   {SDL_SCANCODE_KP_0, KeypadKey::ins_0},
    {SDL_SCANCODE_KP_PERIOD, KeypadKey::del_point},
}};

// Reduces the modifiers to a single state, with Alt before Ctrl before Shift: Ctrl and left Alt
// together count as Alt. While KMOD_MODE (AltGr) is set, left Alt is ignored.
KeyShift shift_of(Uint16 modifiers) {
    if ((modifiers & KMOD_LALT) && !(modifiers & KMOD_MODE)) return KeyShift::alt;
    if (modifiers & KMOD_CTRL) return KeyShift::ctrl;
    if (modifiers & KMOD_SHIFT) return KeyShift::shift;
    return KeyShift::none;
}

// Marks the key as dealt with even when there is no key word, so text that follows the press is
// dropped.
KeyPressTranslation word(std::optional<BiosKeyWord> key_word) { return {key_word, false}; }

// The character of the US key in the same place, for Alt: the BIOS reports the key, not what it types.
std::optional<char> us_key_character(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
    // The digit 0 needs its own case below, because SDL numbers its scancode after 9, not before
    // 1.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode == SDL_SCANCODE_MINUS) return '-';
    if (scancode == SDL_SCANCODE_EQUALS) return '=';
    return std::nullopt;
}

// An empty result means that this is not a special key and the caller goes on; a result holding an
// empty word means that the key is known but delivers nothing. Mixing up the two would let F11 or
// Alt-Home go on to the later steps.
std::optional<KeyPressTranslation> translate_special_key(SDL_Scancode scancode, KeyShift shift, bool num_lock) {
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return word(bios_key_for_function_key(scancode - SDL_SCANCODE_F1 + 1, shift));
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE: return word(BIOS_KEY_ESC);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return word(shift == KeyShift::ctrl ? BIOS_KEY_CTRL_ENTER : BIOS_KEY_ENTER);
    case SDL_SCANCODE_BACKSPACE: return word(shift == KeyShift::ctrl ? bios_key_word(0x0E, 0x7F) : BIOS_KEY_BACKSPACE);
    case SDL_SCANCODE_TAB: return word(shift == KeyShift::shift ? BIOS_KEY_SHIFT_TAB : BIOS_KEY_TAB);
    case SDL_SCANCODE_F11:
    case SDL_SCANCODE_F12: return word(std::nullopt);
    default: break;
    }
    for (const CursorKey& key : cursor_keys) {
        if (key.scancode != scancode) continue;
        if (shift == KeyShift::ctrl) return word(key.with_ctrl ? std::optional<BiosKeyWord>(key.with_ctrl) : std::nullopt);
        if (shift == KeyShift::alt) return word(std::nullopt);
        return word(key.plain);
    }
    // Keypad keys outside the table, such as plus and minus, fall through and are treated like
    // ordinary keys.
    for (const KeypadScancode& key : keypad_scancodes)
        if (key.scancode == scancode) return word(bios_key_for_keypad(key.key, num_lock, shift));
    return std::nullopt;
}

}  // namespace

KeyPressTranslation translate_key_press(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers) {
    const KeyShift shift = shift_of(modifiers);
    if (const std::optional<KeyPressTranslation> special = translate_special_key(scancode, shift, modifiers & KMOD_NUM))
        return *special;
    if (shift == KeyShift::alt) {
        const std::optional<char> key = us_key_character(scancode);
        return word(key ? bios_key_for_alt_key(*key) : std::nullopt);
    }
    // On a German layout the key in the place of the US Y has the keycode z, so Ctrl with it gives
    // Ctrl-Z. The fallback by place can also pass on a digit, '-' or '='.
    if (shift == KeyShift::ctrl) {
        // The letter that the layout puts on the key; a layout without Latin letters falls back on the key's place.
        if (keycode >= SDLK_a && keycode <= SDLK_z) return word(bios_key_for_ctrl_letter(static_cast<char>(keycode)));
        const std::optional<char> key = us_key_character(scancode);
        return word(key ? bios_key_for_ctrl_letter(*key) : std::nullopt);
    }
    // Shift alone also ends here, since the text input already delivers the shifted character.
    return {std::nullopt, true};
}
