// A scripted machine with the console on one adapter, the default settings, the adapter's aspect, the
// 5000..10000 view and no street file set loaded; sets written there byte by byte open through the areas.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/console/console_fixture.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "support/set_bytes.h"
#include "view/cursor_pick_loop.h"
#include "view/labels.h"
#include "view/mouse_tracking.h"
#include "view/view_window.h"

class ViewMachine {
public:
    explicit ViewMachine(VideoMode mode = VideoMode::ega) : console(mode) {
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
        settings_defaults(settings);
        set_map_aspect();
        map_view = {};
        map_view.window = {5000, 5000, 10000, 10000};
        map_cursor = {7500, 6500};
        cursor_step_key = KEY_NONE;
        map_redrawn_by_scroll = false;
        clear_places();
        clear_labels();
        clear_distance_circles();
        mouse_span = mouse_carry_x = mouse_carry_y = 0;
        mouse_factor = MOUSE_FACTOR_AT_START;
        mouse_calibrated = false;
        pick_side_commands = {};
    }
    ~ViewMachine() {
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
        clear_places();
    }
    ViewMachine(const ViewMachine&) = delete;
    ViewMachine& operator=(const ViewMachine&) = delete;

    // Writes base.kv1 to base.kv5 with the streets (all sorted) and one name, and opens it into the area.
    void open_set(AreaNumber area, const std::string& base, const std::vector<StreetBytes>& streets,
                  StreetHeaderBytes header = {}) {
        header.sort_max = static_cast<std::int32_t>(streets.size());
        console.folder.write(base + ".kv1", kv1_bytes(streets, header));
        console.folder.write(base + ".kv2", kv2_bytes(std::vector<AddressBytes>(streets.size())));
        console.folder.write(base + ".kv3", kv3_bytes({"MAIN ST"}));
        console.folder.write(base + ".kv4", companion_header_bytes("STREET FILE4"));
        console.folder.write(base + ".kv5", companion_header_bytes("STREET FILE5"));
        area_descriptor(area).base_name = base;
        ASSERT_TRUE(open_street_set(area)) << console.trimmed_row(24);
    }

    // Puts the places into the table after those already there, each of type "HOTEL".
    static void add_places(std::initializer_list<Point> points) {
        for (const Point point : points) ASSERT_TRUE(append_place(place_record(point, "HOTEL", "INN")));
    }

    ConsoleMachine console;
};
