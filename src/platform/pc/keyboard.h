// The keyboard BIOS (interrupt 16h): the buffer of key words that the host fills as keys are pressed, tested with
// function 01h and read with function 00h. The buffer keeps every key delivered, however many: no key is lost.
#pragma once

#include <optional>

#include "platform/pc/bios_keys.h"

// Function 01h: the key word that waits, left in the buffer; nothing when none waits. This is the poll of long
// work: it lets the host deliver what has arrived (never waiting).
[[nodiscard]] std::optional<BiosKeyWord> keyboard_bios_peek_key();

// Function 00h: removes and returns the key word that waits; waits for one when none does.
[[nodiscard]] BiosKeyWord keyboard_bios_read_key();

// True when a key word waits; asks nothing of the host.
[[nodiscard]] bool keyboard_key_waiting();

// For the host: a key was pressed.
void deliver_key_word(BiosKeyWord word);

// Drops every key word that waits.
void discard_waiting_keys();
