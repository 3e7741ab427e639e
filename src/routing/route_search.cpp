/*
 * Finds the automatic route leg by leg. For each open stop route_through_stops fixes a search box,
 * loads the street segments in it as nodes of the shared route_nodes, and has autoroute_leg snap
 * both ends to segments and search the cheapest chain between them. The chain is traced back from
 * the destination and its junctions are appended to the route table. Nodes must be loaded before a
 * leg is searched, and each leg replaces those of the leg before. search.abort carries a stop or
 * failure up through all the steps, so callers test it rather than rely on return values alone.
 */
#include "routing/route_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <queue>

#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

// Kept between calls: once allocate_route_nodes has had to shrink it, later allocations start from
// the smaller number.
int route_node_capacity = ROUTE_NODE_CAPACITY_AT_START;
RouteNodeTable route_nodes;
// The number of segments loaded for the current leg, from which find_shortest_path counts its
// progress down.
int leg_street_count = 0;

namespace {

// The nothrow form returns null when memory is short, which allocate_route_nodes answers with a
// smaller request; a throwing new would skip those tries.
std::unique_ptr<RouteNode[]> memory_of_the_heap(int capacity) {
    return std::unique_ptr<RouteNode[]>(new (std::nothrow) RouteNode[static_cast<std::size_t>(capacity)]);
}

constexpr int HIGHWAY = 1;
constexpr int MAJOR_STREET = 2;
constexpr int NOT_ROUTED_TYPE = 6;
constexpr int LAST_ROUTE_TYPE = 7;
constexpr double COST_PER_SPEED = 100.0;
constexpr double GRADE_STEP = 0.05;
constexpr double FARTHEST = 1e20;

constexpr double BOX_HALF_FACTOR = 1.2;
constexpr int SMALLEST_BOX_HALF_SIZE = 100;
constexpr double VIEW_HALF_FACTOR = 1.5;
constexpr double WINDOW_FACTOR = 0.6;
constexpr int WINDOW_LEVELS = 4;
constexpr int MAJORS_NEAR_ENOUGH = 20;
constexpr int TIME_PROGRESS_STEP = 5;

// Besides reporting the key it records the stop in search.abort, so the callers only have to
// unwind.
bool stopped_by_escape(RouteSearch& search) {
    if (!search.dialogue.escape_pressed()) return false;
    search.abort = RouteAbort::stopped;
    return true;
}

void fail(RouteSearch& search, std::string_view notice = {}) {
    if (!notice.empty()) search.dialogue.notice(notice);
    search.abort = RouteAbort::failed;
}

// Tells the user of a failure only; a search stopped with ESC ends without this notice.
void report_autoroute_failure(RouteSearch& search) {
    if (search.abort == RouteAbort::failed) search.dialogue.notice(AUTOROUTE_FAILURE_NOTICE);
}

// add_route_point, a full table stopping the command.
void append_point(RouteSearch& search, RouteTable& table, Point point, StreetNumber street, int first_index) {
    if (add_route_point(table, point, street, first_index) == RoutePointAppend::table_full)
        fail(search, ROUTE_MEMORY_FULL_NOTICE);
}

// Box corners are 16-bit, so a window near the edge of the range is cut off there instead of
// wrapping: 32000 + 2000 becomes 32767, not a negative number.
std::int16_t clamp_short(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

struct HalfSize {
    int x = 0;
    int y = 0;
};

Box window_around(Point centre, HalfSize half) {
    return {clamp_short(centre.x - half.x), clamp_short(centre.y - half.y), clamp_short(centre.x + half.x),
            clamp_short(centre.y + half.y)};
}

bool crosses(const Box& box, const StreetRecord& segment) {
    return segment_crosses_box_args(box, segment.end_a(), segment.end_b());
}

// Calls visit(number) with every routable segment of the bands of the box's y range that crosses the view
// window, made current; ESC is asked at every ROUTE_LOADING_PROGRESS_STREETS-th. False when stopped.
template <typename Visit>
bool walk_routable_segments(RouteSearch& search, const Box& box, Visit visit) {
    search.dialogue.show_note(ONE_MOMENT_NOTE);
    const StreetWalkView view = street_walk_view();
    compute_bands_for_y(view.window, box.y1, box.y2);
    std::int32_t counted = 0;
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used() || !area_is_shown(area)) continue;
        for (std::int32_t index = next_street_in_computed_band(WALK_START, area, view.shown_types); index >= 0;
             index = next_street_in_computed_band(index, area, view.shown_types)) {
            // A copy, because the walk moves current_street on while the visitor may keep the
            // record in a node.
            const StreetRecord segment = *current_street;
            if (!routable_street_type(search, segment.street_type()) || !crosses(view.window, segment)) continue;
            if (++counted % ROUTE_LOADING_PROGRESS_STREETS == 0) {
                char text[32];
                std::snprintf(text, sizeof text, "streets:[%6ld]", static_cast<long>(counted));
                search.dialogue.show_count(text, STREETS_COUNTED_COLUMN);
                if (stopped_by_escape(search)) {
                    search.dialogue.restore_map_screen();
                    return false;
                }
            }
            // A visitor can end the walk too, as the loading does when the node table is full; the
            // caller sees the same false as after ESC.
            if (!visit(street_number(area, index), segment)) return false;
        }
    }
    return true;
}

