// Keys of the window as BIOS key words (the words from the PC keyboard BIOS's tables).
#include <gtest/gtest.h>

#include "platform/sdl/key_translation.h"

namespace {

// Tables of key presses, each with the result expected from translate_key_press, are run through
// it row by row. A press ends in one of three ways: it gives a BIOS key word at once, it is left
// to the text input that follows, or it gives nothing. No row expects both a word and text, since
// such a key would arrive twice.
struct Case {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    Uint16 modifiers;
    // The high byte is the scan code and the low byte the character: 1C0Dh is scan code 1Ch with a
    // carriage return. Keys without a character have 00h there.
    std::optional<BiosKeyWord> word;
    bool typed_as_text;
};

TEST(KeyTranslation, GivesTheBiosKeyWordsOfTheKeysThatTypeNoCharacter) {
    // Shift and Ctrl can change the scan code itself: F10 is 44h alone and 67h with Ctrl. F11 and
    // Ctrl with Up have no word and no text either, so they give nothing.
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 0x1C0D, false},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 0x1C0D, false},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0x011B, false},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, 0x0E08, false},
        {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 0x0F00, false},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 0x3B00, false},
        {SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, 0x4400, false},
        {SDL_SCANCODE_F10, SDLK_F10, KMOD_LCTRL, 0x6700, false},
        {SDL_SCANCODE_F2, SDLK_F2, KMOD_LSHIFT, 0x5500, false},
        {SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, std::nullopt, false},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, 0x4B00, false},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RCTRL, 0x7400, false},
        {SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, 0x7700, false},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, 0x5100, false},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, 0x5300, false},
        {SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL, std::nullopt, false},
    };
    for (const Case& key : cases) {
        const KeyPressTranslation translation = translate_key_press(key.scancode, key.keycode, key.modifiers);
        EXPECT_EQ(translation.word, key.word) << SDL_GetScancodeName(key.scancode);
        EXPECT_EQ(translation.typed_as_text, key.typed_as_text) << SDL_GetScancodeName(key.scancode);
    }
}

TEST(KeyTranslation, GivesKeypadDigitsWithNumLockAndCursorKeysWithoutEachOnce) {
    // The scan code stays the same and only the character differs: key 8 gives 4838h as a digit
    // ('8' is 38h) and 4800h as cursor up. Shift without Num Lock also gives the digit, as key 7
    // shows.
    const Case cases[] = {
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 0x4838, false},
        {SDL_SCANCODE_KP_8, SDLK_UP, KMOD_NONE, 0x4800, false},
        {SDL_SCANCODE_KP_1, SDLK_END, KMOD_NONE, 0x4F00, false},
        {SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NUM, 0x5133, false},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LSHIFT, 0x4737, false},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, std::nullopt, false},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NUM, std::nullopt, true},  // the "+" comes as text
    };
    for (const Case& key : cases) {
        const KeyPressTranslation translation = translate_key_press(key.scancode, key.keycode, key.modifiers);
        EXPECT_EQ(translation.word, key.word) << SDL_GetScancodeName(key.scancode);
        EXPECT_EQ(translation.typed_as_text, key.typed_as_text) << SDL_GetScancodeName(key.scancode);
    }
}

TEST(KeyTranslation, TakesAltByTheKeysPlaceCtrlByItsLetterAndLeavesTheRestToTheText) {
    // With Ctrl, both bytes follow the letter: 'a' gives scan code 1Eh and character 01h even when
    // the key sits in Q's place. Left Alt looks at the place alone, so that same key gives 1000h.
    // Right Alt is left to the text, with or without KMOD_MODE.
    const Case cases[] = {
        {SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0x2D00, false},
        {SDL_SCANCODE_Q, SDLK_a, KMOD_LALT, 0x1000, false},  // a French keyboard: the key in Q's place
        {SDL_SCANCODE_1, SDLK_1, KMOD_LALT, 0x7800, false},
        {SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, 0x1E01, false},  // the letter the layout gives the key
        {SDL_SCANCODE_S, SDLK_s, KMOD_RCTRL, 0x1F13, false},
        {SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE, std::nullopt, true},  // AltGr: a character follows
        {SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, std::nullopt, true},
        {SDL_SCANCODE_A, SDLK_a, KMOD_NONE, std::nullopt, true},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, std::nullopt, true},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, std::nullopt, true},
    };
    for (const Case& key : cases) {
        const KeyPressTranslation translation = translate_key_press(key.scancode, key.keycode, key.modifiers);
        // The modifiers are printed too, because several rows share the key Q.
        EXPECT_EQ(translation.word, key.word) << SDL_GetScancodeName(key.scancode) << " " << key.modifiers;
        EXPECT_EQ(translation.typed_as_text, key.typed_as_text) << SDL_GetScancodeName(key.scancode);
    }
}

}  // namespace
