// The automatic route: the cheapest way over the street network from the route's last point to a destination,
// appended to the route as the junctions passed and the street of every leg. A leg loads the routable segments
// of a square search box into a table of route nodes, one node per segment, snaps both ends onto their nearest
// segment and searches: a node's cost is that of the cheapest way found to the point where it enters the
// segment, and travel passes from one segment into another only at an exactly shared end point that the
// traffic directions of both and the levels of both ends allow. Tracing back picks at each junction the
// cheapest predecessor, keeping the recorded one unless another is cheaper by more than PREDECESSOR_SLACK.
//
// The cost of a stretch of segment is its length in map units times 100 / the speed of its street type,
// raised by 5 % per grade step, each factor truncated. A type whose speed is 0 or below is not routable.
//
// The search is a rule without a screen: what it says, draws and asks (ESC) goes through a RouteSearchDialogue,
// which the command fills with the console and the map (routing/calculate_routes.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/base/geometry.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/format/street_files.h"
#include "mapdata/street_numbers.h"
#include "routing/route_points.h"

inline constexpr int ROUTE_NODE_CAPACITY_AT_START = 4000;
inline constexpr std::int64_t NO_WAY_COST = 2000000000;
inline constexpr std::int64_t PREDECESSOR_SLACK = 5;
// Each end is snapped onto a segment that crosses the square of this half size around it.
inline constexpr int SNAP_HALF_SIZE = 500;
inline constexpr std::int32_t ROUTE_LOADING_PROGRESS_STREETS = 500;
inline constexpr int STREETS_COUNTED_COLUMN = 50;
inline constexpr int SEARCH_TIME_COLUMN = 65;

inline constexpr std::string_view AUTOROUTE_FAILURE_NOTICE = "Autoroute stopped. Complete path not found. ";
inline constexpr std::string_view TOO_MANY_STREETS_NOTICE =
    "Too many streets -try a shorter route or smaller search area.";
inline constexpr std::string_view NO_PATH_NOTICE = "No path has been found. ";
inline constexpr std::string_view NOT_ENOUGH_MEMORY_NOTICE = "Not enough memory.";
inline constexpr std::string_view ONE_MOMENT_NOTE = "One moment please...";
inline constexpr std::string_view AUTOROUTE_NOTE =
    "Autoroute           ...One moment please...                 <ESC to stop>";
inline constexpr std::string_view CALCULATING_NOTE = "Calculating routes...  <ESC to stop>";
inline constexpr std::string_view COMPLETING_NOTE = "Completing route...";

struct RouteNode {
    StreetNumber street;
    int predecessor = -1;           // the node from which this one was reached
    std::int64_t cost = NO_WAY_COST;  // of the cheapest way found to the entry point
    Point entry;
    bool done = false;              // its neighbours have been relaxed
    StreetRecord segment;
};

// The nodes of one leg, allocated while the command runs.
struct RouteNodeTable {
    std::unique_ptr<RouteNode[]> nodes;
    int capacity = 0;
    int count = 0;

    [[nodiscard]] std::span<RouteNode> loaded() { return {nodes.get(), static_cast<std::size_t>(count)}; }
    [[nodiscard]] RouteNode& at(int index) { return nodes[static_cast<std::size_t>(index)]; }
};

// The table's capacity: ROUTE_NODE_CAPACITY_AT_START at program start, lowered when memory is short and kept
// lowered for the rest of the run.
extern int route_node_capacity;
extern RouteNodeTable route_nodes;
// The segments loaded for the current leg, which the search's progress counts down from.
extern int leg_street_count;
// Where the table's memory comes from: nothing when there is not enough. Tests put a smaller memory here.
extern std::unique_ptr<RouteNode[]> (*route_node_memory)(int capacity);

// Allocates route_node_capacity nodes; when that fails the capacity becomes trunc(capacity x 0.67) and then
// trunc(capacity x 0.25) for two more tries (4000, 2680, 670). False after the third failure.
[[nodiscard]] bool allocate_route_nodes();
void free_route_nodes();
// Every loaded node unreached: cost NO_WAY_COST, no predecessor, not done.
void reset_route_nodes();
// The leg state that clear_route resets.
void reset_autoroute_leg();

enum class RouteAbort { running = 0, stopped = 1, failed = 2 };  // stopped by ESC

