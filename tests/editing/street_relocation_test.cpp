// Relocation read back from .KV1: the end that follows the cursor is written where the cursor is; a moved street
// that no longer fits the sorted part ends the sorted part before it, in the header and in memory, so that the
// sorted part keeps its order and span and the street is still drawn; ESC writes nothing.
#include "editing/street_relocation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/colors.h"
#include "editing/editor_fixture.h"
#include "editing/street_editor.h"

namespace {

constexpr BiosKeyWord CTRL_S = 0x1F13;

// 1 lies under the cursor (7500, 6500) with its end B there; the others are its neighbours in the sorted part,
// with the sort keys 6000, 6500, 6550 and 7000.
SearchSet sorted_town() {
    SearchSet set;
    set.streets = {segment(6000, 6000, 6400, 6000), segment(7300, 6560, 7500, 6500), segment(6000, 6550, 6400, 6550),
                   segment(6000, 7000, 6400, 7000)};
    return set;
}

// The sorted part of the file as a reader of the set sees it: in order of the smaller y, each spanning less
// than 100 in y.
bool sorted_part_holds(const EditorMachine& editor, const std::string& base) {
    const StreetFileHeader header = editor.street_header_in_file(base);
    int previous_key = -32768;
    for (std::int32_t index = 0; index < header.sort_max; ++index) {
        const StreetRecord street = editor.street_in_file(base, static_cast<std::size_t>(index));
        if (street.min_y() < previous_key || street.y_span() >= 100) return false;
        previous_key = street.min_y();
    }
    return true;
}

TEST(StreetRelocation, AMovedStreetThatNoLongerFitsEndsTheSortedPartBeforeIt) {
    struct Case {
        const char* name;
        std::vector<BiosKeyWord> moves;
        StreetBytes moved;
        std::int32_t sort_max;
    };
    const Case cases[] = {
        {"still in order", {BIOS_KEY_LEFT}, segment(7300, 6560, 7400, 6500), 4},
        {"its smaller y beyond its neighbour's", {BIOS_KEY_DOWN}, segment(7300, 6560, 7500, 6600), 1},
        {"spanning 100 or more", {BIOS_KEY_UP, BIOS_KEY_UP, BIOS_KEY_UP}, segment(7300, 6560, 7500, 6200), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorMachine editor;
        editor.open(AreaNumber::A, "town", sorted_town());
        editor.run(edit_street);
        editor.press('r');
        EXPECT_EQ(editor.message_line(),
                  "Relocate:  ^Save  View  Join  Zoom  Street  Place  Move  F1-Help  ESC");
        for (const BiosKeyWord move : c.moves) editor.machine().press(move);
        editor.machine().press(CTRL_S);
        EXPECT_TRUE(editor.ended());
        std::vector<StreetBytes> expected = sorted_town().streets;
        expected[1] = c.moved;
        EXPECT_EQ(editor.file("town.kv1"), kv1_bytes(expected, {.sort_max = c.sort_max}));
        EXPECT_EQ(area_descriptor(AreaNumber::A).header.sort_max, c.sort_max);
        EXPECT_TRUE(sorted_part_holds(editor, "town"));
        // Drawn after the redraw, at a point of the moved segment.
        EXPECT_EQ(editor.pixel_at({static_cast<std::int16_t>((c.moved.xa + c.moved.xb) / 2),
                                   static_cast<std::int16_t>((c.moved.ya + c.moved.yb) / 2)}),
                  settings.street_type_colors[3]);
    }
}

TEST(StreetRelocation, AGroupMovesTheEndsInsideTheBoxAroundTheCursor) {
    SearchSet set;
    set.streets = {segment(7000, 6500, 7500, 6500), segment(7500, 6500, 7500, 7000)};
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", set);
    editor.run(edit_street);
    editor.press('r');
    EXPECT_EQ(editor.message_line(), "Relocate:  One street  Group of streets  ESC");
    editor.press('g');
    editor.machine().press(BIOS_KEY_LEFT).press(CTRL_S);
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.file("town.kv1"),
              kv1_bytes({segment(7000, 6500, 7400, 6500), segment(7400, 6500, 7500, 7000)}, {.sort_max = 1}));
}

TEST(StreetRelocation, EscWritesNothing) {
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", sorted_town());
    const auto before = editor.folder().contents();
    editor.run(edit_street);
    editor.press('r');
    editor.machine().press(BIOS_KEY_UP).press(BIOS_KEY_UP);
    editor.press_escape();
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.folder().contents(), before);
    EXPECT_EQ(editor.message_line(), "");
}

}  // namespace
