// The rules of KV-NAME: names that are equal once trimmed of white space and control bytes, without regard to
// the case of a-z, are one name. Each is merged into the lowest-numbered name equal to it, the name file is
// packed to the names that remain, and every street gets the new number of its name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mapdata/format/street_files.h"

// The name lists that can be packed.
inline constexpr std::int32_t NAME_MERGE_NAME_LIMIT = 85000;

struct NameMerge {
    std::vector<std::int32_t> new_numbers;  // per old name number: the new number of the name it merges into
    std::vector<std::int32_t> kept_names;   // the old numbers of the names that remain, ascending
    [[nodiscard]] std::int32_t duplicate_count() const {
        return static_cast<std::int32_t>(new_numbers.size() - kept_names.size());
    }
};

// Called before each record with the number of records still to go.
using RecordsToGo = std::function<void(long remaining)>;

// What two names must share to be one name.
[[nodiscard]] std::string name_merge_key(const NameRecord& record);

[[nodiscard]] NameMerge merge_equal_names(const NameFile& names, std::int32_t name_count, const RecordsToGo& to_go);

// The kept name records as they stand, behind the old header with the new name count.
[[nodiscard]] NameFile packed_name_file(const NameFile& names, const NameMerge& merge);

// Gives every street among the first `street_count`, deleted ones included, the new number of its name, and
// counts the records that changed. A number outside the old names is left as it is.
[[nodiscard]] std::int32_t renumber_street_names(StreetFile& streets, std::int32_t street_count, const NameMerge& merge,
                                                 const RecordsToGo& to_go);
