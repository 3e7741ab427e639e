#include "utilities/kv-index/name_index.h"

#include <algorithm>
#include <vector>

#include "utilities/common/parallel_work.h"

namespace {

// What a run of streets, or the pass, has found of one name so far.
struct NameStreets {
    std::int32_t first = END_OF_CHAIN;
    std::int32_t last = END_OF_CHAIN;
    std::int32_t count = 0;
};

// The name number of a street that is not deleted, read from the record without the rest of it; -1 for a
// deleted street.
std::int32_t name_of_street(const StreetFile& streets, size_t i) {
    const StreetRecord street = decode_street_record(streets.record(i));
    return street.deleted() ? -1 : street.name_number;
}

NameIndexFile name_index_file(const std::vector<NameStreets>& names, std::int16_t threshold) {
    NameIndexFile file;
    file.set_header(encode_companion_file_header(new_companion_file_header(NAME_INDEX_FILE_IDENTIFICATION)));
    file.resize(names.size());
    for (size_t j = 0; j < names.size(); ++j) {
        const NameStreets& name = names[j];
        const std::int32_t extra = std::min<std::int32_t>(std::max(name.count - 1, 0), EXTRA_STREET_COUNT_LIMIT);
        const std::int32_t first = extra > threshold ? NOT_CHAINED : name.first;
        encode_name_index_entry(NameIndexEntry{first, name.last}, file.record(j));
    }
    return file;
}

// A run keeps a table of every name, so it is given many more streets than that, and one run goes to each core.
constexpr size_t SMALLEST_RUN = 65536;

std::vector<WorkChunk> runs_of(size_t streets) {
    const size_t count = std::clamp<size_t>(streets / SMALLEST_RUN, 1, MAX_WORK_THREADS);
    std::vector<WorkChunk> runs;
    for (size_t r = 0; r < count; ++r) runs.push_back({streets * r / count, streets * (r + 1) / count});
    return runs;
}

std::span<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> chain_entry(OutputBytes& chains, std::int32_t street) {
    return chains.bytes()
        .subspan(HEADER_SIZE + static_cast<size_t>(street) * STREET_CHAIN_ENTRY_SIZE)
        .first<STREET_CHAIN_ENTRY_SIZE>();
}

}  // namespace

NameIndex build_name_index(const StreetFile& streets, std::int32_t street_count, std::int32_t name_count,
                           std::int16_t threshold, long step, const StreetsToGo& to_go) {
    const auto names = static_cast<size_t>(name_count);
    OutputBytes chains(HEADER_SIZE + static_cast<size_t>(street_count) * STREET_CHAIN_ENTRY_SIZE);
    const HeaderBytes header =
        encode_companion_file_header(new_companion_file_header(STREET_CHAIN_FILE_IDENTIFICATION));
    std::copy(header.begin(), header.end(), chains.bytes().begin());

    // Each run chains its own streets; a street that is last of its name in its run points nowhere yet.
    const std::vector<WorkChunk> runs = runs_of(static_cast<size_t>(street_count));
    std::vector<std::vector<NameStreets>> found(runs.size());
    SharedCountdown countdown(long{street_count} + 1, step, [&](long remaining) { to_go(remaining); });
    run_in_parallel(runs.size(), [&](size_t r) {
        std::vector<NameStreets>& run_names = found[r];
        run_names.resize(names);
        for (size_t i = runs[r].begin; i < runs[r].end; ++i) {
            const auto street = static_cast<std::int32_t>(i);
            encode_street_chain_entry(END_OF_CHAIN, chain_entry(chains, street));
            const std::int32_t name_number = name_of_street(streets, i);
            if (name_number < 0) continue;
            NameStreets& name = run_names[static_cast<size_t>(name_number)];
            if (name.first == END_OF_CHAIN) name.first = street;
            else encode_street_chain_entry(street, chain_entry(chains, name.last));
            name.last = street;
            ++name.count;
        }
        countdown.count_down(static_cast<long>(runs[r].end - runs[r].begin));
    });

    // The runs in order: the last street of a name so far points to its first street in the next run.
    std::vector<NameStreets> pass(names);
    for (const std::vector<NameStreets>& run_names : found) {
        for (size_t j = 0; j < names; ++j) {
            const NameStreets& run = run_names[j];
            if (run.count == 0) continue;
            NameStreets& name = pass[j];
            if (name.first == END_OF_CHAIN) name.first = run.first;
            else encode_street_chain_entry(run.first, chain_entry(chains, name.last));
            name.last = run.last;
            name.count += run.count;
        }
    }
    return NameIndex{name_index_file(pass, threshold), std::move(chains)};
}
