/*
 * Holds key words in arrival order between the host, which appends them, and the two BIOS reads,
 * which look at or take the oldest.
 */
#include "platform/pc/keyboard.h"

#include <deque>

#include "platform/pc/host.h"
#include "platform/pc/waiting.h"

namespace {

std::deque<BiosKeyWord> waiting_keys;

}  // namespace

std::optional<BiosKeyWord> keyboard_bios_peek_key() {
    current_host().poll();
    if (waiting_keys.empty()) return std::nullopt;
    return waiting_keys.front();
}

// Tests the buffer again after each wait, because input other than a key, such as mouse motion, is
// also noted as arrived.
BiosKeyWord keyboard_bios_read_key() {
    while (waiting_keys.empty()) [[maybe_unused]] const WaitOutcome outcome = wait_for_input();
    const BiosKeyWord word = waiting_keys.front();
    waiting_keys.pop_front();
    return word;
}

bool keyboard_key_waiting() { return !waiting_keys.empty(); }

void deliver_key_word(BiosKeyWord word) {
    waiting_keys.push_back(word);
    note_input_arrived();
}

void discard_waiting_keys() { waiting_keys.clear(); }
