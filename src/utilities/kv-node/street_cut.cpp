/*
 * Splits one street at a point into two pieces that share a level and house numbers there.
 * cut_street_at works out the shared values first, builds both pieces from the unchanged street
 * and address, and then picks the kept and the appended piece by the street's direction. Nothing
 * is stored here: the caller writes the result, and an empty result leaves the street alone.
 */
#include "utilities/kv-node/street_cut.h"

#include <algorithm>
#include <limits>

#include "utilities/kv-node/street_crossing.h"

namespace {

// Keeps a zero distance from A to B from dividing by zero.
constexpr double LENGTH_GUARD = 1e-10;
constexpr int LEVEL_A_SHIFT = 10;
constexpr int LEVEL_B_SHIFT = 12;

// The clamp comes before the cast because casting a double beyond the integer's range is
// undefined. The result is 64 bits wide so that the parity step can add 1 to the 32-bit maximum
// without overflow.
std::int64_t truncate_house_number(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(value, low, high));
}

std::int32_t saturate_house_number(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The house numbers of the two sides at the cut.
struct CutNumbers {
    std::int32_t left = 0;
    std::int32_t right = 0;
};

CutNumbers numbers_at_cut(const StreetRecord& street, const AddressRecord& address, Point cut) {
    const double length = point_distance(street.end_a(), street.end_b());
    const double distance = point_distance(street.end_a(), cut);
    return {interpolate_house_number(address.left_a, address.left_b, length, distance),
            interpolate_house_number(address.right_a, address.right_b, length, distance)};
}

// Only the level bits are replaced; the other flags pass through. Levels 1 and 2 add 1 << 10 and 2
// << 12, and the mask of 3 keeps a level from spilling into neighbouring bits.
std::uint16_t with_levels(std::uint16_t flags, int level_a, int level_b) {
    const int cleared = flags & ~(LEVEL_A_MASK | LEVEL_B_MASK);
    return static_cast<std::uint16_t>(cleared | (level_a & 3) << LEVEL_A_SHIFT | (level_b & 3) << LEVEL_B_SHIFT);
}

// The piece from end A to the cut, and its address with the cut's numbers at its end B.
StreetPiece piece_from_a(const StreetRecord& street, const std::optional<AddressRecord>& address, Point cut,
                         CutNumbers at_cut, int cut_level) {
    // The piece starts as a full copy, so whatever is not set below stays the street's own,
    // including the level and house numbers at end A.
    StreetPiece piece{street, address};
    piece.street.xb = cut.x;
    piece.street.yb = cut.y;
    piece.street.flags = with_levels(street.flags, street.level_a(), cut_level);
    if (piece.address) {
        piece.address->left_b = at_cut.left;
        piece.address->right_b = at_cut.right;
    }
    return piece;
}

// The piece from the cut to end B, and its address with the cut's numbers at its end A.
StreetPiece piece_to_b(const StreetRecord& street, const std::optional<AddressRecord>& address, Point cut,
                       CutNumbers at_cut, int cut_level) {
    StreetPiece piece{street, address};
    piece.street.xa = cut.x;
    piece.street.ya = cut.y;
    piece.street.flags = with_levels(street.flags, cut_level, street.level_b());
    if (piece.address) {
        piece.address->left_a = at_cut.left;
        piece.address->right_a = at_cut.right;
    }
    return piece;
}

}  // namespace

// From 101 to 199 over a length of 100, a cut at 40 gives 140.2, truncated to 140; 101 is odd, so
// the result is 141. The correction goes up even where the numbers fall from A to B.
std::int32_t interpolate_house_number(std::int32_t start, std::int32_t end, double street_length,
                                      double distance_from_a) {
    if (start == 0 && end == 0) return 0;
    const double difference = static_cast<double>(end) - static_cast<double>(start);
    std::int64_t number = truncate_house_number(start + difference / (street_length + LENGTH_GUARD) * distance_from_a);
    if ((number & 1) != (start & 1)) ++number;
    return saturate_house_number(number);
}

int level_at_cut(const StreetRecord& street, Point cut) {
    if (street.level_a() == street.level_b()) return street.level_a();
    const bool a_nearer = point_distance(street.end_a(), cut) <= point_distance(street.end_b(), cut);
    return a_nearer ? street.level_a() : street.level_b();
}

StreetCut cut_street_at(const StreetRecord& street, const std::optional<AddressRecord>& address, Point cut) {
    // Without an address the zeros are never used, since the pieces then have no address to write
    // them to.
    const CutNumbers at_cut = address ? numbers_at_cut(street, *address, cut) : CutNumbers{};
    const int cut_level = level_at_cut(street, cut);
    StreetPiece from_a = piece_from_a(street, address, cut, at_cut, cut_level);
    StreetPiece to_b = piece_to_b(street, address, cut, at_cut, cut_level);
    // The comparison is strict, so a street with equal y at both ends keeps the piece to end B:
    // from (0,10) to (20,10) cut at (5,10), the part from x 5 to 20 is kept.
    const bool a_is_north = street.ya < street.yb;
    StreetPiece& kept = a_is_north ? from_a : to_b;
    StreetPiece& appended = a_is_north ? to_b : from_a;

    StreetCut result;
    // A kept piece without length means that the cut fell on that piece's own outer end, and the
    // other piece would be the whole street, so nothing is cut.
    if (!street_has_length(kept.street)) return result;
    result.kept = kept;
    // If only the appended piece has no length, the kept one has the street's own ends and is
    // still returned, with the cut's level and numbers at that end.
    if (street_has_length(appended.street)) result.appended = appended;
    return result;
}
