/*
 * Indexes streets by their boxes, so that the pair loop looks only at those near a region. A box
 * that covers few of the smallest cells is listed in each of them; a larger one is listed once in
 * a loose grid chosen by its width and height. list_all must come first: it groups streets with
 * equal ends and lays out the starting listings in one run. relist then adds listings as streets
 * are cut or appended, while older ones stay in place, so a listing can be wider than the street's
 * present box.
 */
#include "utilities/kv-node/street_grid.h"

#include <algorithm>
#include <bit>

#include "utilities/kv-node/street_crossing.h"

namespace {

// The smallest cells are 64 map units, a few city blocks; a very wide extent gets larger ones, never more
// than this many along a side.
constexpr int SMALLEST_CELL_SHIFT = 6;
constexpr int MOST_CELLS_ALONG = 512;
// A box that covers at most this many of the smallest cells is listed in each of them.
constexpr long MOST_CELLS_COVERED = 256;

// The four coordinates of the ends in one number, never 0 for a street that has a length.
std::uint64_t ends_key(const StreetRecord& record) {
    // The step through uint16_t matters: a negative coordinate widened directly would set all the
    // higher bits and overwrite the other three parts. The order of the ends counts, so a street
    // and its reverse get different keys.
    const auto part = [](std::int16_t value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)); };
    return part(record.xa) | part(record.ya) << 16 | part(record.xb) << 32 | part(record.yb) << 48;
}

bool box_holds(const Box& outer, const Box& inner) {
    return outer.x1 <= inner.x1 && inner.x2 <= outer.x2 && outer.y1 <= inner.y1 && inner.y2 <= outer.y2;
}

// Holds no box of a street.
constexpr Box EMPTY_BOX{1, 1, 0, 0};

}  // namespace

// The sums are made in int and not limited to 16 bits, so a box at 32767 grown by 2 reaches 32769.
// The ends may come in either order.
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
    // One shift serves both axes, so the smallest cells are square. A span of 65535 gives 1023 at
    // shift 6 and 511 at shift 7, so its cells are 128 units wide and at most 512 lie along a
    // side.
    int shift = SMALLEST_CELL_SHIFT;
    while ((std::max(span_x, span_y) >> shift) >= MOST_CELLS_ALONG) ++shift;
    smallest_ = {shift, shift, (span_x >> shift) + 1, (span_y >> shift) + 1, {}, {}};
    const size_t cells = static_cast<size_t>(smallest_.columns) * static_cast<size_t>(smallest_.rows);
    // The extra entry lets the listings of cell c run from first_listed_[c] up to first_listed_[c
    // + 1], for the last cell too. In more_listed_of_, -1 means that the cell has no later
    // listings.
    first_listed_.assign(cells + 1, 0);
    more_listed_of_.assign(cells, -1);
    // Counts the doublings until one cell spans the whole extent. A span of 1000 at shift 6 gives
    // 5 sizes, with cells from 64 to 1024 units.
    sizes_ = 1;
    while ((std::max(span_x, span_y) >> (shift + sizes_ - 1)) > 0) ++sizes_;
    loose_.resize(static_cast<size_t>(sizes_) * static_cast<size_t>(sizes_));
    for (int along_x = 0; along_x < sizes_; ++along_x)
        for (int along_y = 0; along_y < sizes_; ++along_y) {
            // There is one grid for each pairing of cell width and height, indexed by height step
            // first; list_loose computes the same index. Only the dimensions are set here, and the
            // cells are allocated on first use.
            Level& level =
                loose_[static_cast<size_t>(along_y) * static_cast<size_t>(sizes_) + static_cast<size_t>(along_x)];
            level.shift_x = shift + along_x;
            level.shift_y = shift + along_y;
            level.columns = (span_x >> level.shift_x) + 1;
            level.rows = (span_y >> level.shift_y) + 1;
        }
}

