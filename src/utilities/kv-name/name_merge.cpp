/*
 * Equal names are found through a hash map from merge key to new number, filled in one pass over
 * the name file. The resulting NameMerge then drives two independent steps: copying the kept name
 * records and rewriting the street numbers in place. Both steps take old numbers, so renumbering
 * the same streets twice would give them wrong names.
 */
#include "utilities/kv-name/name_merge.h"

#include <algorithm>
#include <unordered_map>

#include "common/base/strings.h"

std::string name_merge_key(const NameRecord& record) {
    std::string key = name_record_text(record);
    trim_control_and_space(key);
    upper_case(key);
    return key;
}

NameMerge merge_equal_names(const NameFile& names, std::int32_t name_count, const RecordsToGo& to_go) {
    NameMerge merge;
    merge.new_numbers.resize(static_cast<size_t>(name_count));
    std::unordered_map<std::string, std::int32_t> new_number_of_key;
    new_number_of_key.reserve(static_cast<size_t>(name_count));
    for (std::int32_t i = 0; i < name_count; ++i) {
        to_go(long{name_count} - i);
        // A new name takes the next free number, while try_emplace leaves an earlier equal name's
        // entry alone, so the lowest-numbered one is kept. Keys A, B, A, C give new numbers 0, 1,
        // 0, 2 and kept names 0, 1, 3.
        const auto kept_so_far = static_cast<std::int32_t>(merge.kept_names.size());
        const auto [entry, first] =
            new_number_of_key.try_emplace(name_merge_key(decode_name_record(names.record(static_cast<size_t>(i)))),
                                          kept_so_far);
        if (first) merge.kept_names.push_back(i);
        merge.new_numbers[static_cast<size_t>(i)] = entry->second;
    }
    return merge;
}

NameFile packed_name_file(const NameFile& names, const NameMerge& merge) {
    NameFile packed;
    const HeaderBytes header = decode_companion_file_header(names.header()).image;
    packed.set_header(encode_name_count(header, static_cast<std::int32_t>(merge.kept_names.size())));
    packed.reserve(merge.kept_names.size());
    for (const std::int32_t name : merge.kept_names) {
        const auto record = names.record(static_cast<size_t>(name));
        std::copy(record.begin(), record.end(), packed.append().begin());
    }
    return packed;
}

std::int32_t renumber_street_names(StreetFile& streets, std::int32_t street_count, const NameMerge& merge,
                                   const RecordsToGo& to_go) {
    const auto name_count = static_cast<std::int32_t>(merge.new_numbers.size());
    std::int32_t updated = 0;
    for (std::int32_t i = 0; i < street_count; ++i) {
        to_go(long{street_count} - i);
        const auto record = streets.record(static_cast<size_t>(i));
        StreetRecord street = decode_street_record(record);
        // A deleted street may carry a number outside the old names, which would index beyond
        // new_numbers.
        if (street.name_number < 0 || street.name_number >= name_count) continue;
        const std::int32_t new_number = merge.new_numbers[static_cast<size_t>(street.name_number)];
        // A record whose number stays the same is not encoded again and not counted.
        if (new_number == street.name_number) continue;
        street.name_number = new_number;
        encode_street_record(street, record);
        ++updated;
    }
    return updated;
}
