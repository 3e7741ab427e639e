// The stroke font's table keeps its record layout, order and bounds, so that the glyph scan finds every
// character and no stroke leaves the cell, and the records that other tables share are byte for byte as given.
#include "common/display/stroke_font_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Read as a signed byte this is -64, well outside the widest bounds a point may have here, -20 to
// 20, so no point within its bounds can be taken for a mark.
constexpr std::uint8_t MARK = 0xC0;
// Zero is also an ordinary coordinate; it lifts the pen only as the second byte of a pair whose
// first byte is MARK.
constexpr std::uint8_t LIFT = 0x00;

struct GlyphPoint {
    int x;
    int y;
};

// One record as the walk found it. The size counts from the code byte at offset up to and
// including the closing pair of marks, so offset + size is where the next record starts.
struct GlyphRecord {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::vector<std::vector<GlyphPoint>> strokes;
};

// Two's complement by hand: 0x05 stays 5, and 0xFB is 251 - 256 = -5.
int signed_byte(std::uint8_t byte) { return byte < 0x80 ? byte : byte - 0x100; }

// Reads the records one after another by their own marks; a record that breaks the layout ends the walk
// with a failure.
std::vector<GlyphRecord> walk_records() {
    const auto& table = stroke_font_table;
    std::vector<GlyphRecord> records;
    std::size_t at = 0;
    while (at < table.size()) {
        GlyphRecord record{.offset = at};
        // Steps over the character code and the left and right bounds, which the tests read back
        // through offset. On a cut-off header this may pass the end of the table; the check below
        // then stops the walk before a read.
        at += 3;
        // True at the start of a record and again after a lift. While it is true a mark pair
        // counts neither as an end nor as a lift, so an empty stroke is reported as a stray mark.
        bool stroke_begins = true;
        while (true) {
            if (at + 1 >= table.size()) {
                ADD_FAILURE() << "record at " << record.offset << " runs past the table";
                return records;
            }
            const std::uint8_t x = table[at], y = table[at + 1];
            at += 2;
            if (x == MARK && y == MARK && !stroke_begins) break;
            if (x == MARK && y == LIFT && !stroke_begins) {
                stroke_begins = true;
                continue;
            }
            if (x == MARK || y == MARK) {
                ADD_FAILURE() << "record at " << record.offset << " has a stray mark at " << at - 2;
                return records;
            }
            // The stroke is added with its first point, so back() below has something to refer to.
            // The record of 0x31 in the last test gives one stroke, (-2,-3), (0,-5), (0,4), and a
            // size of 11.
            if (stroke_begins) record.strokes.emplace_back();
            record.strokes.back().push_back({signed_byte(x), signed_byte(y)});
            stroke_begins = false;
        }
        record.size = at - record.offset;
        records.push_back(record);
    }
    return records;
}

// The 36 digits and letters and the 33 codes after them make up the 69 records that the order test
// counts.
Bytes expected_codes() {
    const std::string letters_and_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Bytes punctuation_and_north_arrow = {0x2E, 0x2C, 0x3A, 0x3B, 0x21, 0x24, 0x28, 0x29, 0x2F, 0x2D, 0x2B,
                                               0x3D, 0x2A, 0x26, 0x23, 0x3F, 0x7C, 0x5E, 0x25, 0x22, 0x5F, 0x27,
                                               0x60, 0x40, 0x5C, 0x3E, 0x3C, 0x5B, 0x5D, 0x7B, 0x7D, 0x7E, 0xC8};
    Bytes codes(letters_and_digits.begin(), letters_and_digits.end());
    codes.insert(codes.end(), punctuation_and_north_arrow.begin(), punctuation_and_north_arrow.end());
    return codes;
}

// Digits and letters, punctuation, the north arrow.
int coordinate_low(std::size_t index) { return index < 36 ? -5 : index < 68 ? -6 : -20; }
// Both limits go by place in the table, not by character code: 0 to 35, 36 to 67, and 68 alone.
// Records in another order would be measured against the wrong limits.
int coordinate_high(std::size_t index) { return index < 36 ? 5 : index < 68 ? 7 : 20; }