// The nodes that share an end point with a node, each once, in index order, the node itself left out: the
// ends of all nodes sorted by their point, so that the nodes at a point are one run.
class SharedEnds {
public:
    explicit SharedEnds(RouteNodeTable& table) {
        ends_.reserve(static_cast<std::size_t>(table.count) * 2);
        for (int index = 0; index < table.count; ++index) {
            const StreetRecord& segment = table.at(index).segment;
            ends_.push_back({key(segment.end_a()), index});
            // A segment that begins and ends at the same point is entered once, or its node would
            // stand twice in one run.
            if (segment.end_b() != segment.end_a()) ends_.push_back({key(segment.end_b()), index});
        }
        // Pairs sort by key and then by node index, so each run is in index order, which the merge
        // in neighbours depends on.
        std::sort(ends_.begin(), ends_.end());
    }
    // Fills the list with the neighbours of the segment of node `of`.
    void neighbours(const StreetRecord& segment, int of, std::vector<int>& list) const {
        list.clear();
        const auto [a_first, a_end] = nodes_at(segment.end_a());
        auto [b_first, b_end] = nodes_at(segment.end_b());
        // Both ends lie at one point here, so both runs are the same; emptying the second keeps
        // the merge to one.
        if (segment.end_b() == segment.end_a()) b_first = b_end;
        auto a = a_first, b = b_first;
        while (a != a_end || b != b_end) {
            int next;
            // Merges the two runs by index. A node found in both, which shares both end points
            // with this segment, advances both runs and is listed once.
            if (b == b_end || (a != a_end && a->second < b->second))
                next = (a++)->second;
            else if (a == a_end || b->second < a->second)
                next = (b++)->second;
            else
                next = (a++)->second, ++b;
            if (next != of) list.push_back(next);
        }
    }

private:
    using End = std::pair<std::uint32_t, int>;
    // Packs x into the upper and y into the lower 16 bits. The casts to unsigned 16 bits keep a
    // negative y from spilling into x: (1, -1) gives 0x0001FFFF.
    static std::uint32_t key(Point point) {
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(point.x)) << 16 |
               static_cast<std::uint16_t>(point.y);
    }
    std::pair<std::vector<End>::const_iterator, std::vector<End>::const_iterator> nodes_at(Point point) const {
        const std::uint32_t wanted = key(point);
        // INT32_MIN sorts before every node index, so the search lands on the first entry of the
        // run, or where it would stand.
        const auto first = std::lower_bound(ends_.begin(), ends_.end(), End{wanted, INT32_MIN});
        auto last = first;
        while (last != ends_.end() && last->first == wanted) ++last;
        return {first, last};
    }
    std::vector<End> ends_;
};

// The way out of node u's segment from its entry point into every neighbour it reaches more cheaply; u is
// then done. Each neighbour whose cost fell is handed to `reached`.
template <typename Reached>
void relax_neighbours(RouteSearch& search, const SharedEnds& ends, std::vector<int>& list, Point entry, int u,
                      std::int64_t cost_of_u, Reached reached) {
    RouteNode& from = route_nodes.at(u);
    // The list is a buffer that the caller passes in again for each node, to save an allocation;
    // neighbours clears it first.
    ends.neighbours(from.segment, u, list);
    for (const int index : list) {
        RouteNode& node = route_nodes.at(index);
        // SharedEnds compares positions only. Whether the levels agree and the traffic lets one
        // pass from u into the neighbour is decided here.
        const std::optional<Point> junction = segments_connect(from.segment, node.segment, false);
        if (!junction) continue;
        // A node's cost is that of reaching its entry point, without its own length. The step adds
        // the stretch of u between its entry and the junction: from (0, 0) to (300, 400) is 500,
        // or 1000 at a factor of 2.
        const std::int64_t cost =
            cost_of_u + apply_segment_cost(search, from.segment, int_point_distance(entry, *junction));
        // An equal cost does not replace the way already found, so the first one stays.
        if (cost >= node.cost) continue;
        node.entry = *junction;
        node.predecessor = u;
        node.cost = cost;
        search.dialogue.highlight(node.segment.end_a(), node.segment.end_b());
        reached(index);
    }
    from.done = true;
}

