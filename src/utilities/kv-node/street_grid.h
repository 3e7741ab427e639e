// A grid of square cells over the map that finds the streets whose boxes may touch a region, so that the pair
// loop of KV-NODE tests only the pairs that can cross instead of every pair.
//
// A street is listed in every cell that its box covers, and listed again when it is placed with a box that
// reaches past the cells it was listed in; older listings stay, so a street may be found where it no longer
// lies, never missed where it lies. A street whose box covers very many cells is kept in one list that
// every search sees. Cells beyond the grid's extent fold onto its edge cells.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/geometry.h"

// A box of map units in wide integers, so that it may reach past the 16-bit range.
struct MapRegion {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The normalised box grown by `margin` on every side.
[[nodiscard]] MapRegion grown_region(Box box, int margin);

// A rectangle of cells, edges included.
struct CellSpan {
    int column1 = 0;
    int row1 = 0;
    int column2 = 0;
    int row2 = 0;
    [[nodiscard]] bool contains(const CellSpan& other) const;
};

class StreetGrid {
public:
    // `extent` is a box that holds most streets; the cells are sized so that it needs few of them.
    explicit StreetGrid(MapRegion extent);

    // Lists the street with its present (normalised) box; nothing is listed when its cells are already
    // listed for it.
    void place(std::int32_t street, Box box);

    [[nodiscard]] CellSpan cells_of(const MapRegion& region) const;

    // Calls visit(street) for every street listed in the cells, some of them more than once.
    template <typename Visit>
    void for_each_listed(const CellSpan& cells, Visit&& visit) const {
        for (const std::int32_t street : spread_streets_) visit(street);
        for (int row = cells.row1; row <= cells.row2; ++row)
            for (int column = cells.column1; column <= cells.column2; ++column)
                for (const std::int32_t street : cells_[cell_index(column, row)]) visit(street);
    }

private:
    struct Listing {
        CellSpan cells;
        bool listed = false;
        bool spread = false;  // in the list that every search sees
    };

    [[nodiscard]] size_t cell_index(int column, int row) const;
    [[nodiscard]] int column_of(int x) const;
    [[nodiscard]] int row_of(int y) const;

    MapRegion extent_;
    int cell_shift_ = 0;  // a cell is 2^cell_shift_ map units square
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::int32_t>> cells_;
    std::vector<std::int32_t> spread_streets_;
    std::vector<Listing> listings_;  // by street
};
