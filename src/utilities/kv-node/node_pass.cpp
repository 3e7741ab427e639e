#include "utilities/kv-node/node_pass.h"

#include <algorithm>
#include <optional>

#include "utilities/kv-node/street_crossing.h"
#include "utilities/kv-node/street_cut.h"
#include "utilities/kv-node/street_grid.h"

namespace {

// A street j can cross i only where its box touches i's box grown by this much.
constexpr int TOUCH_MARGIN = 1;
// A search looks one unit further, so that a cut, which may move an end of i by a unit beyond its box, seldom
// calls for another search.
constexpr int SEARCH_MARGIN = TOUCH_MARGIN + 1;

// The box of all streets that have a length; the grid is laid over it.
MapRegion extent_of(const std::vector<StreetRecord>& streets) {
    std::optional<MapRegion> extent;
    for (const StreetRecord& street : streets) {
        if (!street_has_length(street)) continue;
        const Box box = street_box(street);
        if (!extent) extent = MapRegion{box.x1, box.y1, box.x2, box.y2};
        extent->x1 = std::min<int>(extent->x1, box.x1);
        extent->y1 = std::min<int>(extent->y1, box.y1);
        extent->x2 = std::max<int>(extent->x2, box.x2);
        extent->y2 = std::max<int>(extent->y2, box.y2);
    }
    return extent.value_or(MapRegion{});
}

class NodePass {
public:
    NodePass(std::vector<StreetRecord>& streets, AddressImage& addresses)
        : streets_(streets), addresses_(addresses), grid_(extent_of(streets)) {
        grid_.list_all(streets_);
    }

    NodeOutcome run(const std::function<void(long remaining)>& on_street) {
        for (std::int32_t i = 0; i < street_count(); ++i) {
            on_street(street_count() - i);
            if (!street_has_length(streets_[index(i)])) continue;
            if (!visit_partners(i)) return NodeOutcome::TooManyStreets;
        }
        return NodeOutcome::Done;
    }

private:
    [[nodiscard]] std::int32_t street_count() const { return static_cast<std::int32_t>(streets_.size()); }
    static size_t index(std::int32_t street) { return static_cast<size_t>(street); }

    void place(std::int32_t street) {
        const StreetRecord& record = streets_[index(street)];
        if (street_has_length(record)) grid_.relist(street, record);
        else grid_.unlist(street);
    }

    // The streets listed when i begins are visited through the grid; those appended since are i's and its
    // partners' pieces, higher than all of them, and are visited one by one.
    bool visit_partners(std::int32_t i) {
        const std::int32_t listed_below = street_count();
        candidates_.clear();
        next_candidate_ = 0;
        passed_groups_.clear();
        passed_parallels_.clear();
        gathered_by_.resize(index(listed_below), 0);
        search_near(i, i, listed_below);
        while (next_candidate_ < candidates_.size()) {
            const std::int32_t j = candidates_[next_candidate_++];
            if (!test_pair(i, j, listed_below)) return false;
        }
        for (std::int32_t j = listed_below; j < street_count(); ++j)
            if (!test_pair(i, j, listed_below)) return false;
        return true;
    }

    // Adds to the candidates, in order, the streets between `after` and `below` listed near i that no
    // search for i has gathered yet. A street parallel to i, and a group whose ends are i's present ends, is
    // passed over: no test of i with it finds a crossing while i stays as it is, since the members of the
    // group share an end with i.
    void search_near(std::int32_t i, std::int32_t after, std::int32_t below) {
        const StreetRecord& street = streets_[index(i)];
        searched_ = grown_region(street_box(street), SEARCH_MARGIN);
        const size_t old_end = candidates_.size();
        const auto stamp = static_cast<std::uint32_t>(i) + 1;
        const double slope = street_slope(street);
        grid_.for_each_listed_near(searched_, after, [&](const StreetGrid::Listed& listed) {
            if (listed.id < 0) {
                const std::int32_t group = ~listed.id;
                const StreetEnds& ends = grid_.group_ends(group);
                if (ends.a == street.end_a() && ends.b == street.end_b()) passed_groups_.push_back(group);
                else gather(i, group, after, below);
                return;
            }
            const std::int32_t j = listed.id;
            if (j >= below || gathered_by_[index(j)] == stamp) return;
            gathered_by_[index(j)] = stamp;
            if (slopes_parallel(slope, street_slope(streets_[index(j)]))) passed_parallels_.push_back(j);
            else candidates_.push_back(j);
        });
        merge_gathered(old_end);
    }

