// The name index of a set, built in one pass over its streets: for every name its first and last street, and
// for every street the next street of the same name. Deleted streets are in no chain, and a name with more
// than threshold + 1 streets is marked as not chained, so that it is found by scanning.
#pragma once

#include <cstdint>
#include <functional>

#include "mapdata/format/street_files.h"
#include "utilities/common/output_bytes.h"

// The names that the index can hold; a larger list must first be packed.
inline constexpr std::int32_t NAME_INDEX_NAME_LIMIT = 40000;
inline constexpr std::int16_t DEFAULT_INDEX_THRESHOLD = 2000;

// The count of a name's further streets stops here.
inline constexpr std::int16_t EXTRA_STREET_COUNT_LIMIT = 32000;

struct NameIndex {
    NameIndexFile entries;  // .KV4: one entry per name
    OutputBytes chains;     // .KV5: its header and one entry per street
};

// Called with the number of streets still to go, as a pass taking the streets one by one would call it before
// each street, at least whenever that number is a multiple of `step`.
using StreetsToGo = std::function<void(long remaining)>;

// The streets' name numbers must lie below `name_count` wherever the street is not deleted. The streets are
// shared among the cores in runs, and the chains of each run are joined to those of the runs before it.
[[nodiscard]] NameIndex build_name_index(const StreetFile& streets, std::int32_t street_count, std::int32_t name_count,
                                         std::int16_t threshold, long step, const StreetsToGo& to_go);
