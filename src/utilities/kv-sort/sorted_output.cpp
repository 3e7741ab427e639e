#include "utilities/kv-sort/sorted_output.h"

#include <algorithm>
#include <utility>

#include "common/base/strings.h"


namespace {

HeaderBytes copy_of_header(std::span<const std::uint8_t, HEADER_SIZE> header) {
    HeaderBytes bytes;
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

// The sorted pass gathers its records from all over the input; asking for them this many keys ahead lets the
// memory fetch several at once instead of waiting for each in turn. Inlined by force: a call of a function
// without side effects would be dropped.
constexpr size_t GATHER_AHEAD = 16;

[[gnu::always_inline]] inline void prefetch_record(const std::uint8_t* record, size_t size) {
    __builtin_prefetch(record);
    __builtin_prefetch(record + size - 1);
}

template <size_t RecordSize>
void copy_record(const RecordFile<RecordSize>& from, size_t from_index, OutputBytes& to, size_t to_index) {
    const auto record = from.record(from_index);
    std::copy(record.begin(), record.end(), to.bytes().begin() + static_cast<std::ptrdiff_t>(HEADER_SIZE + to_index * RecordSize));
}

// The sorted part is copied a block of keys at a time, the block shared among the cores in tasks, and the
// bytes of each block are given out while the next is copied.
constexpr size_t BLOCK_KEYS = 131072;
constexpr size_t SMALLEST_TASK = 4096;

std::vector<WorkChunk> block_tasks(size_t begin, size_t end) {
    const size_t count = std::clamp<size_t>((end - begin) / SMALLEST_TASK, 1, 2 * MAX_WORK_THREADS);
    std::vector<WorkChunk> tasks;
    for (size_t t = 0; t < count; ++t)
        tasks.push_back({begin + (end - begin) * t / count, begin + (end - begin) * (t + 1) / count});
    return tasks;
}

// Copies the records of the keys' streets to the sorted part of `to`, in the keys' order, and gives `to`'s
// bytes from its start to `ready`, in order, up to the end of the sorted part but for its last block, which
// the caller gives with what follows; gives back how many it gave. Each task counts its keys down on
// `keys_to_go` when there is one.
template <size_t RecordSize>
size_t copy_sorted_part(const RecordFile<RecordSize>& from, std::span<const SortKey> keys, OutputBytes& to,
                        SharedCountdown* keys_to_go, const std::function<void(std::span<const std::uint8_t>)>& ready) {
    const std::span<const std::uint8_t> bytes = std::as_const(to).bytes();
    size_t given = 0;
    for (size_t block = 0; block < keys.size(); block += BLOCK_KEYS) {
        const std::vector<WorkChunk> tasks = block_tasks(block, std::min(keys.size(), block + BLOCK_KEYS));
        const size_t done = HEADER_SIZE + block * RecordSize;  // the bytes before the block
        run_in_parallel_beside(
            tasks.size(),
            [&](size_t t) {
                for (size_t k = tasks[t].begin; k < tasks[t].end; ++k) {
                    if (k + GATHER_AHEAD < tasks[t].end)
                        prefetch_record(from.record(static_cast<size_t>(keys[k + GATHER_AHEAD].street)).data(), RecordSize);
                    copy_record(from, static_cast<size_t>(keys[k].street), to, k);
                }
                if (keys_to_go) keys_to_go->count_down(static_cast<long>(tasks[t].end - tasks[t].begin));
            },
            [&] {
                if (done > given) ready(bytes.subspan(given, done - given));
                given = std::max(given, done);
            });
    }
    return given;
}

void copy_header(const HeaderBytes& header, OutputBytes& to) { std::copy(header.begin(), header.end(), to.bytes().begin()); }

// True when cleaning leaves the text of a field as it is: it has a character, none of them white space,
// and zeros behind it to the end of the field.
bool address_text_is_clean(std::span<const std::uint8_t> field) {
    size_t length = 0;
    for (; length + 1 < field.size() && field[length] != 0; ++length)
        if (is_white_space(static_cast<char>(field[length]))) return false;
    if (length == 0) return false;
    for (size_t i = length; i < field.size(); ++i)
        if (field[i] != 0) return false;
    return true;
}

// The four texts of a stored address record, which follow its four house numbers.
bool address_texts_are_clean(std::span<const std::uint8_t, ADDRESS_RECORD_SIZE> record) {
    constexpr size_t TEXTS_AT = 16;
    const std::span<const std::uint8_t> texts = std::span<const std::uint8_t>(record).subspan(TEXTS_AT);
    return address_text_is_clean(texts.subspan(0, DIRECTION_WIDTH)) &&
           address_text_is_clean(texts.subspan(DIRECTION_WIDTH, DIRECTION_WIDTH)) &&
           address_text_is_clean(texts.subspan(2 * DIRECTION_WIDTH, ZIP_WIDTH)) &&
           address_text_is_clean(texts.subspan(2 * DIRECTION_WIDTH + ZIP_WIDTH, ZIP_WIDTH));
}

}  // namespace

std::vector<StreetPart> street_parts(const StreetFile& streets, std::int32_t street_count) {
    std::vector<StreetPart> parts(static_cast<size_t>(street_count));
    const std::vector<WorkChunk> chunks = work_chunks(parts.size());
    run_in_parallel(chunks.size(), [&](size_t c) {
        for (size_t i = chunks[c].begin; i < chunks[c].end; ++i) {
            const StreetRecord street = decode_street_record(streets.record(i));
            parts[i] = street.deleted()                         ? StreetPart::Dropped
                       : street.y_span() < SORTED_SPAN_LIMIT ? StreetPart::Sorted
                                                                : StreetPart::Unsorted;
        }
    });
    return parts;
}

void clean_address_records(AddressFile& addresses, std::int32_t street_count) {
    const size_t stored = addresses.record_count();
    addresses.resize(static_cast<size_t>(street_count));
    const AddressRecord empty = empty_address_record();
    const std::vector<WorkChunk> chunks = work_chunks(addresses.record_count());
    run_in_parallel(chunks.size(), [&](size_t c) {
        for (size_t i = chunks[c].begin; i < chunks[c].end; ++i) {
            const auto record = addresses.record(i);
            if (i < stored && address_texts_are_clean(record)) continue;
            encode_address_record(i < stored ? cleaned_address_record(decode_address_record(record)) : empty, record);
        }
    });
}

SortOutput start_sort_output(const SortInput& input) {
    SortOutput output;
    for (const StreetPart part : input.parts) {
        if (part == StreetPart::Sorted) ++output.sorted_total;
        if (part == StreetPart::Unsorted) ++output.unsorted_total;
        if (part == StreetPart::Dropped) ++output.deleted_total;
    }
    const auto street_count = static_cast<size_t>(output.sorted_total + output.unsorted_total);
    output.streets = OutputBytes(HEADER_SIZE + street_count * STREET_RECORD_SIZE);
    copy_header(encode_street_counts(copy_of_header(input.streets.header()), output.sorted_total,
                                     static_cast<std::int32_t>(street_count)),
                output.streets);
    if (input.addresses) {
        output.addresses = OutputBytes(HEADER_SIZE + street_count * ADDRESS_RECORD_SIZE);
        copy_header(copy_of_header(input.addresses->header()), output.addresses);
    } else {
        copy_header(encode_companion_file_header(new_companion_file_header(ADDRESS_FILE_IDENTIFICATION)),
                    output.addresses);
    }
    return output;
}

long pass_countdown_start(size_t records) { return static_cast<long>(records) + 1; }

std::vector<SortKey> sorted_part_keys(const SortInput& input) {
    // Each chunk counts its keys first, so that it knows where in the file order its own go.
    const std::vector<WorkChunk> chunks = work_chunks(input.parts.size());
    std::vector<size_t> starts(chunks.size() + 1, 0);
    run_in_parallel(chunks.size(), [&](size_t c) {
        starts[c + 1] = static_cast<size_t>(std::count(input.parts.begin() + static_cast<std::ptrdiff_t>(chunks[c].begin),
                                                       input.parts.begin() + static_cast<std::ptrdiff_t>(chunks[c].end),
                                                       StreetPart::Sorted));
    });
    for (size_t c = 0; c < chunks.size(); ++c) starts[c + 1] += starts[c];
    std::vector<SortKey> keys(starts.back());
    run_in_parallel(chunks.size(), [&](size_t c) {
        size_t at = starts[c];
        for (size_t i = chunks[c].begin; i < chunks[c].end; ++i) {
            if (input.parts[i] != StreetPart::Sorted) continue;
            const StreetRecord street = decode_street_record(input.streets.record(i));
            keys[at++] = {static_cast<std::int32_t>(i), static_cast<std::int16_t>(street.min_y())};
        }
    });
    return keys;
}

void write_streets(const SortInput& input, std::span<const SortKey> keys, SortOutput& output,
                   SharedCountdown& keys_to_go, const OutputReady& ready) {
    const auto give = [&](std::span<const std::uint8_t> bytes) { ready(SetFile::Streets, bytes); };
    const size_t given = copy_sorted_part(input.streets, keys, output.streets, &keys_to_go, give);
    keys_to_go.count_down(static_cast<long>(input.parts.size() - keys.size()));
    size_t position = keys.size();
    for (std::int32_t i = 0; i < input.street_count; ++i)
        if (input.parts[static_cast<size_t>(i)] == StreetPart::Unsorted)
            copy_record(input.streets, static_cast<size_t>(i), output.streets, position++);
    give(std::as_const(output.streets).bytes().subspan(given));
}

void write_sorted_addresses(const SortInput& input, std::span<const SortKey> keys, SortOutput& output,
                            const OutputReady& ready) {
    if (!input.addresses) return;
    (void)copy_sorted_part(*input.addresses, keys, output.addresses, nullptr,
                           [&](std::span<const std::uint8_t> bytes) { ready(SetFile::Addresses, bytes); });
}

void write_unsorted_addresses(const SortInput& input, SortOutput& output, SharedCountdown& streets_to_go) {
    if (input.addresses) {
        size_t position = static_cast<size_t>(output.sorted_total);
        for (std::int32_t i = 0; i < input.street_count; ++i)
            if (input.parts[static_cast<size_t>(i)] == StreetPart::Unsorted)
                copy_record(*input.addresses, static_cast<size_t>(i), output.addresses, position++);
    }
    streets_to_go.count_down(input.street_count);
}