// One step towards the start: the point where the chain enters the segment, and the node it comes
// from. Node -1 means that the start's own segment has been reached.
struct WayBack {
    Point junction;
    int node = -1;
};

// The cheapest way back from the point on node c's segment: its recorded predecessor, unless another neighbour
// from which travel may pass into c is cheaper by more than PREDECESSOR_SLACK. Nothing on ESC.
std::optional<WayBack> best_predecessor(RouteSearch& search, const SharedEnds& ends, std::vector<int>& list,
                                        Point point, int c) {
    const RouteNode& node = route_nodes.at(c);
    // The cost at the entry point plus the stretch from there to the point at which the chain
    // leaves c; the other neighbours are measured to the same point.
    std::int64_t best = node.cost + apply_segment_cost(search, node.segment, int_point_distance(point, node.entry));
    WayBack way{node.entry, node.predecessor};
    ends.neighbours(node.segment, c, list);
    for (const int index : list) {
        if (stopped_by_escape(search)) return std::nullopt;
        const RouteNode& other = route_nodes.at(index);
        // A neighbour that was itself reached through c would lead the chain straight back to c.
        if (other.predecessor == c) continue;
        // The chain is walked against the travel, so the reverse test asks whether one may drive
        // from the other segment into c, although c is passed first.
        const std::optional<Point> junction = segments_connect(node.segment, other.segment, true);
        if (!junction) continue;
        const std::int64_t cost = other.cost +
                                  apply_segment_cost(search, node.segment, int_point_distance(point, *junction)) +
                                  apply_segment_cost(search, other.segment, int_point_distance(other.entry, *junction));
        // best falls with each change, so a later neighbour must beat the last one taken by more
        // than the slack, not just the recorded predecessor.
        if (cost + PREDECESSOR_SLACK < best) best = cost, way = {*junction, index};
    }
    return way;
}

// Fills the path list from the segment under the destination foot back to the start; false when failed or
// stopped.
bool trace_back_path(RouteSearch& search, const SharedEnds& ends, int destination_node, Point destination_foot) {
    search.dialogue.restore_map_screen();
    const std::optional<SnappedPoint> last = nearest_route_segment(search, destination_foot);
    if (search.abort != RouteAbort::running) return false;
    if (!last || route_nodes.at(last->node).cost > NO_WAY_COST - 1) {
        search.abort = RouteAbort::failed;
        return false;
    }
    Point point = last->foot;
    search.dialogue.highlight(point, destination_foot);
    // A path passes every node at most once; the slots bound the walk against a damaged chain.
    search.path.assign(static_cast<std::size_t>(route_nodes.count) + 2, -1);
    // The path is stored from the destination back. For a destination d reached from s through m
    // the slots become d, m, s, -1.
    search.path[0] = last->node;
    std::vector<int> list;
    std::size_t slot = 1;
    // Starts at destination_node, which can be the second node of a doubled segment, while slot 0
    // holds what the snapping found; of equally near segments that is the one with the lower
    // index.
    for (int node = destination_node; node != -1; ++slot) {
        if (slot + 1 >= search.path.size()) {
            search.abort = RouteAbort::failed;
            return false;
        }
        const std::optional<WayBack> way = best_predecessor(search, ends, list, point, node);
        if (!way || stopped_by_escape(search)) {
            search.path[slot] = -1;
            search.abort = RouteAbort::stopped;
            return false;
        }
        search.dialogue.highlight(point, way->junction);
        node = way->node;
        point = way->junction;
        search.path[slot] = node;
    }
    return true;
}

// The junctions of the path from the start on, each with the street of the segment that ends there, and the
// destination foot on the last segment.
void emit_route_points(RouteSearch& search, RouteTable& table, Point destination_foot) {
    search.dialogue.restore_map_screen();
    // Nothing is added when the tracing left no usable first slot.
    if (search.path.empty() || search.path[0] < 0) return;
    std::size_t last = 0;
    while (last + 1 < search.path.size() && search.path[last + 1] >= 0) ++last;
    // Runs from the start's end of the path to slot 1. For the slots d, m, s it adds the junction
    // of s and m with the street of s, then that of m and d with the street of m; the foot on d
    // follows below.
    for (std::size_t slot = last; slot >= 1; --slot) {
        const StreetRecord& later = route_nodes.at(search.path[slot - 1]).segment;
        const RouteNode& node = route_nodes.at(search.path[slot]);
        const std::optional<Point> junction =
            shared_end_point(later.end_a(), later.end_b(), node.segment.end_a(), node.segment.end_b());
        if (!junction) break;
        // Compares with the route's last point only. A way that leaves a segment and comes back
        // may pass a junction twice, and a wider comparison would drop the second passage.
        append_point(search, table, *junction, node.street, table.count - 1);
        if (search.abort != RouteAbort::running) return;
        if (stopped_by_escape(search)) break;
    }
    append_point(search, table, destination_foot, route_nodes.at(search.path[0]).street, table.count - 1);
}

