// A grid of square cells in several sizes over the map that finds the streets whose boxes may touch a region,
// so that the pair loop of KV-NODE tests only the pairs that can cross instead of every pair.
//
// A street whose box covers a few of the smallest cells is listed in each of them. A larger one is listed once,
// in the cell of its box's low corner on the grid whose cells are the narrowest that are wider than the box
// and the lowest that are taller; a search looks on every such grid at the cells whose low corners may hold
// such a box, so it costs about the streets found, however long they are. Streets whose ends are the same four
// coordinates when the grid is made share one listing, a group, which a search hands over whole. A street is
// listed again, alone, whenever its record changes; its older listing then no longer counts for it, so a
// search finds every street by its present box, and some streets that do not touch the region.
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

// Streets listed together: while a member's listing is this group, its ends are the group's.
struct StreetGroup {
    StreetRecord ends;  // only the coordinates count
    Box box;  // of the ends, normalised
    std::int32_t first_member = 0;  // where its members begin, in increasing order, among the grid's
    std::int32_t member_count = 0;
};

class StreetGrid {
public:
    // Where a group is listed: its box, and its last member, which is the only one when it is alone.
    struct Listed {
        Box box;
        std::int32_t group = 0;
        std::int32_t last_member = 0;
        bool alone = false;
    };

    // `extent` is a box that holds most streets; the cells are sized so that it needs few of them.
    explicit StreetGrid(MapRegion extent);

    // Lists every street that has a length, those with equal ends in one group.
    void list_all(const std::vector<StreetRecord>& streets);

    // Lists the street alone with its present record, which has a length.
    void relist(std::int32_t street, const StreetRecord& record);

    // The street, which no longer has a length, counts in no group.
    void unlist(std::int32_t street);

    // True while the street's listing is the group's.
    [[nodiscard]] bool listed_in(std::int32_t street, std::int32_t group) const {
        const auto at = static_cast<size_t>(street);
        return at < listing_of_.size() && listing_of_[at] == group;
    }

    [[nodiscard]] const StreetRecord& group_ends(std::int32_t group) const {
        return groups_[static_cast<size_t>(group)].ends;
    }
    [[nodiscard]] const Box& group_box(std::int32_t group) const { return groups_[static_cast<size_t>(group)].box; }
    [[nodiscard]] const std::int32_t* group_members_begin(std::int32_t group) const {
        return members_.data() + groups_[static_cast<size_t>(group)].first_member;
    }
    [[nodiscard]] const std::int32_t* group_members_end(std::int32_t group) const {
        const StreetGroup& listed = groups_[static_cast<size_t>(group)];
        return members_.data() + listed.first_member + listed.member_count;
    }

    // Calls visit(listed) for every group whose box touches the region and that has a member above `after`,
    // some of them more than once.
    template <typename Visit>
    void for_each_group_near(const MapRegion& region, std::int32_t after, Visit&& visit) const {
        const auto touching = [&](const Listed& listed) {
            const Box& box = listed.box;
            if (listed.last_member > after && box.x2 >= region.x1 && box.x1 <= region.x2 && box.y2 >= region.y1 &&
                box.y1 <= region.y2)
                visit(listed);
        };
        visit_cells(smallest_, column_of(smallest_, region.x1), row_of(smallest_, region.y1),
                    column_of(smallest_, region.x2), row_of(smallest_, region.y2), touching);
        for (const size_t at : used_loose_) {
            const Level& level = loose_[at];
            if (level.listed.size() <= MOST_SCANNED) {
                for (const Listed& listed : level.listed) touching(listed);
                continue;
            }
            visit_cells(level, column_of(level, region.x1 - (1 << level.shift_x)),
                        row_of(level, region.y1 - (1 << level.shift_y)), column_of(level, region.x2),
                        row_of(level, region.y2), touching);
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
        std::vector<std::vector<Listed>> cells;
        std::vector<Listed> listed;  // all of its cells' lists in one, on the loose grids
    };

    template <typename Visit>
    static void visit_cells(const Level& level, int column1, int row1, int column2, int row2, Visit& visit) {
        for (int row = row1; row <= row2; ++row)
            for (int column = column1; column <= column2; ++column)
                for (const Listed& listed : level.cells[cell_index(level, column, row)]) visit(listed);
    }
    [[nodiscard]] static size_t cell_index(const Level& level, int column, int row);
    [[nodiscard]] int column_of(const Level& level, int x) const;
    [[nodiscard]] int row_of(const Level& level, int y) const;
    void list_group(std::int32_t group);
    std::int32_t new_group(const StreetRecord& record, std::int32_t first_member, std::int32_t member_count);

    MapRegion extent_;
    Level smallest_;  // of square cells, where small boxes are listed in every cell they cover
    // By the sizes of cell along x and along y, in steps of two from those of the smallest cells to a single
    // cell over the whole extent; a grid is laid out when its first box is listed.
    int sizes_ = 0;
    std::vector<Level> loose_;
    std::vector<size_t> used_loose_;
    std::vector<StreetGroup> groups_;
    std::vector<std::int32_t> members_;  // of every group, each group's together
    std::vector<std::int32_t> listing_of_;  // by street: its group, or -1
};