// Finds the streets whose ends an earlier street has, in a table of ends open to probing.
void StreetGrid::group_equal_ends(const std::vector<StreetRecord>& streets) {
    group_of_.assign(streets.size(), -1);
    // A power of two lets the mask wrap the probing, and the room to spare ensures a free place
    // where each probe ends. The minimum of 2 keeps the hash shift at 63 or less, as a shift by 64
    // would be undefined.
    const size_t capacity = std::bit_ceil(streets.size() + streets.size() / 2 + 2);
    const int hash_shift = 64 - std::countr_zero(capacity);
    std::vector<std::uint64_t> keys(capacity, 0);  // 0 marks a free place
    std::vector<std::int32_t> first_with_key(capacity);
    for (size_t k = 0; k < streets.size(); ++k) {
        if (!street_has_length(streets[k])) continue;
        const std::uint64_t key = ends_key(streets[k]);
        auto place = static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> hash_shift);
        while (keys[place] != 0 && keys[place] != key) place = (place + 1) & (capacity - 1);
        if (keys[place] == 0) {
            keys[place] = key;
            first_with_key[place] = static_cast<std::int32_t>(k);
            continue;
        }
        const auto first = static_cast<size_t>(first_with_key[place]);
        // A group is made only when a second street with the same ends turns up. The first one
        // then joins afterwards, which is why the count starts at 1.
        if (group_of_[first] < 0) {
            group_of_[first] = static_cast<std::int32_t>(groups_.size());
            groups_.push_back({streets[first].ends(), 0, 1, static_cast<std::int32_t>(first)});
        }
        StreetGroup& group = groups_[static_cast<size_t>(group_of_[first])];
        group_of_[k] = group_of_[first];
        ++group.member_count;
        group.last_member = static_cast<std::int32_t>(k);
    }
    if (groups_.empty()) return;
    // Turns the counts into start places: groups of 2 and 3 members start at 0 and 2. The counts
    // are reset because the next loop uses them as write positions and so builds them up again.
    std::int32_t first = 0;
    for (StreetGroup& group : groups_) {
        group.first_member = first;
        first += group.member_count;
        group.member_count = 0;
    }
    members_.resize(static_cast<size_t>(first));
    // Going through the streets in order leaves each group's members ascending, which the pair
    // loop's binary search among them relies on.
    for (size_t k = 0; k < streets.size(); ++k) {
        if (group_of_[k] < 0) continue;
        StreetGroup& group = groups_[static_cast<size_t>(group_of_[k])];
        members_[static_cast<size_t>(group.first_member + group.member_count++)] = static_cast<std::int32_t>(k);
    }
}

// Each street alone and each group is listed where its first member is, in the order of the streets: the
// smallest grid's listings are counted by cell first, then laid out in one run.
void StreetGrid::list_all(const std::vector<StreetRecord>& streets) {
    group_equal_ends(streets);
    listed_box_.assign(streets.size(), EMPTY_BOX);
    // Both passes below use this same choice, so the number of entries counted for a cell is the
    // number written. A group is stored as ~group, which is negative even for group 0 and so
    // cannot be taken for a street number.
    const auto listing_of = [&](size_t k, Listed& entry) {
        if (!street_has_length(streets[k])) return false;
        const std::int32_t group = group_of_[k];
        if (group >= 0 && members_[static_cast<size_t>(groups_[static_cast<size_t>(group)].first_member)] !=
                              static_cast<std::int32_t>(k))
            return false;
        entry = {street_box(streets[k]), group >= 0 ? ~group : static_cast<std::int32_t>(k)};
        return true;
    };
    for (size_t k = 0; k < streets.size(); ++k) {
        Listed entry;
        if (!listing_of(k, entry)) continue;
        // Group members keep the empty box, since they have no listing of their own; the first
        // relist of such a street therefore always adds one.
        if (group_of_[k] < 0) listed_box_[k] = entry.box;
        CellSpan cells;
        if (!covers_few_cells(entry.box, cells)) {
            list_loose(entry);
            continue;
        }
        for (int row = cells.row1; row <= cells.row2; ++row)
            for (int column = cells.column1; column <= cells.column2; ++column)
                ++first_listed_[cell_index(smallest_, column, row) + 1];
    }
    // Counts were stored one place up, so running sums give the starts: counts of 2, 0 and 3
    // become 0, 2, 2, 5, and the third cell fills places 2 to 4.
    for (size_t cell = 1; cell < first_listed_.size(); ++cell) first_listed_[cell] += first_listed_[cell - 1];
    smallest_listed_.resize(first_listed_.back());
    // A separate write position for each cell, so that first_listed_ keeps the starts.
    std::vector<std::uint32_t> next(first_listed_.begin(), first_listed_.end() - 1);
    for (size_t k = 0; k < streets.size(); ++k) {
        Listed entry;
        CellSpan cells;
        if (!listing_of(k, entry) || !covers_few_cells(entry.box, cells)) continue;
        for (int row = cells.row1; row <= cells.row2; ++row)
            for (int column = cells.column1; column <= cells.column2; ++column)
                smallest_listed_[next[cell_index(smallest_, column, row)]++] = entry;
    }
}

