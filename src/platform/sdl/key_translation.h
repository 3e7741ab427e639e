// How a key pressed in the window becomes a key word of the keyboard BIOS. Characters come from the window's
// text input, so that every keyboard layout and AltGr work; the keys that type no character (Enter, cursor and
// function keys, the keypad, Ctrl and Alt combinations) are translated here, when they go down.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/pc/bios_keys.h"

struct KeyPressTranslation {
    std::optional<BiosKeyWord> word;  // the key word to deliver, if any
    // True when the key is left to the text input that follows it; otherwise any text that follows the press
    // (as X sends for Alt-X or a keypad digit) belongs to it and is dropped.
    bool typed_as_text = false;
};

// Alt is the left Alt key only, so that the right one can stay AltGr. The keypad gives digits with Num Lock
// (or Shift without it) and cursor keys without; F11, F12 and the keys the BIOS does not report give nothing.
[[nodiscard]] KeyPressTranslation translate_key_press(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers);
