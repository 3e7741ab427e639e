// A second route search written apart from the one under test, for checking its routes: a plain Dijkstra over
// the states "on segment k, entered at its end A or B", with the junction rule and the costs of the street
// network written out again here, and a checker that a route drives every segment only the way its traffic
// allows and passes between segments only at shared ends on the same level.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "common/base/geometry.h"
#include "routing/route_points.h"
#include "support/set_bytes.h"

namespace independent {

using Speeds = std::array<std::int16_t, 8>;

inline Point end_of(const StreetBytes& s, int end) {
    return end == 0 ? Point{static_cast<std::int16_t>(s.xa), static_cast<std::int16_t>(s.ya)}
                    : Point{static_cast<std::int16_t>(s.xb), static_cast<std::int16_t>(s.yb)};
}
inline int level_of(const StreetBytes& s, int end) { return end == 0 ? s.level_a : s.level_b; }
inline bool may_leave(const StreetBytes& s, int end) { return s.traffic == 3 || s.traffic == (end == 0 ? 2 : 1); }
inline bool may_enter(const StreetBytes& s, int end) { return s.traffic == 3 || s.traffic == (end == 0 ? 1 : 2); }

inline std::int64_t whole_distance(Point a, Point b) {
    const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
    if (dy == 0) return std::llabs(dx);
    if (dx == 0) return std::llabs(dy);
    return static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// 100 / speed per unit, then 5 % per grade step, each product truncated.
inline std::int64_t stretch_cost(const StreetBytes& s, std::int64_t distance, const Speeds& speeds) {
    std::int64_t cost = static_cast<std::int64_t>(100.0 / speeds[static_cast<std::size_t>(s.type - 1)] *
                                                  static_cast<double>(distance));
    if (s.grade != 0) cost = static_cast<std::int64_t>((1 + 0.05 * s.grade) * static_cast<double>(cost));
    return cost;
}

// Whether the way from p to q along the segment follows its traffic.
inline bool along_traffic(const StreetBytes& s, Point p, Point q) {
    if (s.traffic == 3) return true;
    if (s.traffic == 0) return false;
    const Point a = end_of(s, 0);
    const double from = point_distance(a, p), to = point_distance(a, q);
    return s.traffic == 1 ? from <= to : from >= to;
}

inline bool routable(const StreetBytes& s, const Speeds& speeds) {
    return s.type >= 1 && s.type <= 7 && s.type != 6 && !s.deleted && speeds[static_cast<std::size_t>(s.type - 1)] > 0;
}

// The least cost from the point f1 on segment `from` to the point f2 on segment `to`; nothing when there is no
// way. Only the segments whose flag in `usable` is set take part.
inline std::optional<std::int64_t> cheapest_cost(const std::vector<StreetBytes>& net, const std::vector<bool>& usable,
                                                 int from, Point f1, int to, Point f2, const Speeds& speeds) {
    const StreetBytes& start = net[static_cast<std::size_t>(from)];
    if (from == to && along_traffic(start, f1, f2)) return stretch_cost(start, whole_distance(f1, f2), speeds);
    constexpr std::int64_t NONE = INT64_MAX;
    std::vector<std::int64_t> best(net.size() * 2, NONE);
    using State = std::pair<std::int64_t, int>;
    std::priority_queue<State, std::vector<State>, std::greater<>> open;
    const auto pass_on = [&](int segment, int leave_end, std::int64_t cost) {
        const StreetBytes& s = net[static_cast<std::size_t>(segment)];
        const Point at = end_of(s, leave_end);
        for (std::size_t other = 0; other < net.size(); ++other) {
            if (static_cast<int>(other) == segment || !usable[other]) continue;
            for (int end = 0; end < 2; ++end) {
                const StreetBytes& next = net[other];
                if (!may_enter(next, end) || end_of(next, end) != at || level_of(next, end) != level_of(s, leave_end))
                    continue;
                const std::size_t state = other * 2 + static_cast<std::size_t>(end);
                if (cost < best[state]) best[state] = cost, open.emplace(cost, static_cast<int>(state));
            }
        }
    };
    for (int end = 0; end < 2; ++end)
        if (may_leave(start, end)) pass_on(from, end, stretch_cost(start, whole_distance(f1, end_of(start, end)), speeds));
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (cost != best[static_cast<std::size_t>(state)]) continue;
        const int segment = state / 2, entered = state % 2;
        const StreetBytes& s = net[static_cast<std::size_t>(segment)];
        for (int end = 0; end < 2; ++end)
            if (may_leave(s, end))
                pass_on(segment, end, cost + stretch_cost(s, whole_distance(end_of(s, entered), end_of(s, end)), speeds));
    }
    std::optional<std::int64_t> cheapest;
    const StreetBytes& goal = net[static_cast<std::size_t>(to)];
    for (int end = 0; end < 2; ++end) {
        const std::int64_t reached = best[static_cast<std::size_t>(to) * 2 + static_cast<std::size_t>(end)];
        if (reached == NONE) continue;
        const std::int64_t total = reached + stretch_cost(goal, whole_distance(end_of(goal, end), f2), speeds);
        if (!cheapest || total < *cheapest) cheapest = total;
    }
    return cheapest;
}

inline bool on_segment(const StreetBytes& s, Point p) {
    const Point a = end_of(s, 0), b = end_of(s, 1);
    const std::int64_t cross = std::int64_t{b.x - a.x} * (p.y - a.y) - std::int64_t{b.y - a.y} * (p.x - a.x);
    return cross == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

// The cost of the route's legs on streets (area A's numbers) from the point `first` on, and the first rule
// that a leg breaks, or an empty text.
struct RouteCheck {
    std::int64_t cost = 0;
    std::string broken;
};
inline RouteCheck check_route(const RouteTable& table, int first, const std::vector<StreetBytes>& net,
                              const Speeds& speeds) {
    RouteCheck check;
    for (int index = first + 1; index < table.count; ++index) {
        const RoutePoint& from = table.at(index - 1);
        const RoutePoint& to = table.at(index);
        if (to.street.value < 0) continue;
        const StreetBytes& s = net[static_cast<std::size_t>(to.street.value)];
        const std::string leg = "leg " + std::to_string(index) + " on street " + std::to_string(to.street.value);
        if (!routable(s, speeds)) check.broken = leg + " is not routable";
        if (!on_segment(s, from.point) || !on_segment(s, to.point)) check.broken = leg + " leaves its segment";
        if (!along_traffic(s, from.point, to.point)) check.broken = leg + " runs against the traffic";
        if (index + 1 < table.count && table.at(index + 1).street.value >= 0 &&
            table.at(index + 1).street != to.street) {
            const StreetBytes& next = net[static_cast<std::size_t>(table.at(index + 1).street.value)];
            bool meets = false;
            for (int end = 0; end < 2; ++end)
                for (int other = 0; other < 2; ++other)
                    meets = meets || (end_of(s, end) == to.point && end_of(next, other) == to.point &&
                                      level_of(s, end) == level_of(next, other));
            if (!meets) check.broken = leg + " meets the next street off a shared end of its level";
        }
        check.cost += stretch_cost(s, whole_distance(from.point, to.point), speeds);
    }
    return check;
}

}  // namespace independent
