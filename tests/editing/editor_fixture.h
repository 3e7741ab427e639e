// The street editors on a scripted machine: the console and the view of view_fixture.h with the data store's
// notices and questions on the message line, as start-up routes them, sets written byte by byte, and the
// files read back through the record formats. The editor runs on a thread of its own, so that the test reads
// the screen at each wait.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/format/street_files.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/store_dialogue.h"
#include "search/nearest.h"
#include "search/search_sets.h"
#include "shell/store_dialogue_on_console.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_fixture.h"
#include "view/view_window.h"

inline BiosKeyWord key_of(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// A street of type 3 from (x1, y1) to (x2, y2) with the name number.
inline StreetBytes segment(int x1, int y1, int x2, int y2, std::int32_t name = 0, int type = 3) {
    return {x1, y1, x2, y2, name, type};
}

// The view is 5000..10000 wide (about 5000..8230 high on EGA), the cursor at 7500, 6500.
class EditorMachine {
public:
    explicit EditorMachine(VideoMode mode = VideoMode::ega) : view(mode) {
        route_store_dialogue_to_console();
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }
    ~EditorMachine() { store_dialogue = {}; }
    EditorMachine(const EditorMachine&) = delete;
    EditorMachine& operator=(const EditorMachine&) = delete;

    void open(AreaNumber area, const std::string& base, const SearchSet& set) {
        open_search_set(view, area, base, set);
        compute_view();
    }
    // The .kv1 made read-only before the set is opened: the area is EDIT protected.
    void open_protected(AreaNumber area, const std::string& base, const SearchSet& set) {
        open_search_set(view, area, base, set);
        close_street_set(area);
        std::filesystem::permissions(folder() / (base + ".kv1"),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        area_descriptor(area).base_name = base;
        ASSERT_TRUE(open_street_set(area));
        ASSERT_TRUE(area_descriptor(area).edit_protected);
        compute_view();
    }

    // The map drawn and saved; the streets under the cursor collected, as the Editor menu leaves them; then the
    // command on the program's thread until it first waits.
    void run(std::function<void()> command) {
        redraw_map();
        (void)collect_streets_near_cursor(map_cursor, street_walk_view());
        machine().run_program(std::move(command));
    }
    ScriptedMachine& press(char c) { return machine().press(key_of(c)); }
    ScriptedMachine& press_keys(std::string_view keys) {
        for (const char c : keys) machine().press(key_of(c));
        return machine();
    }
    ScriptedMachine& press_escape() { return machine().press(BIOS_KEY_ESC); }
    ScriptedMachine& enter(std::string_view text) { return machine().enter(text); }

    [[nodiscard]] std::string message_line() const { return view.console.trimmed_row(24); }
    [[nodiscard]] bool ended() const { return view.console.machine.program_ended(); }
    [[nodiscard]] ScriptedMachine& machine() { return view.console.machine; }
    [[nodiscard]] const TestFolder& folder() const { return view.console.folder; }
    [[nodiscard]] int pixel_at(Point map) const {
        const ScreenPoint at = map_to_screen(map);
        return view.console.machine.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // The files as they are now, read through the record formats.
    [[nodiscard]] Bytes file(const std::string& name) const { return folder().read(name); }
    [[nodiscard]] StreetRecord street_in_file(const std::string& base, std::size_t index) const {
        const Bytes bytes = file(base + ".kv1");
        const std::size_t at = HEADER_SIZE + index * STREET_RECORD_SIZE;
        EXPECT_LE(at + STREET_RECORD_SIZE, bytes.size());
        if (at + STREET_RECORD_SIZE > bytes.size()) return {};
        return decode_street_record(std::span<const std::uint8_t, STREET_RECORD_SIZE>(bytes.data() + at, STREET_RECORD_SIZE));
    }
    [[nodiscard]] StreetFileHeader street_header_in_file(const std::string& base) const {
        const Bytes bytes = file(base + ".kv1");
        return decode_street_file_header(std::span<const std::uint8_t, HEADER_SIZE>(bytes.data(), HEADER_SIZE));
    }
    [[nodiscard]] NameIndexEntry name_index_in_file(const std::string& base, std::size_t name) const {
        const Bytes bytes = file(base + ".kv4");
        const std::size_t at = HEADER_SIZE + name * NAME_INDEX_ENTRY_SIZE;
        if (at + NAME_INDEX_ENTRY_SIZE > bytes.size()) return {-1, -1};
        return decode_name_index_entry(
            std::span<const std::uint8_t, NAME_INDEX_ENTRY_SIZE>(bytes.data() + at, NAME_INDEX_ENTRY_SIZE));
    }

    ViewMachine view;
};

// The traffic codes of the streets of the file.
inline std::vector<int> traffic_in_file(const EditorMachine& editor, const std::string& base, std::size_t count) {
    std::vector<int> codes;
    for (std::size_t index = 0; index < count; ++index) codes.push_back(editor.street_in_file(base, index).traffic());
    return codes;
}
