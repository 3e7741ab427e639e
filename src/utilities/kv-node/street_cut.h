// How KV-NODE cuts one street at a crossing point: the two pieces, their house numbers and their levels.
//
// Both pieces keep the street's name, type, grade, traffic and deleted bit, and run the street's way from
// end A to end B. The piece that holds the street's northern (lower y) end keeps the street's number; the
// other is appended. At the cut both pieces share one level, so that a ramp is not broken in two.
#pragma once

#include <cstdint>
#include <optional>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

// The house number at the cut for one side running from `start` (at end A) to `end` (at end B): 0 when both
// are 0, else the number in proportion to the distance from A, truncated and given the parity of `start`.
[[nodiscard]] std::int32_t interpolate_house_number(std::int32_t start, std::int32_t end, double street_length,
                                                    double distance_from_a);

// The level that both pieces take at the cut: the street's own where its ends agree, else the level of
// the nearer end, end A on a tie.
[[nodiscard]] int level_at_cut(const StreetRecord& street, Point cut);

struct StreetPiece {
    StreetRecord street;
    std::optional<AddressRecord> address;  // nothing when the street's address record could not be read
};

// What a cut leaves: the kept piece over the street's own record and, when it has a length, the piece to
// append. No kept piece means that the street stays as it is.
struct StreetCut {
    std::optional<StreetPiece> kept;
    std::optional<StreetPiece> appended;
};

[[nodiscard]] StreetCut cut_street_at(const StreetRecord& street, const std::optional<AddressRecord>& address,
                                      Point cut);
