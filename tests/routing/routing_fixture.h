// A scripted machine for the routing tests: the view fixture with sets of named streets, the map's decorations
// off, and the route, the stops and the search's table as a run starts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "routing/route_points.h"
#include "routing/route_search.h"
#include "view/view_fixture.h"

class RoutingMachine {
public:
    explicit RoutingMachine(VideoMode mode = VideoMode::ega) : view(mode) {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.grid_on = 0;
        route = {};
        travel_stops = {};
        route_node_capacity = ROUTE_NODE_CAPACITY_AT_START;
        free_route_nodes();
        reset_autoroute_leg();
    }
    ~RoutingMachine() { free_route_nodes(); }
    RoutingMachine(const RoutingMachine&) = delete;
    RoutingMachine& operator=(const RoutingMachine&) = delete;

    // Writes base.kv1 to base.kv5 with the streets (all sorted) and the names, and opens it into the area.
    void open_set(AreaNumber area, const std::string& base, const std::vector<StreetBytes>& streets,
                  const std::vector<std::string>& names = {"MAIN ST"}, StreetHeaderBytes header = {}) {
        header.sort_max = static_cast<std::int32_t>(streets.size());
        view.console.folder.write(base + ".kv1", kv1_bytes(streets, header));
        view.console.folder.write(base + ".kv2", kv2_bytes(std::vector<AddressBytes>(streets.size())));
        view.console.folder.write(base + ".kv3", kv3_bytes(names));
        view.console.folder.write(base + ".kv4", companion_header_bytes("STREET FILE4"));
        view.console.folder.write(base + ".kv5", companion_header_bytes("STREET FILE5"));
        area_descriptor(area).base_name = base;
        ASSERT_TRUE(open_street_set(area)) << view.console.trimmed_row(24);
        invalidate_street_cache();
    }

    // The route as it stands: only point 0, at the point.
    static void start_route_at(Point start) {
        route = {};
        route.points[0] = {start, OFF_ROAD, false};
        route.count = 1;
    }

    ScriptedMachine& machine() { return view.console.machine; }

    ViewMachine view;
};
