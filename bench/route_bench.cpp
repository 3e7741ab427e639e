// Times the automatic route on a street set beside a plain Dijkstra over the same loaded segments: one route
// across the city, from a street near its west edge to one near its east edge, and one through 50 stops drawn
// at random (seeded) from its streets. Every leg loads its search box as the command does; then the leg (the
// snapping of both ends, the search, the trace back and the appending) is timed, the best of a few rounds,
// beside the same leg with a textbook Dijkstra (a binary heap over the states "on segment k, entered at end A
// or B") in place of the search: the same snapping, then the plain search to the same foot. The two costs of
// every leg are compared: the route's must lie within the trace back's slack of the plain search's. A leg that
// the loading windows leave without a way is timed all the same, as both searches give up.
//
// Usage: route-bench SET (the base name of a sorted, indexed set, split at its crossings).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <queue>
#include <random>
#include <unordered_map>
#include <vector>

#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "routing/route_search.h"
#include "view/shown_streets.h"

#include "headless_ega.h"

namespace {

constexpr int STOPS = 50;
constexpr unsigned STOP_SEED = 12;

struct LegTiming {
    double ours = 0, plain = 0;
    int nodes = 0;
    bool found = false, plain_found = false;
    std::int64_t our_cost = 0, plain_cost = 0;
};

bool may_leave(const StreetRecord& s, int end) { return s.traffic() == 3 || s.traffic() == (end == 0 ? 2 : 1); }
bool may_enter(const StreetRecord& s, int end) { return s.traffic() == 3 || s.traffic() == (end == 0 ? 1 : 2); }
Point end_of(const StreetRecord& s, int end) { return end == 0 ? s.end_a() : s.end_b(); }
int level_of(const StreetRecord& s, int end) { return end == 0 ? s.level_a() : s.level_b(); }
std::uint32_t key_of(Point p) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << 16 | static_cast<std::uint16_t>(p.y);
}

// The least cost from the foot f1 on node `from` to the foot f2 on node `to`, over the loaded nodes.
std::optional<std::int64_t> plain_dijkstra(const RouteSearch& search, int from, Point f1, int to, Point f2) {
    const int count = route_nodes.count;
    std::unordered_map<std::uint32_t, std::vector<int>> entries;  // the states entered at each point
    for (int node = 0; node < count; ++node)
        for (int end = 0; end < 2; ++end)
            if (may_enter(route_nodes.at(node).segment, end))
                entries[key_of(end_of(route_nodes.at(node).segment, end))].push_back(node * 2 + end);
    constexpr std::int64_t NONE = INT64_MAX;
    std::vector<std::int64_t> best(static_cast<std::size_t>(count) * 2, NONE);
    using State = std::pair<std::int64_t, int>;
    std::priority_queue<State, std::vector<State>, std::greater<>> open;
    const auto pass_on = [&](int node, int end, std::int64_t cost) {
        const StreetRecord& s = route_nodes.at(node).segment;
        const auto found = entries.find(key_of(end_of(s, end)));
        if (found == entries.end()) return;
        for (const int state : found->second) {
            const int next = state / 2;
            if (next == node || level_of(route_nodes.at(next).segment, state % 2) != level_of(s, end)) continue;
            if (cost < best[static_cast<std::size_t>(state)]) best[static_cast<std::size_t>(state)] = cost, open.emplace(cost, state);
        }
    };
    const StreetRecord& start = route_nodes.at(from).segment;
    for (int end = 0; end < 2; ++end)
        if (may_leave(start, end))
            pass_on(from, end, apply_segment_cost(search, start, int_point_distance(f1, end_of(start, end))));
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (cost != best[static_cast<std::size_t>(state)]) continue;
        const int node = state / 2;
        const StreetRecord& s = route_nodes.at(node).segment;
        for (int end = 0; end < 2; ++end)
            if (may_leave(s, end))
                pass_on(node, end, cost + apply_segment_cost(search, s, int_point_distance(end_of(s, state % 2), end_of(s, end))));
    }
    std::optional<std::int64_t> cheapest;
    const StreetRecord& goal = route_nodes.at(to).segment;
    for (int end = 0; end < 2; ++end) {
        const std::int64_t reached = best[static_cast<std::size_t>(to) * 2 + static_cast<std::size_t>(end)];
        if (reached == NONE) continue;
        const std::int64_t total = reached + apply_segment_cost(search, goal, int_point_distance(end_of(goal, end), f2));
        if (!cheapest || total < *cheapest) cheapest = total;
    }
    return cheapest;
}

// The cost of the route's legs on streets from point `first` on.
std::int64_t route_cost(const RouteSearch& search, const RouteTable& table, int first) {
    std::map<std::int32_t, StreetRecord> segments;
    for (const RouteNode& node : route_nodes.loaded()) segments[node.street.value] = node.segment;
    std::int64_t cost = 0;
    for (int index = first + 1; index < table.count; ++index)
        if (table.at(index).street.value >= 0)
            cost += apply_segment_cost(search, segments[table.at(index).street.value],
                                       int_point_distance(table.at(index - 1).point, table.at(index).point));
    return cost;
}

