// The street searches on a scripted machine: the console and the view of view_fixture.h, with sets written
// byte by byte that hold many names and a name index, each name chained through .KV4 and .KV5 as the indexer
// writes them or left unchained for the scan. The search runs on a thread of its own, so that the test can read
// the screen at each wait.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

struct NamedSet {
    std::vector<std::string> names;
    // Sorted as kv-sort leaves them: by the smaller y of each street.
    std::vector<StreetBytes> streets;
    // Names found by scanning ({-2, -1} in .KV4); every other name is chained.
    std::set<std::int32_t> unchained;
};

// .KV4 and .KV5 as the indexer writes them: a chained name's first and last street and the links between its
// streets in ascending order, {-1, -1} for a name without streets.
inline std::pair<Bytes, Bytes> name_index_bytes(const NamedSet& set) {
    Bytes kv4 = companion_header_bytes("STREET FILE4");
    Bytes kv5 = companion_header_bytes("STREET FILE5");
    std::vector<std::int32_t> links(set.streets.size(), -1);
    for (std::int32_t name = 0; name < static_cast<std::int32_t>(set.names.size()); ++name) {
        std::int32_t first = -1, last = -1;
        for (std::int32_t street = 0; street < static_cast<std::int32_t>(set.streets.size()); ++street) {
            if (set.streets[static_cast<std::size_t>(street)].name != name) continue;
            if (last >= 0) links[static_cast<std::size_t>(last)] = street;
            if (first < 0) first = street;
            last = street;
        }
        if (set.unchained.contains(name)) first = -2, last = -1;
        put32(kv4, first);
        put32(kv4, last);
    }
    for (const std::int32_t link : links) put32(kv5, link);
    return {kv4, kv5};
}

// NAME 01, NAME 02, ... up to the count.
inline std::vector<std::string> numbered_names(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(stem + (number < 10 ? " 0" : " ") + std::to_string(number));
    return names;
}

// The view is 5000..10000 wide (about 5000..8230 high on EGA), the cursor at 7500, 6500.
class StreetSearchMachine {
public:
    StreetSearchMachine() {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }

    void open(AreaNumber area, const std::string& base, const NamedSet& set) {
        const auto sort_key = [](const StreetBytes& s) { return std::min(s.ya, s.yb); };
        const auto by_sort_key = [&](const StreetBytes& a, const StreetBytes& b) { return sort_key(a) < sort_key(b); };
        ASSERT_TRUE(std::is_sorted(set.streets.begin(), set.streets.end(), by_sort_key));
        StreetHeaderBytes header;
        header.sort_max = static_cast<std::int32_t>(set.streets.size());
        const auto [kv4, kv5] = name_index_bytes(set);
        TestFolder& folder = view.console.folder;
        folder.write(base + ".kv1", kv1_bytes(set.streets, header));
        folder.write(base + ".kv2", kv2_bytes(std::vector<AddressBytes>(set.streets.size())));
        folder.write(base + ".kv3", kv3_bytes(set.names));
        folder.write(base + ".kv4", kv4);
        folder.write(base + ".kv5", kv5);
        area_descriptor(area).base_name = base;
        ASSERT_TRUE(open_street_set(area)) << view.console.trimmed_row(24);
    }
    // The map drawn and saved, as the command loop leaves it.
    void draw_map() { redraw_map(); }

    // Runs the command on the program's thread until it first waits.
    void run(std::function<void()> command) { machine().run_program(std::move(command)); }
    ScriptedMachine& press(char c) { return machine().press(bios_key_for_character(static_cast<std::uint8_t>(c))); }
    ScriptedMachine& press_escape() { return machine().press(BIOS_KEY_ESC); }
    ScriptedMachine& press_enter() { return machine().press(BIOS_KEY_ENTER); }
    ScriptedMachine& enter(std::string_view text) { return machine().enter(text); }

    [[nodiscard]] std::string message_line() const { return view.console.trimmed_row(24); }
    // The items of the street list now shown, trimmed, from the first to ESC; empty when none is shown.
    [[nodiscard]] std::vector<std::string> shown_list() const {
        std::vector<std::string> items;
        bool in_list = false;
        for (std::string row : view.console.machine.screen_rows()) {
            std::replace(row.begin(), row.end(), '\x7f', ' ');  // a cell that holds no character: the frame
            row.erase(row.find_last_not_of(' ') + 1);
            row.erase(0, row.find_first_not_of(' '));
            if (row == "--- Street List ---") {
                in_list = true;
            } else if (in_list && !row.empty()) {
                items.push_back(row);
                if (row == "ESC") break;
            }
        }
        return items;
    }
    [[nodiscard]] std::string screen() const { return view.console.machine.screen(); }
    [[nodiscard]] bool ended() const { return view.console.machine.program_ended(); }
    [[nodiscard]] ScriptedMachine& machine() { return view.console.machine; }

    ViewMachine view;
};
