// What the data store says to the user and asks while it works, and how it learns that ESC was pressed: the
// one way from the store to a screen. Start-up fills it with the message line and the keys. Until then, and
// in a program or test of the store alone, it shows nothing, answers every question with no and every prompt with
// nothing (so nothing is created unasked) and never finds ESC.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct StoreDialogue {
    // A notice that waits until the user has read it.
    void (*notice)(std::string_view text) = [](std::string_view) {};
    // A question; true for yes.
    bool (*ask_yes_no)(std::string_view question) = [](std::string_view) { return false; };
    // A line typed in answer to the prompt, at most so many characters; empty when the user cancelled.
    std::string (*ask_line)(std::string_view prompt, std::size_t length) = [](std::string_view, std::size_t) {
        return std::string();
    };
    // A note, highlighted, that stays on the message line while the work goes on.
    void (*show_note)(std::string_view text) = [](std::string_view) {};
    // What a long search is doing, in the plain text colour.
    void (*show_progress)(std::string_view text) = [](std::string_view) {};
    // Takes the note or the progress text away again.
    void (*clear_note)() = [] {};
    // Asked between the steps of long work, which ESC stops.
    bool (*escape_pressed)() = [] { return false; };
};

extern StoreDialogue store_dialogue;