LegTiming time_leg(RouteSearch& search, Point destination) {
    LegTiming timing;
    map_cursor = destination;
    const SearchBox leg = leg_search_box(search, route);
    route_nodes.count = 0;
    timing.nodes = load_route_streets(search, leg.box, route.last().point, destination);
    leg_street_count = timing.nodes;
    if (search.abort != RouteAbort::running) return timing;
    const RouteTable before = route;
    timing.ours = best_seconds(
        [&] {
            route = before;
            search.abort = RouteAbort::running;
        },
        [&] { static_cast<void>(route_leg(search, route, destination)); });
    timing.found = search.abort == RouteAbort::running && route.last().point == destination;
    if (timing.found) timing.our_cost = route_cost(search, route, before.count - 1);

    // The plain leg snaps its ends as ours does, then searches.
    RouteSearch snapping = search;
    std::optional<std::int64_t> cheapest;
    timing.plain = best_seconds([] {}, [&] {
        const std::optional<SnappedPoint> start = nearest_route_segment(snapping, before.last().point);
        const std::optional<SnappedPoint> goal = nearest_route_segment(snapping, destination);
        cheapest = start && goal ? plain_dijkstra(search, start->node, start->foot, goal->node, goal->foot) : std::nullopt;
    });
    timing.plain_found = cheapest.has_value();
    if (cheapest) timing.plain_cost = *cheapest;
    return timing;
}

// The routable street end nearest the point.
Point routable_end_near(const std::vector<Point>& ends, Point near) {
    return *std::min_element(ends.begin(), ends.end(), [&](Point a, Point b) {
        return point_distance(a, near) < point_distance(b, near);
    });
}

void print_leg(const char* what, const LegTiming& leg) {
    std::printf("%s (%d segments loaded): ours %.3f ms, plain Dijkstra %.3f ms; cost %lld, plain %lld%s\n", what,
                leg.nodes, leg.ours * 1000, leg.plain * 1000, static_cast<long long>(leg.our_cost),
                static_cast<long long>(leg.plain_cost),
                leg.found == leg.plain_found ? "" : " (only one of them found a way)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: route-bench SET\n");
        return 2;
    }
    if (!open_set_on_headless_ega(argv[1])) {
        std::fprintf(stderr, "route-bench: cannot open %s on the EGA screen\n", argv[1]);
        return 1;
    }
    RouteSearch search;
    static std::map<std::string, int> notices;
    search.dialogue.notice = [](std::string_view text) { ++notices[std::string(text)]; };
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    if (getenv("CAP")) route_node_capacity = atoi(getenv("CAP"));
    if (!allocate_route_nodes()) return 1;

    std::vector<Point> ends;
    Box extent{MAP_COORD_MAX, MAP_COORD_MAX, MAP_COORD_MIN, MAP_COORD_MIN};
    const StreetTypeSwitches shown = street_walk_view().shown_types;
    for (std::int32_t index = next_street_in_area(WALK_START, AreaNumber::A, shown); index >= 0;
         index = next_street_in_area(index, AreaNumber::A, shown)) {
        if (!routable_street_type(search, current_street->street_type()) || current_street->traffic() == 0) continue;
        for (const Point end : {current_street->end_a(), current_street->end_b()}) {
            ends.push_back(end);
            extent = {std::min(extent.x1, end.x), std::min(extent.y1, end.y), std::max(extent.x2, end.x),
                      std::max(extent.y2, end.y)};
        }
    }
    if (ends.empty()) return 1;
    fit_main_map();
    compute_view();
    const Box main_map = map_view.window;

    // From a street near the west edge to one near the east edge, at the first of a few heights where the
    // loading windows of the table's capacity leave a way.
    const int width = extent.x2 - extent.x1, height = extent.y2 - extent.y1;
    LegTiming across;
    Point west, east;
    for (const int tenth : {5, 4, 6, 3, 7, 2, 8}) {
        const auto y = static_cast<std::int16_t>(extent.y1 + height * tenth / 10);
        west = routable_end_near(ends, {static_cast<std::int16_t>(extent.x1 + width / 10), y});
        east = routable_end_near(ends, {static_cast<std::int16_t>(extent.x2 - width / 10), y});
        map_view.window = main_map;
        compute_view();
        route = {};
        route.points[0] = {west, OFF_ROAD, false};
        route.count = 1;
        search.abort = RouteAbort::running;
        across = time_leg(search, east);
        if (across.found) break;
    }
    char what[160];
    std::snprintf(what, sizeof what, "route across the city, %d,%d to %d,%d", west.x, west.y, east.x, east.y);
    print_leg(what, across);

    map_view.window = main_map;
    compute_view();
    std::mt19937 random(STOP_SEED);
    Point from = ends[random() % ends.size()];
    LegTiming total;
    int found = 0, within_slack = 0;
    for (int stop = 0; stop < STOPS; ++stop) {
        // Each leg on a route of its own from the stop before, so that 50 legs never fill the route table.
        route = {};
        route.points[0] = {from, OFF_ROAD, false};
        route.count = 1;
        search.abort = RouteAbort::running;
        from = ends[random() % ends.size()];
        const LegTiming leg = time_leg(search, from);
        total.ours += leg.ours;
        total.plain += leg.plain;
        total.nodes += leg.nodes;
        if (!leg.found) continue;
        ++found;
        within_slack += leg.plain_found && leg.our_cost >= leg.plain_cost && leg.our_cost <= leg.plain_cost + PREDECESSOR_SLACK;
    }
    std::printf("route through %d stops (%d segments loaded in all): ours %.3f ms, plain Dijkstra %.3f ms; %d legs found,"
                " %d of them within %lld of the plain cost\n",
                STOPS, total.nodes, total.ours * 1000, total.plain * 1000, found, within_slack,
                static_cast<long long>(PREDECESSOR_SLACK));
    for (const auto& [text, times] : notices) std::printf("  notice %dx: %s\n", times, text.c_str());
    return 0;
}
