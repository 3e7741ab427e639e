#include "utilities/kv-node/street_grid.h"

#include <algorithm>

namespace {

// Cells of 64 map units hold a few city blocks; a very wide extent gets larger cells, never more than
// this many along a side.
constexpr int SMALLEST_CELL_SHIFT = 6;
constexpr int MOST_CELLS_ALONG = 512;
// A street that covers more cells than this is seen by every search rather than listed in each cell.
constexpr long MOST_CELLS_LISTED = 1024;

long cell_count(const CellSpan& cells) {
    return static_cast<long>(cells.column2 - cells.column1 + 1) * (cells.row2 - cells.row1 + 1);
}

}  // namespace

MapRegion grown_region(Box box, int margin) {
    normalize_box(box);
    return {box.x1 - margin, box.y1 - margin, box.x2 + margin, box.y2 + margin};
}

bool CellSpan::contains(const CellSpan& other) const {
    return column1 <= other.column1 && other.column2 <= column2 && row1 <= other.row1 && other.row2 <= row2;
}

StreetGrid::StreetGrid(MapRegion extent) : extent_(extent), cell_shift_(SMALLEST_CELL_SHIFT) {
    const int span = std::max(extent.x2 - extent.x1, extent.y2 - extent.y1);
    while ((span >> cell_shift_) >= MOST_CELLS_ALONG) ++cell_shift_;
    columns_ = ((extent.x2 - extent.x1) >> cell_shift_) + 1;
    rows_ = ((extent.y2 - extent.y1) >> cell_shift_) + 1;
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

void StreetGrid::place(std::int32_t street, Box box) {
    const auto at = static_cast<size_t>(street);
    if (at >= listings_.size()) listings_.resize(at + 1);
    Listing& listing = listings_[at];
    const CellSpan cells = cells_of(grown_region(box, 0));
    if (listing.spread || (listing.listed && listing.cells.contains(cells))) return;

    listing.listed = true;
    listing.cells = cells;
    if (cell_count(cells) > MOST_CELLS_LISTED) {
        listing.spread = true;
        spread_streets_.push_back(street);
        return;
    }
    for (int row = cells.row1; row <= cells.row2; ++row)
        for (int column = cells.column1; column <= cells.column2; ++column)
            cells_[cell_index(column, row)].push_back(street);
}

CellSpan StreetGrid::cells_of(const MapRegion& region) const {
    return {column_of(region.x1), row_of(region.y1), column_of(region.x2), row_of(region.y2)};
}

size_t StreetGrid::cell_index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

// Folding onto the edge keeps the mapping monotone, so boxes that meet still share a cell.
int StreetGrid::column_of(int x) const { return std::clamp((x - extent_.x1) >> cell_shift_, 0, columns_ - 1); }
int StreetGrid::row_of(int y) const { return std::clamp((y - extent_.y1) >> cell_shift_, 0, rows_ - 1); }