// Whether travel along the segment from the first foot point to the second follows its traffic.
bool traffic_allows(const StreetRecord& segment, Point from, Point to) {
    const Traffic traffic = static_cast<Traffic>(segment.traffic());
    if (traffic == Traffic::TwoWay) return true;
    if (traffic == Traffic::Closed) return false;
    const double from_a = point_distance(segment.end_a(), from);
    const double to_a = point_distance(segment.end_a(), to);
    return traffic == Traffic::Forward ? from_a <= to_a : from_a >= to_a;
}

}  // namespace

// allocate_route_nodes asks for its memory through this pointer, so another source can be set; it
// must return null when it cannot serve the request.
std::unique_ptr<RouteNode[]> (*route_node_memory)(int capacity) = memory_of_the_heap;

bool allocate_route_nodes() {
    constexpr double FIRST_SHRINK = 0.67;
    constexpr double SECOND_SHRINK = 0.25;
    // Gives the old table back before asking, so that both need not fit into memory at once.
    route_nodes = {};
    // Each factor applies to the size tried before, not to the first one: from 1000 nodes the
    // tries are 1000, 670 and 167.
    for (const double shrink : {1.0, FIRST_SHRINK, SECOND_SHRINK}) {
        route_node_capacity = static_cast<int>(route_node_capacity * shrink);
        route_nodes.nodes = route_node_memory(route_node_capacity);
        if (route_nodes.nodes) {
            route_nodes.capacity = route_node_capacity;
            return true;
        }
    }
    return false;
}

void free_route_nodes() { route_nodes = {}; }

// Makes the loaded nodes ready for a new search. Entry points keep their old values, which do not
// count until a predecessor, or the start, is set.
void reset_route_nodes() {
    for (RouteNode& node : route_nodes.loaded()) {
        node.cost = NO_WAY_COST;
        node.predecessor = -1;
        node.done = false;
    }
}

void reset_autoroute_leg() { leg_street_count = 0; }

// The factor is the cost of one unit of length: speed 50 gives 2, speed 25 gives 4, so slower
// streets cost more. A speed of 0 or less leaves the type without a factor, and
// routable_street_type then keeps its streets out of the loading.
TypeCostFactors type_cost_factors_of(const std::array<std::int16_t, TRAVEL_SPEED_COUNT>& speeds) {
    TypeCostFactors factors;
    for (std::size_t type = 0; type < factors.size(); ++type)
        if (speeds[type] > 0) factors[type] = COST_PER_SPEED / speeds[type];
    return factors;
}

bool routable_street_type(const RouteSearch& search, int street_type) {
    // The range test must come first, since types 1 to 7 become the indexes 0 to 6 below.
    if (street_type < HIGHWAY || street_type > LAST_ROUTE_TYPE || street_type == NOT_ROUTED_TYPE) return false;
    return search.type_cost_factors[static_cast<std::size_t>(street_type - 1)].has_value();
}

// Half the longer side, rounded down, times 1.2: a box 300 wide and 100 high gives a half size of
// 180 around its centre. The box is returned as it was given; only the working copy has its
// corners put in order.
SearchBox compute_search_box(const Box& kept) {
    Box box = kept;
    normalize_box(box);
    const int width = std::abs(box.x2 - box.x1);
    const int height = std::abs(box.y2 - box.y1);
    const Point centre{static_cast<std::int16_t>(width * 0.5 + box.x1), static_cast<std::int16_t>(height * 0.5 + box.y1)};
    const int half = static_cast<int>(std::max(width, height) / 2 * BOX_HALF_FACTOR);
    return {kept, centre, half};
}