struct RouteSearchDialogue {
    // A notice that waits for a key.
    std::function<void(std::string_view text)> notice = [](std::string_view) {};
    // A note on the message line while the work goes on.
    std::function<void(std::string_view text)> show_note = [](std::string_view) {};
    // A count on the message line at the column, over the note.
    std::function<void(std::string_view text, int column)> show_count = [](std::string_view, int) {};
    // Asked between the steps of the work, which ESC stops.
    std::function<bool()> escape_pressed = [] { return false; };
    // The map screen as it was saved, without the search's highlights.
    std::function<void()> restore_map_screen = [] {};
    // The whole map drawn anew, after the view was set around a leg.
    std::function<void()> redraw_map = [] {};
    // A segment as it is loaded.
    std::function<void(Point a, Point b)> show_loaded_segment = [](Point, Point) {};
    // A segment or a stretch of the path as the search reaches it.
    std::function<void(Point a, Point b)> highlight = [](Point, Point) {};
    // The route as it stands, after a leg.
    std::function<void(const RouteTable& table)> show_route = [](const RouteTable&) {};
    // The token of the stop that a leg goes to.
    std::function<void(Point stop)> show_stop = [](Point) {};
};

// The cost factor of each street type 1 to 7 and of off-road travel: 100 / speed, nothing for a speed of 0 or
// below (such a type is not routable).
using TypeCostFactors = std::array<std::optional<double>, TRAVEL_SPEED_COUNT>;
[[nodiscard]] TypeCostFactors type_cost_factors_of(const std::array<std::int16_t, TRAVEL_SPEED_COUNT>& speeds);

// One command's search: its dialogue, its state and the cost factors of the settings when it began.
struct RouteSearch {
    RouteSearchDialogue dialogue;
    TypeCostFactors type_cost_factors{};
    RouteAbort abort = RouteAbort::running;
    Box search_box{};
    std::vector<int> path;  // the destination's node first, back to the start's, then -1
};

// Street types 1, 2, 3, 4, 5 and 7 with a speed above 0; type 1 is the highway and 2 the major street, the
// others are local streets.
[[nodiscard]] bool routable_street_type(const RouteSearch& search, int street_type);

struct SearchBox {
    Box box;
    Point centre;
    int half_size = 0;
};
// The square box between the two points: the larger of their spans halved and times 1.2, at least 100, around
// their middle, limited to the map.
[[nodiscard]] SearchBox compute_search_box(Point last, Point cursor);
// The centre and half size of a box as it stands.
[[nodiscard]] SearchBox compute_search_box(const Box& kept);
// compute_search_box of the route's last point and the map cursor, kept as the search's box. When either lies
// outside the view, the view is set around the box (1.5 times its half size) and the map redrawn.
SearchBox leg_search_box(RouteSearch& search, const RouteTable& table);

// Fills the node table with the routable segments that cross the view window and the box: all highways, the
// majors and the local streets within windows around the route's last point S and the target T chosen so that
// the table's capacity is kept. The number loaded; 0 on ESC or when the table would overflow.
int load_route_streets(RouteSearch& search, const Box& box, Point start, Point target);

struct SnappedPoint {
    int node = -1;
    Point foot;
};
// The loaded segment nearest the point among those crossing the square of SNAP_HALF_SIZE around it, the lowest
// index among equal distances, with the foot point on it. Closed segments are skipped: they can be neither left
// nor entered. Nothing when none (or ESC, which stops the search).
[[nodiscard]] std::optional<SnappedPoint> nearest_route_segment(RouteSearch& search, Point point);

// Travel from S1 into S2: the junction, S1's end that S2's end equals at the same level, when S1's traffic may
// leave there and S2's may enter. With reverse, whether travel may pass from S2 into S1 (the junction is still
// S1's end).
[[nodiscard]] std::optional<Point> segments_connect(const StreetRecord& first, const StreetRecord& second, bool reverse);
// Whole map units: |dx| or |dy| along an axis, else the truncated root.
[[nodiscard]] std::int32_t int_point_distance(Point a, Point b);
[[nodiscard]] std::int64_t apply_segment_cost(const RouteSearch& search, const StreetRecord& segment,
                                              std::int64_t distance);

// From the route's last point to the destination over the loaded nodes, the points appended to the table.
// True when done (or nothing to do), false when it failed; the search's abort tells why.
bool route_leg(RouteSearch& search, RouteTable& table, Point destination);
bool autoroute_leg(RouteSearch& search, RouteTable& table, Point destination);
// The search from the foot on node s to the foot on node d, and the path appended; false when none.
bool find_shortest_path(RouteSearch& search, RouteTable& table, Point start_foot, int start_node,
                        Point destination_foot, int destination_node);

// Routes through the stops in turn, skipping those reached, with the map cursor on each: its token, the leg's
// box, the segments loaded, the leg; a stop reached is flagged on the route and set to REACHED_STOP. Ends at
// the first leg that fails or is stopped.
void route_through_stops(RouteSearch& search, RouteTable& table, TravelStops& stops);