    // After a cut of i, the streets still to come that were passed over are its partners too.
    void gather_passed(std::int32_t i, std::int32_t after, std::int32_t below) {
        const size_t old_end = candidates_.size();
        for (const std::int32_t group : passed_groups_) gather(i, group, after, below);
        passed_groups_.clear();
        for (const std::int32_t j : passed_parallels_)
            if (j > after) candidates_.push_back(j);
        passed_parallels_.clear();
        merge_gathered(old_end);
    }

    void gather(std::int32_t i, std::int32_t group, std::int32_t after, std::int32_t below) {
        const auto stamp = static_cast<std::uint32_t>(i) + 1;
        // A pair crosses only where j meets i's box grown by TOUCH_MARGIN, which the searched region holds.
        const StreetEnds& ends = grid_.group_ends(group);
        const MapRegion box = grown_region(Box{ends.a.x, ends.a.y, ends.b.x, ends.b.y}, 0);
        if (box.x2 < searched_.x1 || box.x1 > searched_.x2 || box.y2 < searched_.y1 || box.y1 > searched_.y2) return;
        const std::int32_t* const end = grid_.group_members_end(group);
        for (const std::int32_t* at = std::upper_bound(grid_.group_members_begin(group), end, after); at != end; ++at) {
            const std::int32_t j = *at;
            if (j >= below) break;
            if (!grid_.listed_in(j, group) || gathered_by_[index(j)] == stamp) continue;
            gathered_by_[index(j)] = stamp;
            candidates_.push_back(j);
        }
    }

    void merge_gathered(size_t old_end) {
        const auto unvisited = candidates_.begin() + static_cast<std::ptrdiff_t>(next_candidate_);
        const auto added = candidates_.begin() + static_cast<std::ptrdiff_t>(old_end);
        std::sort(added, candidates_.end());
        std::inplace_merge(unvisited, added, candidates_.end());
    }

    // The crossing that the pair's tests find with the present records: the y filter first.
    [[nodiscard]] std::optional<Point> crossing_of(std::int32_t i, std::int32_t j) const {
        const StreetRecord& p = streets_[index(i)];
        const StreetRecord& q = streets_[index(j)];
        if (!street_has_length(q) || !street_within_y_reach(p, q)) return std::nullopt;
        return segments_intersect(p, q);
    }

    // A cut may move an end of i a unit beyond i's box; when i then reaches cells that were not searched,
    // they are searched for the partners still to come.
    bool test_pair(std::int32_t i, std::int32_t j, std::int32_t listed_below) {
        const std::optional<Point> crossing = crossing_of(i, j);
        if (!crossing) return true;
        if (!cut_pair(i, j, *crossing)) return false;
        gather_passed(i, j, listed_below);
        const MapRegion reach = grown_region(street_box(streets_[index(i)]), TOUCH_MARGIN);
        if (!searched_.contains(reach)) search_near(i, j, listed_below);
        return true;
    }

    // Both streets are cut from their records and address records as they were before either is written.
    bool cut_pair(std::int32_t i, std::int32_t j, Point crossing) {
        const StreetCut cut_i = cut_street_at(streets_[index(i)], addresses_.read(i), crossing);
        const StreetCut cut_j = cut_street_at(streets_[index(j)], addresses_.read(j), crossing);
        return write_cut(i, cut_i) && write_cut(j, cut_j);
    }

    bool write_cut(std::int32_t street, const StreetCut& cut) {
        if (!cut.kept) return true;
        streets_[index(street)] = cut.kept->street;
        place(street);
        if (cut.kept->address) addresses_.write(street, *cut.kept->address);
        if (!cut.appended) return true;
        if (street_count() >= AREA_STREET_LIMIT) return false;
        const std::int32_t piece = street_count();
        streets_.push_back(cut.appended->street);
        if (cut.appended->address) addresses_.write(piece, *cut.appended->address);
        place(piece);
        return true;
    }

    std::vector<StreetRecord>& streets_;
    AddressImage& addresses_;
    StreetGrid grid_;
    // The partners of the present i in increasing order, and the next to visit.
    std::vector<std::int32_t> candidates_;
    size_t next_candidate_ = 0;
    // By street: 1 + the i whose search gathered it last.
    std::vector<std::uint32_t> gathered_by_;
    // The groups and the streets that the searches for the present i passed over since its last cut.
    std::vector<std::int32_t> passed_groups_;
    std::vector<std::int32_t> passed_parallels_;
    // The region searched for the present i: every street whose box touches it is among the candidates.
    MapRegion searched_;
};

}  // namespace

NodeOutcome create_street_nodes(std::vector<StreetRecord>& streets, AddressImage& addresses,
                                const std::function<void(long remaining)>& on_street) {
    NodePass pass(streets, addresses);
    return pass.run(on_street);
}
