/*
 * Cuts streets at their crossings directly in the bytes of the two files, as a slow but plain
 * reference. every_pair_node_pass holds the streets in a table beside the bytes and tries each
 * pair: segments_intersect finds the crossing point, build_pieces makes two pieces of each street,
 * and write_pieces stores them in table and files together. One piece replaces the street's record
 * and the other is appended, so the loop also reaches pieces it has made itself. The results
 * depend on the order of pairs and writes.
 */
#include "every_pair_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/base/geometry.h"

namespace {

// A street is four 2-byte coordinates, a 4-byte name and 2 bytes of flags: 14. An address is four
// 4-byte numbers and 18 bytes of text: 34.
constexpr size_t HEADER = 300;
constexpr size_t STREET_SIZE = 14;
constexpr size_t ADDRESS_SIZE = 34;

// Little-endian, built from the top byte down. Two-byte values are sign-extended: FE FF gives -2.
// There is no bounds check, so callers must know that the bytes exist.
std::int32_t get(const FileBytes& bytes, size_t at, int width) {
    std::uint32_t value = 0;
    for (int k = width - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<size_t>(k)];
    if (width == 2) return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

void set(FileBytes& bytes, size_t at, int width, std::int64_t value) {
    for (int k = 0; k < width; ++k) bytes[at + static_cast<size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
}

// A write at `at` of `size` bytes; the file grows when it reaches past the end.
void make_room(FileBytes& file, size_t at, size_t size) {
    if (file.size() < at + size) file.resize(at + size, 0);
}

struct Street {
    std::int16_t xa, ya, xb, yb;
    std::int32_t name;
    std::uint16_t flags;
};

Street read_street(const FileBytes& kv1, std::int32_t k) {
    const size_t at = HEADER + STREET_SIZE * static_cast<size_t>(k);
    return {static_cast<std::int16_t>(get(kv1, at, 2)),
            static_cast<std::int16_t>(get(kv1, at + 2, 2)),
            static_cast<std::int16_t>(get(kv1, at + 4, 2)),
            static_cast<std::int16_t>(get(kv1, at + 6, 2)),
            get(kv1, at + 8, 4),
            static_cast<std::uint16_t>(get(kv1, at + 12, 2))};
}

void write_street(FileBytes& kv1, std::int32_t k, const Street& s) {
    const size_t at = HEADER + STREET_SIZE * static_cast<size_t>(k);
    make_room(kv1, at, STREET_SIZE);
    set(kv1, at, 2, s.xa), set(kv1, at + 2, 2, s.ya), set(kv1, at + 4, 2, s.xb), set(kv1, at + 6, 2, s.yb);
    set(kv1, at + 8, 4, s.name), set(kv1, at + 12, 2, s.flags);
}

// These defaults stand in when no record can be read. Their zero numbers interpolate to 0, and
// they never reach the file, because write_pieces skips addresses that were not read.
struct Address {
    std::int32_t left_a = 0, left_b = 0, right_a = 0, right_b = 0;
    std::uint8_t texts[18] = {'.', 0, 0, '.', 0, 0, '.', 0, 0, 0, 0, 0, '.', 0, 0, 0, 0, 0};
};

// Seek to the record and read it: a success only when all of it is there.
bool read_node_address(const FileBytes& kv2, std::int32_t index, Address& record) {
    record = Address{};
    const size_t at = HEADER + ADDRESS_SIZE * static_cast<size_t>(index);
    if (kv2.size() < at + ADDRESS_SIZE) return false;
    record.left_a = get(kv2, at, 4), record.left_b = get(kv2, at + 4, 4);
    record.right_a = get(kv2, at + 8, 4), record.right_b = get(kv2, at + 12, 4);
    std::memcpy(record.texts, kv2.data() + at + 16, 18);
    return true;
}

void write_node_address(FileBytes& kv2, std::int32_t index, const Address& record) {
    const size_t at = HEADER + ADDRESS_SIZE * static_cast<size_t>(index);
    while (kv2.size() < at) kv2.insert(kv2.end(), ADDRESS_SIZE, 0);
    // Zero records are added from the current end, even if that lies inside a record. A 337-byte
    // file asked for record 2, at 368, grows to 371; the overshoot is under one record and is
    // overwritten here as the file reaches 402.
    make_room(kv2, at, ADDRESS_SIZE);
    set(kv2, at, 4, record.left_a), set(kv2, at + 4, 4, record.left_b);
    set(kv2, at + 8, 4, record.right_a), set(kv2, at + 12, 4, record.right_b);
    std::memcpy(kv2.data() + at + 16, record.texts, 18);
}

bool zero_length(const Street& s) { return s.xa == s.xb && s.ya == s.yb; }

bool points_near(int x, int y, int other_x, int other_y) {
    return other_x >= x - 2 && other_x <= x + 2 && other_y >= y - 2 && other_y <= y + 2;
}

std::int16_t held(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

Box grown_box(const Street& s) {
    // The corners must be in order before growing, or the box would shrink. The extra unit lets a
    // street that ends one unit short of another still be cut.
    Box box{s.xa, s.ya, s.xb, s.yb};
    normalize_box(box);
    return {held(box.x1 - 1), held(box.y1 - 1), held(box.x2 + 1), held(box.y2 + 1)};
}

bool segments_intersect(const Street& p, const Street& q, Point& crossing) {
    // Streets whose ends lie within 2 units in x and y already meet there and are not cut.
    if (points_near(p.xa, p.ya, q.xa, q.ya) || points_near(p.xa, p.ya, q.xb, q.yb) ||
        points_near(p.xb, p.yb, q.xa, q.ya) || points_near(p.xb, p.yb, q.xb, q.yb))
        return false;
    const Box box_p = grown_box(p);
    const Box box_q = grown_box(q);
    if (!segment_crosses_box_args(box_p, {q.xa, q.ya}, {q.xb, q.yb})) return false;
    if (!segment_crosses_box_args(box_q, {p.xa, p.ya}, {p.xb, p.yb})) return false;

    // The tiny divisor gives a vertical street a huge finite slope instead of a division by zero.
    const double sp = double(p.yb - p.ya) / (p.xb == p.xa ? 1e-12 : double(p.xb - p.xa));
    const double sq = double(q.yb - q.ya) / (q.xb == q.xa ? 1e-12 : double(q.xb - q.xa));
    // Slopes within 2 percent of q's count as parallel; the factors swap for a negative slope to
    // keep low below high. With sq = 1.01 the band is 0.9898 to 1.0302, so 1.0 is parallel; with
    // 1.03 it starts at 1.0094 and 1.0 is not.
    const double low = sq < 0 ? 1.02 * sq : 0.98 * sq;
    const double high = sq < 0 ? 0.98 * sq : 1.02 * sq;
    if (sp >= low && sp <= high) return false;
    const double kp = p.ya - p.xa * sp;
    const double kq = q.ya - q.xa * sq;
    const double x = (kq - kp) / (std::fabs(sp - sq) > 1e-12 ? sp - sq : 1e-12);
    // Taken from the flatter line: a steep slope would magnify the rounding error in x.
    double y;
    if (std::fabs(sp) >= std::fabs(sq))
        y = (x - q.xa) * sq + q.ya;
    else
        y = (x - p.xa) * sp + p.ya;
    const double tx = std::trunc(x), ty = std::trunc(y);
    // Tested before the cast, since converting a double outside the 16-bit range is undefined; the
    // negated form also turns away NaN.
    if (!(tx >= -32768 && tx <= 32767 && ty >= -32768 && ty <= 32767)) return false;
    crossing = {static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty)};
    return point_outside_box(box_p, crossing) == BoxSide::inside &&
           point_outside_box(box_q, crossing) == BoxSide::inside;
}

std::int32_t interpolate(std::int32_t start, std::int32_t end, double len, double d) {
    // A side numbered 0 0 carries no numbers and must not gain any.
    if (start == 0 && end == 0) return 0;
    // The small addend prevents division by zero and pulls exact results just below the whole
    // number: 100 to 198 at half way gives 148.99..., cut to 148.
    double n = start + ((double(end) - double(start)) / (len + 1e-10)) * d;
    n = std::clamp(n, -2147483648.0, 2147483647.0);
    std::int64_t number = static_cast<std::int64_t>(n);
    const bool n_odd = number % 2 != 0, start_odd = start % 2 != 0;
    // Keeps the number on the odd or even side of its start: from 201, 228 becomes 229.
    if (n_odd != start_odd) number += 1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

int level(std::uint16_t flags, int shift) { return (flags >> shift) & 3; }
std::uint16_t set_level(std::uint16_t flags, int shift, int value) {
    return static_cast<std::uint16_t>((flags & ~(3 << shift)) | value << shift);
}

struct Built {
    Street kept, added;
    Address kept_address, added_address;
    bool address_read;
};

Built build_pieces(const FileBytes& kv2, const Street& s, std::int32_t index, Point x) {
    Built b{};
    Address address;
    b.address_read = read_node_address(kv2, index, address);
    const Point a{s.xa, s.ya}, end{s.xb, s.yb};
    const double len = point_distance(a, end), d = point_distance(a, x);
    const std::int32_t left = interpolate(address.left_a, address.left_b, len, d);
    const std::int32_t right = interpolate(address.right_a, address.right_b, len, d);

    const int la = level(s.flags, 10), lb = level(s.flags, 12);
    // The cut takes the level of the nearer end, and that of end A when both are equally near.
    const int cut = la == lb ? la : (d <= point_distance(end, x) ? la : lb);
    Street a_to_x = s, x_to_b = s;
    a_to_x.xb = x.x, a_to_x.yb = x.y, a_to_x.flags = set_level(s.flags, 12, cut);
    x_to_b.xa = x.x, x_to_b.ya = x.y, x_to_b.flags = set_level(s.flags, 10, cut);
    Address ends_at_x = address, starts_at_x = address;
    ends_at_x.left_b = left, ends_at_x.right_b = right;
    starts_at_x.left_a = left, starts_at_x.right_a = right;
    // The old record keeps the piece on the low-y side; a horizontal street keeps the piece that
    // runs to B.
    if (s.ya < s.yb) {
        b.kept = a_to_x, b.kept_address = ends_at_x;
        b.added = x_to_b, b.added_address = starts_at_x;
    } else {
        b.kept = x_to_b, b.kept_address = starts_at_x;
        b.added = a_to_x, b.added_address = ends_at_x;
    }
    return b;
}

void write_pieces(FileBytes& kv1, FileBytes& kv2, std::vector<Street>& table, std::int32_t& street_max,
                  std::int32_t index, const Built& b) {
    // The crossing is at the kept piece's own end, so the street stays whole and its record
    // untouched.
    if (zero_length(b.kept)) return;
    table[static_cast<size_t>(index)] = b.kept;
    write_street(kv1, index, b.kept);
    if (b.address_read) write_node_address(kv2, index, b.kept_address);
    if (zero_length(b.added)) return;
    table.push_back(b.added);
    write_street(kv1, street_max, b.added);
    if (b.address_read) write_node_address(kv2, street_max, b.added_address);
    street_max += 1;
}

}  // namespace

// kv1 must hold its full header and all counted records, as nothing is checked here. Both counts
// are written back only at the end.
void every_pair_node_pass(FileBytes& kv1, FileBytes& kv2) {
    std::int32_t street_max = get(kv1, 124, 4);
    std::vector<Street> table;
    for (std::int32_t k = 0; k < street_max; ++k) table.push_back(read_street(kv1, k));

    for (std::int32_t i = 0; i < street_max; ++i) {
        if (zero_length(table[size_t(i)])) continue;
        // street_max grows during the loop, so pieces appended by this street are tried against it
        // too.
        for (std::int32_t j = i + 1; j < street_max; ++j) {
            // Copied anew for each j, because a cut changes street i and push_back may move the
            // table.
            const Street p = table[size_t(i)], q = table[size_t(j)];
            if (zero_length(q)) continue;
            // Skips only pairs that cannot meet: for p from y 100 to 200, a q at 97 or below grows
            // to 98 at most, while p's grown box starts at 99.
            const int ylow = std::min(p.ya, p.yb) - 2, yhigh = std::max(p.ya, p.yb) + 2;
            if ((q.ya < ylow && q.yb < ylow) || (q.ya > yhigh && q.yb > yhigh)) continue;
            Point crossing;
            if (!segments_intersect(p, q, crossing)) continue;
            // Both are built before either is written. Writing i's new address can fill the .kv2
            // with zero records up to and beyond j, and j's missing address would then seem to
            // exist.
            const Built piece_i = build_pieces(kv2, p, i, crossing);
            const Built piece_j = build_pieces(kv2, q, j, crossing);
            write_pieces(kv1, kv2, table, street_max, i, piece_i);
            write_pieces(kv1, kv2, table, street_max, j, piece_j);
        }
    }
    set(kv1, 120, 4, 0);
    set(kv1, 124, 4, street_max);
}
