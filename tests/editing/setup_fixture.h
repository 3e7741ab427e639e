// The setup commands on a scripted machine: a set of two streets in a view 519 map units wide, whose height
// comes out at 335 on EGA, so that a map unit is 1.25 pixels across and one pixel down, and the cursor at
// 5200, 5100 is pixel 250, 100. The settings are the defaults, the map is drawn and saved.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"
#include "view/view_window.h"

inline BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }
inline const BiosKeyWord CTRL_S = *bios_key_for_ctrl_letter('s');
inline const BiosKeyWord F1 = bios_key_for_function_key(1);

inline constexpr Box SETUP_VIEW{5000, 5000, 5519, 5335};
inline constexpr Point SETUP_CURSOR{5200, 5100};

class SetupMachine {
public:
    explicit SetupMachine(VideoMode mode = VideoMode::ega, double mile_scale_of_set = 5.0) : view(mode) {
        settings = SettingsRecord{};
        settings_defaults(settings);
        StreetHeaderBytes header;
        header.mile_scale = mile_scale_of_set;
        view.open_set(AreaNumber::A, "town", {{5100, 5100, 5400, 5100, 0}, {5300, 5050, 5300, 5300, 0}}, header);
        map_view.window = SETUP_VIEW;
        map_cursor = SETUP_CURSOR;
        redraw_map();
    }

    // Runs the command on the program's thread; it goes on as the keys are pressed.
    void run(std::function<void()> command) { machine().run_program(std::move(command)); }
    ScriptedMachine& machine() { return view.console.machine; }
    [[nodiscard]] bool ended() { return machine().program_ended(); }
    [[nodiscard]] std::string message_line() const { return view.console.trimmed_row(24); }
    [[nodiscard]] std::string screen() const { return view.console.machine.screen(); }

    ViewMachine view;
};
