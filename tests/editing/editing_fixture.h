// The editing commands on a scripted machine: the console and the view of view_fixture.h with the data store
// speaking on the message line as start-up routes it, sets written byte by byte (search/search_sets.h), and the
// command on a thread of its own, so that the test reads the screen at each wait.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "mapdata/settings.h"
#include "search/search_sets.h"
#include "shell/store_dialogue_on_console.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"
#include "view/view_window.h"

inline BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// The view is 5000..10000 wide, the cursor at 7500, 6500; no north arrow or scale bar.
class EditingMachine {
public:
    explicit EditingMachine(VideoMode mode = VideoMode::ega) : view(mode) {
        route_store_dialogue_to_console();
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }

    void open(AreaNumber area, const std::string& base, SearchSet set) {
        open_search_set(view, area, base, std::move(set));
    }
    // Takes the write bits of the file, so that the set opens EDIT protected.
    void make_read_only(const std::string& name) {
        using std::filesystem::perms;
        std::filesystem::permissions(folder() / name, perms::owner_read | perms::group_read | perms::others_read);
    }

    void run(std::function<void()> command) { machine().run_program(std::move(command)); }
    ScriptedMachine& press(char c) { return machine().press(key(c)); }
    ScriptedMachine& press(BiosKeyWord word) { return machine().press(word); }
    ScriptedMachine& enter(std::string_view text) { return machine().enter(text); }

    [[nodiscard]] ScriptedMachine& machine() { return view.console.machine; }
    [[nodiscard]] TestFolder& folder() { return view.console.folder; }
    [[nodiscard]] std::string message_line() const { return view.console.trimmed_row(24); }
    [[nodiscard]] std::string screen() const { return view.console.machine.screen(); }
    [[nodiscard]] bool ended() { return machine().program_ended(); }

    ViewMachine view;
};