void StreetGrid::relist(std::int32_t street, const StreetRecord& record) {
    const auto at = static_cast<size_t>(street);
    // An appended piece has a number past the end of both tables, which grow to take it.
    if (at >= group_of_.size()) {
        group_of_.resize(at + 1, -1);
        listed_box_.resize(at + 1, EMPTY_BOX);
    }
    const Box box = street_box(record);
    // A changed street no longer has its group's ends, so it leaves the group even when no new
    // listing is needed.
    group_of_[at] = -1;
    // A cut mostly shrinks the box, and the old listing then still covers it. Otherwise the street
    // is listed again beside the old entry, so a search can meet it twice; the pair loop's stamps
    // drop the repeat.
    if (box_holds(listed_box_[at], box)) return;
    listed_box_[at] = box;
    list_later({box, street});
}

// Only the group membership is cleared. A listing of the street's own stays, and the pair loop
// passes over a street without length when it tests the pair.
void StreetGrid::unlist(std::int32_t street) {
    const auto at = static_cast<size_t>(street);
    if (at < group_of_.size()) group_of_[at] = -1;
}

// The span is filled in either way, but callers walk it only on true. A box over 40 by 6 cells
// (240) is listed in each; one over 40 by 7 (280) goes to the loose grids.
bool StreetGrid::covers_few_cells(const Box& box, CellSpan& cells) const {
    cells = {column_of(smallest_, box.x1), row_of(smallest_, box.y1), column_of(smallest_, box.x2),
             row_of(smallest_, box.y2)};
    return static_cast<long>(cells.column2 - cells.column1 + 1) * (cells.row2 - cells.row1 + 1) <= MOST_CELLS_COVERED;
}

void StreetGrid::list_later(const Listed& entry) {
    CellSpan cells;
    if (!covers_few_cells(entry.box, cells)) {
        list_loose(entry);
        return;
    }
    for (int row = cells.row1; row <= cells.row2; ++row)
        for (int column = cells.column1; column <= cells.column2; ++column) {
            // The run laid out by list_all has no room for additions, so a cell gets a list of its
            // own at its first later entry.
            std::int32_t& more = more_listed_of_[cell_index(smallest_, column, row)];
            if (more < 0) {
                more = static_cast<std::int32_t>(more_listed_.size());
                more_listed_.emplace_back();
            }
            more_listed_[static_cast<size_t>(more)].push_back(entry);
        }
}

// A larger box is listed in the cell of its low corner on the grid of the narrowest cells wider than it and
// the lowest taller, or those of a single column or row.
void StreetGrid::list_loose(const Listed& entry) {
    const Box& box = entry.box;
    // Finds the first cell size greater than the box's size, stopping at the largest. With 64-unit
    // cells a width of 300 passes 64, 128 and 256 and takes step 3, cells of 512, so the box
    // reaches at most into the next column.
    const auto size_step = [&](int size) {
        int step = 0;
        while (step + 1 < sizes_ && size >= (1 << (smallest_.shift_x + step))) ++step;
        return step;
    };
    const size_t at = static_cast<size_t>(size_step(box.y2 - box.y1)) * static_cast<size_t>(sizes_) +
                      static_cast<size_t>(size_step(box.x2 - box.x1));
    Level& level = loose_[at];
    // Allocating on first use spares the memory of grids that no box needs, and it records each
    // grid in used_loose_ just once.
    if (level.cells.empty()) {
        level.cells.resize(static_cast<size_t>(level.columns) * static_cast<size_t>(level.rows));
        used_loose_.push_back(at);
    }
    level.cells[cell_index(level, column_of(level, box.x1), row_of(level, box.y1))].push_back(entry);
    level.listed.push_back(entry);
}
