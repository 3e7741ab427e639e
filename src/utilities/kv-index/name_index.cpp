#include "utilities/kv-index/name_index.h"

#include <vector>

namespace {

// What the pass has found of one name so far.
struct NameStreets {
    std::int32_t first = END_OF_CHAIN;
    std::int32_t last = END_OF_CHAIN;
    std::int16_t extra = 0;  // streets after the first
};

NameIndexFile name_index_file(const std::vector<NameStreets>& names, std::int16_t threshold) {
    NameIndexFile file;
    file.set_header(encode_companion_file_header(new_companion_file_header(NAME_INDEX_FILE_IDENTIFICATION)));
    file.resize(names.size());
    for (size_t j = 0; j < names.size(); ++j) {
        const NameStreets& name = names[j];
        const std::int32_t first = name.extra > threshold ? NOT_CHAINED : name.first;
        encode_name_index_entry(NameIndexEntry{first, name.last}, file.record(j));
    }
    return file;
}

StreetChainFile street_chain_file(const std::vector<std::int32_t>& next) {
    StreetChainFile file;
    file.set_header(encode_companion_file_header(new_companion_file_header(STREET_CHAIN_FILE_IDENTIFICATION)));
    file.resize(next.size());
    for (size_t i = 0; i < next.size(); ++i) encode_street_chain_entry(next[i], file.record(i));
    return file;
}

}  // namespace

NameIndex build_name_index(const StreetFile& streets, std::int32_t street_count, std::int32_t name_count,
                           std::int16_t threshold, const StreetsToGo& to_go) {
    std::vector<NameStreets> names(static_cast<size_t>(name_count));
    std::vector<std::int32_t> next(static_cast<size_t>(street_count), END_OF_CHAIN);
    for (std::int32_t i = 0; i < street_count; ++i) {
        to_go(long{street_count} - i);
        const StreetRecord street = decode_street_record(streets.record(static_cast<size_t>(i)));
        if (street.deleted()) continue;
        NameStreets& name = names[static_cast<size_t>(street.name_number)];
        if (name.first == END_OF_CHAIN) {
            name.first = i;
        } else {
            next[static_cast<size_t>(name.last)] = i;
            if (name.extra < EXTRA_STREET_COUNT_LIMIT) ++name.extra;
        }
        name.last = i;
    }
    return NameIndex{name_index_file(names, threshold), street_chain_file(next)};
}
