#include "utilities/kv-node/street_grid.h"

#include <algorithm>
#include <unordered_map>

#include "utilities/kv-node/street_crossing.h"

namespace {

// The smallest cells are 64 map units, a few city blocks; a very wide extent gets larger ones, never more
// than this many along a side.
constexpr int SMALLEST_CELL_SHIFT = 6;
constexpr int MOST_CELLS_ALONG = 512;
// A box that covers at most this many of the smallest cells is listed in each of them.
constexpr long MOST_CELLS_COVERED = 256;

std::uint64_t ends_key(const StreetRecord& record) {
    const auto part = [](std::int16_t value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)); };
    return part(record.xa) | part(record.ya) << 16 | part(record.xb) << 32 | part(record.yb) << 48;
}

}  // namespace

MapRegion grown_region(Box box, int margin) {
    normalize_box(box);
    return {box.x1 - margin, box.y1 - margin, box.x2 + margin, box.y2 + margin};
}

bool MapRegion::contains(const MapRegion& other) const {
    return x1 <= other.x1 && other.x2 <= x2 && y1 <= other.y1 && other.y2 <= y2;
}

StreetGrid::StreetGrid(MapRegion extent) : extent_(extent) {
    const int span_x = extent.x2 - extent.x1;
    const int span_y = extent.y2 - extent.y1;
    int shift = SMALLEST_CELL_SHIFT;
    while ((std::max(span_x, span_y) >> shift) >= MOST_CELLS_ALONG) ++shift;
    smallest_ = {shift, shift, (span_x >> shift) + 1, (span_y >> shift) + 1, {}, {}};
    smallest_.cells.resize(static_cast<size_t>(smallest_.columns) * static_cast<size_t>(smallest_.rows));
    sizes_ = 1;
    while ((std::max(span_x, span_y) >> (shift + sizes_ - 1)) > 0) ++sizes_;
    loose_.resize(static_cast<size_t>(sizes_) * static_cast<size_t>(sizes_));
    for (int along_x = 0; along_x < sizes_; ++along_x)
        for (int along_y = 0; along_y < sizes_; ++along_y) {
            Level& level =
                loose_[static_cast<size_t>(along_y) * static_cast<size_t>(sizes_) + static_cast<size_t>(along_x)];
            level.shift_x = shift + along_x;
            level.shift_y = shift + along_y;
            level.columns = (span_x >> level.shift_x) + 1;
            level.rows = (span_y >> level.shift_y) + 1;
        }
}

void StreetGrid::list_all(const std::vector<StreetRecord>& streets) {
    std::unordered_map<std::uint64_t, std::int32_t> group_of_ends;
    group_of_ends.reserve(streets.size());
    listing_of_.assign(streets.size(), -1);
    std::vector<std::int32_t> member_counts;
    for (size_t k = 0; k < streets.size(); ++k) {
        if (!street_has_length(streets[k])) continue;
        const auto [found, fresh] =
            group_of_ends.try_emplace(ends_key(streets[k]), static_cast<std::int32_t>(member_counts.size()));
        if (fresh) member_counts.push_back(0);
        ++member_counts[static_cast<size_t>(found->second)];
        listing_of_[k] = found->second;
    }
    // Groups are numbered in the order of their first members, so their members lie in that order too.
    groups_.reserve(member_counts.size() + member_counts.size() / 4);
    std::vector<std::int32_t> next_member(member_counts.size());
    std::int32_t first = 0;
    for (size_t k = 0; k < streets.size(); ++k) {
        const std::int32_t group = listing_of_[k];
        if (group < 0 || static_cast<size_t>(group) < groups_.size()) continue;
        next_member[static_cast<size_t>(group)] = first;
        new_group(streets[k], first, member_counts[static_cast<size_t>(group)]);
        first += member_counts[static_cast<size_t>(group)];
    }
    members_.resize(static_cast<size_t>(first));
    for (size_t k = 0; k < streets.size(); ++k) {
        const std::int32_t group = listing_of_[k];
        if (group < 0) continue;
        members_[static_cast<size_t>(next_member[static_cast<size_t>(group)]++)] = static_cast<std::int32_t>(k);
    }
    for (size_t group = 0; group < groups_.size(); ++group) list_group(static_cast<std::int32_t>(group));
}

void StreetGrid::relist(std::int32_t street, const StreetRecord& record) {
    const auto at = static_cast<size_t>(street);
    if (at >= listing_of_.size()) listing_of_.resize(at + 1, -1);
    const std::int32_t group = new_group(record, static_cast<std::int32_t>(members_.size()), 1);
    members_.push_back(street);
    listing_of_[at] = group;
    list_group(group);
}

void StreetGrid::unlist(std::int32_t street) {
    const auto at = static_cast<size_t>(street);
    if (at < listing_of_.size()) listing_of_[at] = -1;
}

std::int32_t StreetGrid::new_group(const StreetRecord& record, std::int32_t first_member, std::int32_t member_count) {
    const auto group = static_cast<std::int32_t>(groups_.size());
    groups_.push_back({record, street_box(record), first_member, member_count});
    return group;
}

// A small box is listed in every smallest cell that it covers; a larger one in the cell of its low corner on
// the grid of the narrowest cells wider than it and the lowest taller, or those of a single column or row.
void StreetGrid::list_group(std::int32_t group) {
    const StreetGroup& listed = groups_[static_cast<size_t>(group)];
    const Box box = listed.box;
    const Listed entry{box, group, members_[static_cast<size_t>(listed.first_member + listed.member_count - 1)],
                       listed.member_count == 1};
    const int column1 = column_of(smallest_, box.x1);
    const int column2 = column_of(smallest_, box.x2);
    const int row1 = row_of(smallest_, box.y1);
    const int row2 = row_of(smallest_, box.y2);
    if (static_cast<long>(column2 - column1 + 1) * (row2 - row1 + 1) <= MOST_CELLS_COVERED) {
        for (int row = row1; row <= row2; ++row)
            for (int column = column1; column <= column2; ++column)
                smallest_.cells[cell_index(smallest_, column, row)].push_back(entry);
        return;
    }
    const auto size_step = [&](int size) {
        int step = 0;
        while (step + 1 < sizes_ && size >= (1 << (smallest_.shift_x + step))) ++step;
        return step;
    };
    const size_t at = static_cast<size_t>(size_step(box.y2 - box.y1)) * static_cast<size_t>(sizes_) +
                      static_cast<size_t>(size_step(box.x2 - box.x1));
    Level& level = loose_[at];
    if (level.cells.empty()) {
        level.cells.resize(static_cast<size_t>(level.columns) * static_cast<size_t>(level.rows));
        used_loose_.push_back(at);
    }
    level.cells[cell_index(level, column_of(level, box.x1), row_of(level, box.y1))].push_back(entry);
    level.listed.push_back(entry);
}

size_t StreetGrid::cell_index(const Level& level, int column, int row) {
    return static_cast<size_t>(row) * static_cast<size_t>(level.columns) + static_cast<size_t>(column);
}

// Folding onto the edge keeps the mapping monotone, so a box near a region still has its corner in a cell
// that the search looks at.
int StreetGrid::column_of(const Level& level, int x) const {
    return std::clamp((x - extent_.x1) >> level.shift_x, 0, level.columns - 1);
}
int StreetGrid::row_of(const Level& level, int y) const {
    return std::clamp((y - extent_.y1) >> level.shift_y, 0, level.rows - 1);
}