// Makes a square around the middle of both points, built on the absolute values of their
// coordinates. From (1000, 500) to (1400, 600) the centre is (1200, 550) and the half size 240, so
// the box runs from 960 to 1440 and from 310 to 790.
SearchBox compute_search_box(Point last, Point cursor) {
    const auto absolute = [](std::int16_t value) { return static_cast<std::int16_t>(std::abs(value)); };
    Box corners{absolute(last.x), absolute(last.y), absolute(cursor.x), absolute(cursor.y)};
    normalize_box(corners);
    SearchBox search = compute_search_box(corners);
    // Points close together would give a box too small to hold a way round: 20 units apart the
    // half size would be 12, so it is raised to 100.
    search.half_size = std::max(search.half_size, SMALLEST_BOX_HALF_SIZE);
    const Point centre = search.centre;
    const int half = search.half_size;
    search.box = {clamp_map_coord(centre.x - half), clamp_map_coord(centre.y - half), clamp_map_coord(centre.x + half),
                  clamp_map_coord(centre.y + half)};
    normalize_box(search.box);
    return search;
}

SearchBox leg_search_box(RouteSearch& search, const RouteTable& table) {
    SearchBox leg = compute_search_box(table.last().point, map_cursor);
    search.search_box = leg.box;
    // Both ends must be in view because the loading takes only segments that cross the view
    // window. Otherwise the view is moved to the leg's centre, with half as much again around the
    // box, before anything is loaded.
    if (point_in_view(table.last().point) && point_in_view(map_cursor)) return leg;
    const int half_x = static_cast<int>(leg.half_size * VIEW_HALF_FACTOR);
    const int half_y = static_cast<int>(half_x / map_aspect);
    // The sums are made in 64 bits, so they cannot overflow before the view's limits are applied.
    static_cast<void>(set_view_limited(std::int64_t{leg.centre.x} - half_x, std::int64_t{leg.centre.y} - half_y,
                                       std::int64_t{leg.centre.x} + half_x, std::int64_t{leg.centre.y} + half_y));
    compute_view();
    search.dialogue.redraw_map();
    leg = compute_search_box(table.last().point, map_cursor);
    search.search_box = leg.box;
    return leg;
}

// Walks the streets twice: the first pass counts what crosses the box and the windows around the
// two ends, and the second loads. If all fit, all are taken; if not, local streets and then major
// ones are kept only near the ends, while highways are taken from the whole box.
int load_route_streets(RouteSearch& search, const Box& given_box, Point start, Point target) {
    Box box = given_box;
    normalize_box(box);
    std::array<HalfSize, WINDOW_LEVELS> levels{};
    // The half sizes of the nested windows, largest first: a box 1000 wide gives 600, 300, 150 and
    // 75.
    levels[0] = {static_cast<int>((box.x2 - box.x1) * WINDOW_FACTOR), static_cast<int>((box.y2 - box.y1) * WINDOW_FACTOR)};
    for (std::size_t level = 1; level < levels.size(); ++level)
        levels[level] = {levels[level - 1].x / 2, levels[level - 1].y / 2};
    const std::array<Point, 2> ends{start, target};

    int in_box = 0, highways = 0, majors_in_box = 0;
    std::array<int, WINDOW_LEVELS> majors_at{}, locals_at{};
    const bool counted = walk_routable_segments(search, box, [&](StreetNumber, const StreetRecord& segment) {
        if (!crosses(box, segment)) return true;
        ++in_box;
        if (segment.street_type() == HIGHWAY) return ++highways, true;
        const bool major = segment.street_type() == MAJOR_STREET;
        if (major) ++majors_in_box;
        // Every window lies inside the larger one before it, so the first miss ends the count for
        // this end. A segment near both ends is counted twice, which makes the number too high
        // rather than too low.
        for (const Point end : ends)
            for (std::size_t level = 0; level < levels.size() && crosses(window_around(end, levels[level]), segment);
                 ++level)
                ++(major ? majors_at : locals_at)[level];
        return true;
    });
    if (!counted) return 0;

    const HalfSize whole_box{box.x2 - box.x1, box.y2 - box.y1};
    // Windows this large around points in the box cover all of it, so unless they are narrowed
    // below nothing in the box is left out.
    HalfSize major_half = whole_box, local_half = whole_box;
    // Equality is already too many, since the loading below keeps the last slot free.
    if (route_nodes.capacity <= in_box) {
        int budget = route_nodes.capacity - highways;
        std::size_t local_level = 0;
        // Takes the smallest window that still has more than 20 major streets, so that the local
        // streets reach the larger network; without one, level 0, the widest, stays.
        for (const std::size_t level : {3, 2, 1})
            if (majors_at[level] > MAJORS_NEAR_ENOUGH) {
                local_level = level;
                break;
            }
        local_half = levels[local_level];
        budget -= locals_at[local_level];
        // The major streets get what highways and locals leave. With 1000 slots, 100 highways and
        // 300 locals the budget is 600; 700 majors in the box are too many, and with 650 at level
        // 0 and 400 at level 1, level 1 is chosen.
        if (budget <= majors_in_box) {
            std::size_t major_level = 3;
            for (const std::size_t level : {0, 1, 2})
                if (majors_at[level] < budget) {
                    major_level = level;
                    break;
                }
            major_half = levels[major_level];
        }
    }

    const auto near_an_end = [&](const StreetRecord& segment, HalfSize half) {
        return crosses(window_around(start, half), segment) || crosses(window_around(target, half), segment);
    };
    const bool loaded = walk_routable_segments(search, box, [&](StreetNumber number, const StreetRecord& segment) {
        if (!crosses(box, segment)) return true;
        const int type = segment.street_type();
        const bool wanted = type == HIGHWAY || (type == MAJOR_STREET ? near_an_end(segment, major_half)
                                                                     : near_an_end(segment, local_half));
        if (!wanted) return true;
        // The table can fill up even after narrowing, because highways are taken whatever their
        // number and the smallest window is used without a test of its count.
        if (route_nodes.count + 1 >= route_nodes.capacity) {
            fail(search, TOO_MANY_STREETS_NOTICE);
            return false;
        }
        route_nodes.at(route_nodes.count++) = {number, -1, NO_WAY_COST, {}, false, segment};
        search.dialogue.show_loaded_segment(segment.end_a(), segment.end_b());
        return true;
    });
    // 0 stands for a stop and a full table as well as for no street found, so the caller has to
    // look at search.abort.
    return loaded ? route_nodes.count : 0;
}

