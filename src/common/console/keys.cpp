/*
 * Turns BIOS key words and mouse button changes into key codes. The polling functions return at
 * once; the waiting ones poll in a loop and sleep only when nothing has come. A request to quit
 * during the sleep comes back as ESC, so a caller need handle only keys.
 */
#include "common/console/keys.h"

#include <array>
#include <optional>

#include "common/console/mouse_input.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/waiting.h"

namespace {

struct ScanCodeKey {
    std::uint8_t scan_code;
    KeyCode key;
};

// The keys that type no character, by the BIOS scan code.
constexpr std::array<ScanCodeKey, 24> SCAN_CODE_KEYS = {{
    {77, KEY_RIGHT},       {75, KEY_LEFT},         {72, KEY_UP},          {80, KEY_DOWN},
    {71, KEY_HOME},        {79, KEY_END},          {73, KEY_PGUP},        {81, KEY_PGDN},
    {119, KEY_CTRL_HOME},  {117, KEY_CTRL_END},    {82, KEY_INS},         {83, KEY_DEL},
    {116, KEY_CTRL_RIGHT}, {115, KEY_CTRL_LEFT},   {59, function_key(1)}, {60, function_key(2)},
    {61, function_key(3)}, {62, function_key(4)},  {63, function_key(5)}, {64, function_key(6)},
    {65, function_key(7)}, {66, function_key(8)},  {67, function_key(9)}, {68, function_key(10)},
}};

bool wait_outcome_is_quit(WaitOutcome outcome) { return outcome == WaitOutcome::quit_requested; }

}  // namespace

KeyCode translate_key(BiosKeyWord word) {
    // A typed character wins over the scan code: 'a' gives 97 whatever key produced it. Without a
    // character the table decides, so scan code 72 gives KEY_UP, and a code that is not in the
    // table is returned as it stands.
    if (const std::uint8_t character = key_word_character(word); character != 0) return character;
    const std::uint8_t scan_code = key_word_scan_code(word);
    for (const ScanCodeKey& entry : SCAN_CODE_KEYS)
        if (entry.scan_code == scan_code) return entry.key;
    return scan_code;
}

KeyCode upper_case_key(KeyCode key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

KeyCode poll_key() {
    if (!keyboard_bios_peek_key()) return KEY_NONE;
    return translate_key(keyboard_bios_read_key());
}

KeyCode get_input_key() { return poll_key(); }

KeyCode check_key() {
    // Looks without removing, so Ctrl-A stays in the buffer for another reader and counts here as
    // no key.
    const std::optional<BiosKeyWord> waiting = keyboard_bios_peek_key();
    if (!waiting || translate_key(*waiting) == KEY_CTRL_A) return KEY_NONE;
    return translate_key(keyboard_bios_read_key());
}

KeyOrMouse read_key_or_mouse_event() {
    // A waiting key goes before the mouse, whose change is not asked for until the keyboard is
    // empty.
    if (keyboard_bios_peek_key()) return {translate_key(keyboard_bios_read_key()), true};
    const std::optional<std::uint16_t> buttons = mouse_button_change();
    if (!buttons) return {};
    // Letting go of the last button is input without a key; "came" tells it from nothing at all.
    return {*buttons == 0 ? KEY_NONE : key_of_button_state(*buttons), true};
}

KeyCode read_key_or_mouse() { return read_key_or_mouse_event().key; }

bool wait_for_user() { return wait_outcome_is_quit(wait_for_input()); }

bool wait_for_user_until(HostMilliseconds deadline) { return wait_outcome_is_quit(wait_for_input_until(deadline)); }

KeyCode wait_key() {
    for (;;) {
        const KeyOrMouse input = read_key_or_mouse_event();
        if (input.key > KEY_CTRL_A) return input.key;
        // After a dropped key or a button release the loop polls again at once, as more input may
        // be waiting; it sleeps only when nothing came.
        if (!input.came && wait_for_user()) return KEY_ESC;
    }
}

int get_key_or_click() {
    for (;;) {
        if (keyboard_bios_peek_key()) return translate_key(keyboard_bios_read_key());
        const std::optional<std::uint16_t> buttons = mouse_button_change();
        // The click is returned as the raw button state, not as the key that
        // read_key_or_mouse_event makes of it. A release is passed over.
        if (buttons && *buttons != 0) return *buttons;
        if (!buttons && wait_for_user()) return KEY_ESC;
    }
}

void wait_key_or_click() { [[maybe_unused]] const int dropped = get_key_or_click(); }