// True when two segments lie on one line and share more than a point: drawn in XOR, that stretch would vanish.
bool segments_overlap(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d) {
    // Twice the signed area of the triangle o, p, q: zero when q lies on the line through o and p.
    const auto cross = [](GlyphPoint o, GlyphPoint p, GlyphPoint q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    if (cross(a, b, c) != 0 || cross(a, b, d) != 0) return false;
    // A vertical segment has one x throughout, so its extent has to be compared by y; any other
    // slope can go by x.
    const bool along_x = a.x != b.x;
    const auto key = [along_x](GlyphPoint p) { return along_x ? p.x : p.y; };
    // The shared stretch runs from the later start to the earlier end. On a vertical line, -5 to 4
    // against 4 to 6 gives 4 and 4, a mere touch; against 2 to 6 it gives 2 and 4, an overlap.
    const int low = std::max(std::min(key(a), key(b)), std::min(key(c), key(d)));
    const int high = std::min(std::max(key(a), key(b)), std::max(key(c), key(d)));
    return low < high;
}

TEST(StrokeFontTable, FillsItsBlockWithTheRecordsInCharacterOrder) {
    ASSERT_EQ(stroke_font_table.size(), 1563u);
    const std::vector<GlyphRecord> records = walk_records();
    ASSERT_EQ(records.size(), 69u);
    EXPECT_EQ(records.back().offset + records.back().size, 1563u);
    Bytes codes;
    for (const GlyphRecord& record : records) codes.push_back(stroke_font_table[record.offset]);
    EXPECT_EQ(codes, expected_codes());
}

TEST(StrokeFontTable, KeepsEveryStrokeWithinItsGlyphsBounds) {
    const std::vector<GlyphRecord> records = walk_records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "glyph " << std::hex << int{stroke_font_table[records[i].offset]});
        const int low = coordinate_low(i), high = coordinate_high(i);
        const int left = signed_byte(stroke_font_table[records[i].offset + 1]);
        const int right = signed_byte(stroke_font_table[records[i].offset + 2]);
        // The points below are held to the limits of their group, not to this glyph's own left and
        // right.
        EXPECT_TRUE(low <= left && left < right && right <= high) << left << ".." << right;
        for (const auto& stroke : records[i].strokes) {
            EXPECT_GE(stroke.size(), 2u) << "a stroke of one point draws nothing";
            for (const GlyphPoint point : stroke) {
                EXPECT_TRUE(point.x >= low && point.x <= high && point.y >= low && point.y <= high)
                    << point.x << "," << point.y;
            }
        }
    }
}

TEST(StrokeFontTable, MarksTheEndsOfRecordsAndNothingElseWithTwoMarkBytes) {
    std::vector<std::size_t> ends;
    for (const GlyphRecord& record : walk_records()) ends.push_back(record.offset + record.size - 2);
    std::vector<std::size_t> found;
    // Steps by one byte, not by pairs, so that two marks lying across neighbouring points are
    // found too. Offset 0 is passed over because it holds the first character code.
    for (std::size_t at = 1; at + 1 < stroke_font_table.size(); ++at) {
        if (stroke_font_table[at] == MARK && stroke_font_table[at + 1] == MARK) found.push_back(at);
    }
    EXPECT_EQ(found, ends);
}

TEST(StrokeFontTable, DrawsNoStretchOfAGlyphTwice) {
    for (const GlyphRecord& record : walk_records()) {
        std::vector<std::pair<GlyphPoint, GlyphPoint>> segments;
        for (const auto& stroke : record.strokes) {
            // Joins neighbouring points of one stroke only, so the jump between two strokes is no
            // segment.
            for (std::size_t i = 1; i < stroke.size(); ++i) segments.emplace_back(stroke[i - 1], stroke[i]);
        }
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // Neighbours in a stroke share just their joint and pass; a stroke that turns back
            // over itself fails.
            for (std::size_t j = i + 1; j < segments.size(); ++j) {
                EXPECT_FALSE(segments_overlap(segments[i].first, segments[i].second, segments[j].first,
                                              segments[j].second))
                    << "glyph " << std::hex << int{stroke_font_table[record.offset]} << std::dec << ", segments "
                    << i << " and " << j;
            }
        }
    }
}

TEST(StrokeFontTable, HoldsTheSharedRecordsByteForByte) {
    const std::vector<Bytes> shared = {
        {0x31, 0xFB, 0x05, 0xFE, 0xFD, 0x00, 0xFB, 0x00, 0x04, 0xC0, 0xC0},
        {0x41, 0xFB, 0x05, 0x00, 0xFB, 0xFC, 0x04, 0xC0, 0x00, 0x00, 0xFB, 0x04, 0x04, 0xC0, 0x00, 0xFE, 0x01,
         0x02, 0x01, 0xC0, 0xC0},
        {0x49, 0xFE, 0x02, 0x00, 0xFB, 0x00, 0x04, 0xC0, 0xC0},
        {0x2E, 0xFE, 0x03, 0x00, 0x03, 0x00, 0x04, 0x01, 0x04, 0x01, 0x03, 0x00, 0x03, 0xC0, 0xC0},
        {0xC8, 0xEC, 0x14, 0xEC, 0x00, 0xFC, 0xFC, 0x00, 0xEC, 0x04, 0xFC, 0x14, 0x00, 0x04, 0x04, 0x00, 0x14,
         0xFC, 0x04, 0xEC, 0x00, 0xC0, 0x00, 0xFC, 0xFC, 0x04, 0x04, 0xC0, 0x00, 0x04, 0xFC, 0xFC, 0x04, 0xC0,
         0x00, 0xEC, 0x00, 0x14, 0x00, 0xC0, 0xC0},
    };
    const std::vector<GlyphRecord> records = walk_records();
    for (const Bytes& expected : shared) {
        const auto record = std::find_if(records.begin(), records.end(), [&](const GlyphRecord& r) {
            return stroke_font_table[r.offset] == expected.front();
        });
        ASSERT_NE(record, records.end()) << std::hex << int{expected.front()};
        const auto start = stroke_font_table.begin() + static_cast<long>(record->offset);
        // The length is the one the walk measured, so a point too many or too few fails as well as
        // a changed byte.
        EXPECT_EQ(Bytes(start, start + static_cast<long>(record->size)), expected)
            << std::hex << int{expected.front()};
    }
}

}  // namespace