// Returns the closest segment that is not closed to traffic and crosses the small box around the
// point, with the foot on it. Among equal distances the lowest index wins. After ESC it returns
// the best so far, so callers must test search.abort before using the result.
std::optional<SnappedPoint> nearest_route_segment(RouteSearch& search, Point point) {
    const Box box{clamp_map_coord(point.x - SNAP_HALF_SIZE), clamp_map_coord(point.y - SNAP_HALF_SIZE),
                  clamp_map_coord(point.x + SNAP_HALF_SIZE), clamp_map_coord(point.y + SNAP_HALF_SIZE)};
    double best = FARTHEST;
    std::optional<SnappedPoint> nearest;
    for (int index = 0; index < route_nodes.count; ++index) {
        if (stopped_by_escape(search)) return nearest;
        const StreetRecord& segment = route_nodes.at(index).segment;
        if (static_cast<Traffic>(segment.traffic()) == Traffic::Closed || !crosses(box, segment)) continue;
        const SegmentDistance distance = point_segment_distance(point, segment.end_a(), segment.end_b());
        if (distance.distance < best) best = distance.distance, nearest = SnappedPoint{index, distance.foot};
    }
    return nearest;
}

// Returns the point at which travel passes from the first segment into the second. Traffic 1 runs
// from end a to end b, 2 from b to a, 3 both ways and 0 not at all: two segments of traffic 1
// connect only where end b of the first meets end a of the second.
std::optional<Point> segments_connect(const StreetRecord& first, const StreetRecord& second, bool reverse) {
    const auto route_type = [](const StreetRecord& segment) {
        return segment.street_type() >= HIGHWAY && segment.street_type() <= LAST_ROUTE_TYPE;
    };
    if (!route_type(first) || !route_type(second)) return std::nullopt;
    int out = first.traffic(), in = second.traffic();
    if (out == 0 || in == 0) return std::nullopt;
    if (reverse) {
        // Turning both directions round answers the question for travel from second into first; 0
        // and 3 stay as they are.
        const auto swapped = [](int traffic) { return traffic == 1 ? 2 : traffic == 2 ? 1 : traffic; };
        out = swapped(out), in = swapped(in);
    }
    const bool leave_a = out == 2 || out == 3, leave_b = out == 1 || out == 3;
    const bool enter_a = in == 1 || in == 3, enter_b = in == 2 || in == 3;
    // The levels must agree as well as the positions, so ends at one spot on different levels do
    // not connect.
    const auto meet = [](Point p, int level_p, Point q, int level_q) { return p == q && level_p == level_q; };
    // When the segments meet at both ends, the first match in this order decides, so end a of the
    // first segment is preferred.
    if (leave_a && enter_a && meet(first.end_a(), first.level_a(), second.end_a(), second.level_a())) return first.end_a();
    if (leave_a && enter_b && meet(first.end_a(), first.level_a(), second.end_b(), second.level_b())) return first.end_a();
    if (leave_b && enter_a && meet(first.end_b(), first.level_b(), second.end_a(), second.level_a())) return first.end_b();
    if (leave_b && enter_b && meet(first.end_b(), first.level_b(), second.end_b(), second.level_b())) return first.end_b();
    return std::nullopt;
}

