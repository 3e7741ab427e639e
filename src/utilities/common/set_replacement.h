// Putting the new record files of a set in place, together with the removal of its name index, which no
// longer fits streets or names that were rewritten.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "mapdata/format/street_files.h"

struct NewSetFile {
    SetFile file;
    std::span<const std::uint8_t> bytes;
};

// The file that could not be made, written or put in place (the .kv4 or .kv5 when it could not be removed,
// or not be told absent).
struct SetReplacementFailure {
    SetFile file;
    bool created = true;  // false when the new file could not be made at all
};

// Replaces the files of the set `base` whole, its .kv1 put in place last, and removes its .kv4 and .kv5 in
// the same replacement. Nothing when the new set stands; else what failed, with the old set standing.
[[nodiscard]] std::optional<SetReplacementFailure> replace_set_without_name_index(std::string_view base,
                                                                                 std::span<const NewSetFile> files);
