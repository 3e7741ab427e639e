// A grid of square cells in several sizes over the map that finds the streets whose boxes may touch a region,
// so that the pair loop of KV-NODE tests only the pairs that can cross instead of every pair.
//
// A street whose box covers a few of the smallest cells is listed in each of them. A larger one is listed once,
// in the cell of its box's low corner on the grid whose cells are the narrowest that are wider than the box
// and the lowest that are taller; a search looks on every such grid at the cells whose low corners may hold
// such a box, so it costs about the streets found, however long they are. Streets whose ends are the same four
// coordinates when the grid is made share one listing, a group, which a search hands over whole.
//
// A street is listed again, alone, when its record changes and its box reaches past the box it was last listed
// with, and when it leaves its group; its older listings stay, so a search finds every street by a box that
// holds its present one, and some streets that do not touch the region.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

// A box of map units in wide integers, so that it may reach past the 16-bit range.
struct MapRegion {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    [[nodiscard]] bool contains(const MapRegion& other) const;
};

// The normalised box grown by `margin` on every side.
[[nodiscard]] MapRegion grown_region(Box box, int margin);

// Streets listed together: while a street is a member, its ends are the group's.
struct StreetGroup {
    StreetEnds ends;
    std::int32_t first_member = 0;  // where its members begin, in increasing order, among the grid's
    std::int32_t member_count = 0;
    std::int32_t last_member = 0;
};

class StreetGrid {
public:
    // One listing: a street alone (`id` is the street) or a group (`id` is ~group), by a box that holds the
    // present boxes of the streets it stands for.
    struct Listed {
        Box box;
        std::int32_t id = 0;
    };

    // `extent` is a box that holds most streets; the cells are sized so that it needs few of them.
    explicit StreetGrid(MapRegion extent);

    // Lists every street that has a length, those with equal ends in one group.
    void list_all(const std::vector<StreetRecord>& streets);

    // Lists the street, which has a length, by its present record where no listing of it holds its box, and
    // takes it out of its group.
    void relist(std::int32_t street, const StreetRecord& record);

    // The street, which no longer has a length, counts in no group.
    void unlist(std::int32_t street);

    // True while the street is a member of the group.
    [[nodiscard]] bool listed_in(std::int32_t street, std::int32_t group) const {
        const auto at = static_cast<size_t>(street);
        return at < group_of_.size() && group_of_[at] == group;
    }

    [[nodiscard]] const StreetEnds& group_ends(std::int32_t group) const {
        return groups_[static_cast<size_t>(group)].ends;
    }
    [[nodiscard]] const std::int32_t* group_members_begin(std::int32_t group) const {
        return members_.data() + groups_[static_cast<size_t>(group)].first_member;
    }
    [[nodiscard]] const std::int32_t* group_members_end(std::int32_t group) const {
        const StreetGroup& listed = groups_[static_cast<size_t>(group)];
        return members_.data() + listed.first_member + listed.member_count;
    }

    // Calls visit(listed) for every listing whose box touches the region and that stands for a street above
    // `after`, some of them more than once.
    template <typename Visit>
    void for_each_listed_near(const MapRegion& region, std::int32_t after, Visit&& visit) const {
        const auto touching = [&](const Listed& listed) {
            const Box& box = listed.box;
            if (box.x2 >= region.x1 && box.x1 <= region.x2 && box.y2 >= region.y1 && box.y1 <= region.y2 &&
                (listed.id >= 0 ? listed.id > after : groups_[static_cast<size_t>(~listed.id)].last_member > after))
                visit(listed);
        };
        const int column1 = column_of(smallest_, region.x1);
        const int column2 = column_of(smallest_, region.x2);
        for (int row = row_of(smallest_, region.y1), last_row = row_of(smallest_, region.y2); row <= last_row; ++row)
            for (int column = column1; column <= column2; ++column) {
                const size_t cell = cell_index(smallest_, column, row);
                const Listed* const end = smallest_listed_.data() + first_listed_[cell + 1];
                for (const Listed* at = smallest_listed_.data() + first_listed_[cell]; at != end; ++at) touching(*at);
                if (const std::int32_t more = more_listed_of_[cell]; more >= 0)
                    for (const Listed& listed : more_listed_[static_cast<size_t>(more)]) touching(listed);
            }
        for (const size_t at : used_loose_) {
            const Level& level = loose_[at];
            if (level.listed.size() <= MOST_SCANNED) {
                for (const Listed& listed : level.listed) touching(listed);
                continue;
            }
            for (int row = row_of(level, region.y1 - (1 << level.shift_y)), last_row = row_of(level, region.y2);
                 row <= last_row; ++row)
                for (int column = column_of(level, region.x1 - (1 << level.shift_x)),
                         last_column = column_of(level, region.x2);
                     column <= last_column; ++column)
                    for (const Listed& listed : level.cells[cell_index(level, column, row)]) touching(listed);
        }
    }

private:
    // A loose grid that lists no more than this many is looked at whole rather than cell by cell.
    static constexpr size_t MOST_SCANNED = 64;

    struct Level {
        int shift_x = 0;  // a cell is 2^shift_x map units wide and 2^shift_y tall
        int shift_y = 0;
        int columns = 0;
        int rows = 0;
        std::vector<std::vector<Listed>> cells;  // on the loose grids
        std::vector<Listed> listed;  // all of its cells' lists in one, on the loose grids
    };

    // The cells of the smallest grid that a box covers, or nothing when they are too many.
    struct CellSpan {
        int column1 = 0;
        int row1 = 0;
        int column2 = 0;
        int row2 = 0;
    };
    [[nodiscard]] bool covers_few_cells(const Box& box, CellSpan& cells) const;

    [[nodiscard]] static size_t cell_index(const Level& level, int column, int row) {
        return static_cast<size_t>(row) * static_cast<size_t>(level.columns) + static_cast<size_t>(column);
    }
    // Folding onto the edge keeps the mapping monotone, so a box near a region still has its corner in a cell
    // that the search looks at.
    [[nodiscard]] int column_of(const Level& level, int x) const {
        const int column = (x - extent_.x1) >> level.shift_x;
        return column < 0 ? 0 : column >= level.columns ? level.columns - 1 : column;
    }
    [[nodiscard]] int row_of(const Level& level, int y) const {
        const int row = (y - extent_.y1) >> level.shift_y;
        return row < 0 ? 0 : row >= level.rows ? level.rows - 1 : row;
    }
    void group_equal_ends(const std::vector<StreetRecord>& streets);
    void list_loose(const Listed& entry);
    void list_later(const Listed& entry);

    MapRegion extent_;
    Level smallest_;  // of square cells, where small boxes are listed in every cell they cover
    // The listings of the smallest cells made with the grid, cell after cell, and where each cell's begin;
    // those made later are in lists of their own, by cell where a cell has one.
    std::vector<Listed> smallest_listed_;
    std::vector<std::uint32_t> first_listed_;
    std::vector<std::int32_t> more_listed_of_;
    std::vector<std::vector<Listed>> more_listed_;
    // By the sizes of cell along x and along y, in steps of two from those of the smallest cells to a single
    // cell over the whole extent; a grid is laid out when its first box is listed.
    int sizes_ = 0;
    std::vector<Level> loose_;
    std::vector<size_t> used_loose_;
    std::vector<StreetGroup> groups_;
    std::vector<std::int32_t> members_;  // of every group, each group's together
    // By street: its group, or -1; and the box of its last listing alone, or an empty box.
    std::vector<std::int32_t> group_of_;
    std::vector<Box> listed_box_;
};