// The root is cut to a whole number: a step of (3, 4) gives 5 and one of (1, 1) gives 1.
// Horizontal and vertical distances skip the floating point.
std::int32_t int_point_distance(Point a, Point b) {
    const std::int32_t dx = a.x - b.x, dy = a.y - b.y;
    if (dy == 0) return std::abs(dx);
    if (dx == 0) return std::abs(dy);
    return static_cast<std::int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Weights a length by the type's factor and then by the grade, cutting to a whole number after
// each: 500 at factor 2 is 1000, and at grade 2 it becomes 1100.
std::int64_t apply_segment_cost(const RouteSearch& search, const StreetRecord& segment, std::int64_t distance) {
    const int type = segment.street_type();
    if (type < HIGHWAY || type > LAST_ROUTE_TYPE) return distance;
    // A type without a factor is never loaded; its stretch costs nothing more than its length.
    const std::optional<double> factor = search.type_cost_factors[static_cast<std::size_t>(type - 1)];
    if (factor) distance = static_cast<std::int64_t>(*factor * static_cast<double>(distance));
    if (segment.grade() != 0)
        distance = static_cast<std::int64_t>((1 + GRADE_STEP * segment.grade()) * static_cast<double>(distance));
    return distance;
}

// True says that the leg was tried or was not needed, not that a way was found; search.abort tells
// that, and route_through_stops reads it there.
bool route_leg(RouteSearch& search, RouteTable& table, Point destination) {
    if (table.count < 1) return false;
    if (destination == table.last().point) return true;
    if (search.abort != RouteAbort::running) return false;
    static_cast<void>(autoroute_leg(search, table, destination));
    invalidate_street_cache();
    return true;
}

bool autoroute_leg(RouteSearch& search, RouteTable& table, Point destination) {
    search.dialogue.restore_map_screen();
    search.dialogue.show_note(AUTOROUTE_NOTE);
    // The index of the point the leg starts from. Repeats are looked for from here on, so a point
    // of an earlier leg does not keep one of this leg out.
    const int first_index = table.count - 1;
    const auto redraw_route = [&] {
        search.dialogue.restore_map_screen();
        search.dialogue.show_route(table);
    };
    const auto snapped = [&](Point point) -> std::optional<SnappedPoint> {
        const std::optional<SnappedPoint> found = nearest_route_segment(search, point);
        // Tested before the result is used, since after ESC the search may have returned a segment
        // that is not the nearest.
        if (search.abort != RouteAbort::running) return std::nullopt;
        if (!found) {
            search.abort = RouteAbort::failed;
            report_autoroute_failure(search);
        }
        return found;
    };

    const std::optional<SnappedPoint> start = snapped(table.last().point);
    if (!start) return false;
    // Adds the stretch across open ground from the last point to the street. If that point already
    // is the foot and has no street, add_route_point leaves it out.
    append_point(search, table, start->foot, OFF_ROAD, first_index);
    if (search.abort != RouteAbort::running) return false;
    if (destination == start->foot) return redraw_route(), true;

    const std::optional<SnappedPoint> goal = snapped(destination);
    if (!goal) return false;
    const RouteNode& goal_node = route_nodes.at(goal->node);
    // A destination beside the street is reached by a last leg across open ground. One that lies
    // on its foot gets the foot's own street, so the later append finds the same point and adds
    // nothing.
    const StreetNumber destination_street = destination == goal->foot ? goal_node.street : OFF_ROAD;
    int destination_node = goal->node;
    if (start->node == goal->node) {
        if (traffic_allows(goal_node.segment, start->foot, goal->foot)) {
            append_point(search, table, goal->foot, goal_node.street, first_index);
            append_point(search, table, destination, destination_street, first_index);
            return redraw_route(), true;
        }
        // The way lies behind: the destination is a second node of the same segment, entered only at the end
        // that its traffic allows, so that the route leaves the segment and comes back. The loading always
        // leaves a slot free behind the loaded nodes.
        destination_node = route_nodes.count;
        // Added before find_shortest_path resets the nodes and builds SharedEnds, so the second
        // node takes part like a loaded one. The array does not move, and goal_node stays valid.
        route_nodes.at(route_nodes.count++) = route_nodes.at(goal->node);
    }
    if (!find_shortest_path(search, table, start->foot, start->node, goal->foot, destination_node)) {
        // After ESC this says nothing, because the abort state is then stopped and not failed.
        report_autoroute_failure(search);
        return false;
    }
    append_point(search, table, destination, destination_street, first_index);
    return redraw_route(), true;
}

// Runs Dijkstra's search with whole segments as nodes and their junctions as links, then traces
// the chain back and appends its points. Start and destination must be different nodes: the start
// keeps predecessor -1, which at the end would read as not reached.
bool find_shortest_path(RouteSearch& search, RouteTable& table, Point start_foot, int start_node,
                        Point destination_foot, int destination_node) {
    search.dialogue.restore_map_screen();
    search.dialogue.show_note(CALCULATING_NOTE);
    if (route_nodes.count == 0) return fail(search), false;
    reset_route_nodes();
    RouteNode& start = route_nodes.at(start_node);
    start.entry = start_foot;
    start.predecessor = -1;
    start.cost = 0;
    search.dialogue.highlight(start.segment.end_a(), start.segment.end_b());

    // The node of least cost among those reached and not done, the lowest index among equal costs.
    using Candidate = std::pair<std::int64_t, int>;
    // A node whose cost falls again is pushed again and its older entry stays in the queue, since
    // entries cannot be changed in place.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> reached_nodes;
    const auto reached = [&](int index) { reached_nodes.emplace(route_nodes.at(index).cost, index); };
    // Built once for all nodes, so the node count must not change from here until the tracing is
    // over.
    const SharedEnds ends(route_nodes);
    std::vector<int> list;
    relax_neighbours(search, ends, list, start_foot, start_node, 0, reached);

    int picks = 1;
    for (;;) {
        while (!reached_nodes.empty()) {
            const auto [cost, index] = reached_nodes.top();
            const RouteNode& node = route_nodes.at(index);
            // Drops outdated entries. A node pushed at 900 and then at 600 is taken at 600 and
            // marked done; when the entry of 900 comes up it no longer matches and is removed.
            if (!node.done && node.predecessor >= 0 && node.cost == cost) break;
            reached_nodes.pop();
        }
        // An empty queue means that everything that can be reached is done; the test behind the
        // loop then finds out whether the destination was among it.
        if (reached_nodes.empty()) break;
        const int selected = reached_nodes.top().second;
        reached_nodes.pop();
        RouteNode& node = route_nodes.at(selected);
        relax_neighbours(search, ends, list, node.entry, selected, node.cost, reached);
        if (stopped_by_escape(search)) {
            search.dialogue.restore_map_screen();
            return false;
        }
        ++picks;
        // The note shows how many loaded segments are still unpicked, at every fifth: with 100
        // loaded it first shows 95, at the fifth pick.
        if ((leg_street_count - picks) % TIME_PROGRESS_STEP == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "time:[%6d]", leg_street_count - picks);
            search.dialogue.show_count(text, SEARCH_TIME_COLUMN);
        }
        // The destination was the cheapest node still open when it was picked, so the search need
        // not go on.
        if (selected == destination_node) break;
    }
    // The destination never got a predecessor: no chain of connected segments leads to it within
    // the loaded streets.
    if (route_nodes.at(destination_node).predecessor < 0) return fail(search), false;

    search.dialogue.show_note(COMPLETING_NOTE);
    if (!trace_back_path(search, ends, destination_node, destination_foot)) {
        fail(search, NO_PATH_NOTICE);
        return false;
    }
    emit_route_points(search, table, destination_foot);
    return true;
}

