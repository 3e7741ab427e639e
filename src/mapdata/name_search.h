// The streets of one name number in one area, found one at a time: through the name index where the name is
// chained (its .KV4 entry gives the first street, the .KV5 links climb from street to street), by walking the
// shown streets where KV-INDEX or an edit left it unchained. The in-view variant leaves a chain as soon as it
// passes the view's southern edge and then needs only the unsorted tail.
//
// An enumeration lives in the caller's NameSearchState and previous index alone, so one per area can run
// side by side. Every call returns a street of the area's set (below its street_max) with a higher index than
// the call before, or NAME_SEARCH_END: a damaged index ends an enumeration early, never in a loop. The scans
// report their progress through the store's dialogue; an entry that cannot be read counts as the end.
#pragma once

#include <cstdint>

#include "mapdata/areas.h"
#include "mapdata/street_walk.h"

enum class NameSearchState : std::uint8_t {
    First = 0,      // set by the caller before the first call: the .KV4 entry is still to be read
    Chained = 1,    // each call follows the .KV5 link of the previous street
    Unchained = 2,  // each call walks on from the previous street
};

inline constexpr std::int32_t NAME_SEARCH_END = -1;

// The next street of the name after `previous` (-1 on the first call). A chained name gives its links as
// they stand, deleted streets too; an unchained one is found by the walk over the view's band and the tail,
// shown streets only, with "Searching..." on the first call.
[[nodiscard]] std::int32_t next_street_with_name(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                                 NameSearchState& state, const StreetWalkView& view);

// The next street of the name whose segment touches view.window. An unchained name gives the streets of its
// walk untested (the walk already keeps to the band and the tail); callers test each segment themselves.
[[nodiscard]] std::int32_t next_street_with_name_in_view(std::int32_t name_number, std::int32_t previous,
                                                         AreaNumber area, NameSearchState& state,
                                                         const StreetWalkView& view);

// As next_street_with_name, but an unchained name is walked over the whole file, without a message. It sets
// the area's band to the whole sorted part; callers that walk the view afterwards compute the bands again.
[[nodiscard]] std::int32_t next_street_with_name_all(std::int32_t name_number, std::int32_t previous,
                                                     AreaNumber area, NameSearchState& state,
                                                     const StreetTypeSwitches& shown_types);