// Visits the open stops in order, each leg starting at the route's last point, which the leg
// before has moved on. The first leg that fails or is stopped ends the run, and its stop stays
// open for a later calculation.
void route_through_stops(RouteSearch& search, RouteTable& table, TravelStops& stops) {
    for (int index = 0; index <= stops.last_index; ++index) {
        if (stops.at(index) == REACHED_STOP) continue;
        if (search.abort != RouteAbort::running) return;
        // The cursor stands for the leg's destination: leg_search_box reads it from there, as do
        // the loading and the search below.
        map_cursor = stops.at(index);
        search.dialogue.show_stop(map_cursor);
        const SearchBox leg = leg_search_box(search, table);
        // Empties the table without freeing it, as load_route_streets appends behind the current
        // count.
        route_nodes.count = 0;
        const int loaded = load_route_streets(search, leg.box, table.last().point, map_cursor);
        if (search.abort != RouteAbort::running) return;
        leg_street_count = loaded;
        static_cast<void>(route_leg(search, table, map_cursor));
        if (search.abort != RouteAbort::running) continue;
        // Reached only after a leg that succeeded: the route's last point is marked as a stop, and
        // the entry is then overwritten so that the test at the top of the loop skips it next
        // time.
        table.last().stop = true;
        stops.at(index) = REACHED_STOP;
    }
}
