#include "utilities/kv-sort/sorted_output.h"

#include <algorithm>
#include <utility>

#include "common/base/strings.h"
#include "utilities/common/output_bytes.h"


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
void copy_record(const RecordFile<RecordSize>& from, size_t from_index, std::span<std::uint8_t> to, size_t to_index) {
    const auto record = from.record(from_index);
    std::copy(record.begin(), record.end(), to.begin() + static_cast<std::ptrdiff_t>(to_index * RecordSize));
}

// The sorted part is copied a block of keys at a time into one of two rooms, the block shared among the cores
// in tasks, and each block is given out while the next is copied into the other room: the output is never
// held whole.
constexpr size_t BLOCK_KEYS = 131072;
constexpr size_t SMALLEST_TASK = 4096;

std::vector<WorkChunk> block_tasks(size_t begin, size_t end) {
    const size_t count = std::clamp<size_t>((end - begin) / SMALLEST_TASK, 1, 2 * MAX_WORK_THREADS);
    std::vector<WorkChunk> tasks;
    for (size_t t = 0; t < count; ++t)
        tasks.push_back({begin + (end - begin) * t / count, begin + (end - begin) * (t + 1) / count});
    return tasks;
}

// Gives the records of the keys' streets, in the keys' order, to `ready`. Each task counts its keys down on
// `keys_to_go` when there is one.
template <size_t RecordSize, typename Copy>
void give_sorted_part(const RecordFile<RecordSize>& from, std::span<const SortKey> keys, SharedCountdown* keys_to_go,
                      Copy copy, const std::function<void(std::span<const std::uint8_t>)>& ready) {
    const size_t room_size = std::min(keys.size(), BLOCK_KEYS) * RecordSize;
    OutputBytes rooms[2] = {OutputBytes(room_size), OutputBytes(room_size)};
    size_t made_before = 0;  // the bytes of the block before, in the other room
    for (size_t block = 0; block < keys.size(); block += BLOCK_KEYS) {
        const size_t end = std::min(keys.size(), block + BLOCK_KEYS);
        const std::vector<WorkChunk> tasks = block_tasks(block, end);
        const std::span<std::uint8_t> room = rooms[block / BLOCK_KEYS % 2].bytes();
        const std::span<const std::uint8_t> before = std::as_const(rooms[(block / BLOCK_KEYS + 1) % 2]).bytes();
        run_in_parallel_beside(
            tasks.size(),
            [&](size_t t) {
                for (size_t k = tasks[t].begin; k < tasks[t].end; ++k) {
                    if (k + GATHER_AHEAD < tasks[t].end) {
                        const auto ahead = static_cast<size_t>(keys[k + GATHER_AHEAD].street);
                        if (ahead < from.record_count()) prefetch_record(from.record(ahead).data(), RecordSize);
                    }
                    copy(from, static_cast<size_t>(keys[k].street), room, k - block);
                }
                if (keys_to_go) keys_to_go->count_down(static_cast<long>(tasks[t].end - tasks[t].begin));
            },
            [&] {
                if (made_before > 0) ready(before.first(made_before));
            });
        made_before = (end - block) * RecordSize;
    }
    if (made_before > 0) ready(std::as_const(rooms[(keys.size() - 1) / BLOCK_KEYS % 2]).bytes().first(made_before));
}

// Gives the records of the unsorted tail, in file order.
template <size_t RecordSize, typename Copy>
void give_unsorted_tail(const RecordFile<RecordSize>& from, std::span<const std::int32_t> tail, Copy copy,
                        const std::function<void(std::span<const std::uint8_t>)>& ready) {
    OutputBytes room(tail.size() * RecordSize);
    for (size_t k = 0; k < tail.size(); ++k) copy(from, static_cast<size_t>(tail[k]), room.bytes(), k);
    ready(std::as_const(room).bytes());
}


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

// Street `street`'s address as the output holds it: cleaned, unless cleaning would leave it as it is, and the
// empty address for a street beyond the end of the file.
void copy_address(const AddressFile& from, size_t street, std::span<std::uint8_t> to, size_t to_index) {
    const auto out = to.subspan(to_index * ADDRESS_RECORD_SIZE).first<ADDRESS_RECORD_SIZE>();
    if (street >= from.record_count()) return encode_address_record(empty_address_record(), out);
    const auto record = from.record(street);
    if (address_texts_are_clean(record)) std::copy(record.begin(), record.end(), out.begin());
    else encode_address_record(cleaned_address_record(decode_address_record(record)), out);
}

}  // namespace

std::vector<StreetPart> street_parts(const StreetFile& streets, std::int32_t street_count,
                                     const std::function<void()>& beside) {
    std::vector<StreetPart> parts(static_cast<size_t>(street_count));
    const std::vector<WorkChunk> chunks = work_chunks(parts.size());
    run_in_parallel_beside(chunks.size(), [&](size_t c) {
        for (size_t i = chunks[c].begin; i < chunks[c].end; ++i) {
            const StreetRecord street = decode_street_record(streets.record(i));
            parts[i] = street.deleted()                         ? StreetPart::Dropped
                       : street.y_span() < SORTED_SPAN_LIMIT ? StreetPart::Sorted
                                                                : StreetPart::Unsorted;
        }
    }, beside);
    return parts;
}

SortOutput start_sort_output(const SortInput& input) {
    SortOutput output;
    for (size_t i = 0; i < input.parts.size(); ++i) {
        const StreetPart part = input.parts[i];
        if (part == StreetPart::Sorted) ++output.sorted_total;
        if (part == StreetPart::Unsorted) output.unsorted_tail.push_back(static_cast<std::int32_t>(i));
        if (part == StreetPart::Dropped) ++output.deleted_total;
    }
    output.unsorted_total = static_cast<std::int32_t>(output.unsorted_tail.size());
    output.streets_header = encode_street_counts(copy_of_header(input.streets.header()), output.sorted_total,
                                                 output.sorted_total + output.unsorted_total);
    output.addresses_header =
        input.addresses ? copy_of_header(input.addresses->header())
                        : encode_companion_file_header(new_companion_file_header(ADDRESS_FILE_IDENTIFICATION));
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

void write_streets(const SortInput& input, std::span<const SortKey> keys, const SortOutput& output,
                   SharedCountdown& keys_to_go, const OutputReady& ready) {
    const auto give = [&](std::span<const std::uint8_t> bytes) { ready(SetFile::Streets, bytes); };
    give(output.streets_header);
    give_sorted_part(input.streets, keys, &keys_to_go, copy_record<STREET_RECORD_SIZE>, give);
    keys_to_go.count_down(static_cast<long>(input.parts.size() - keys.size()));
    give_unsorted_tail(input.streets, output.unsorted_tail, copy_record<STREET_RECORD_SIZE>, give);
}

void write_sorted_addresses(const SortInput& input, std::span<const SortKey> keys, const SortOutput& output,
                            const OutputReady& ready) {
    const auto give = [&](std::span<const std::uint8_t> bytes) { ready(SetFile::Addresses, bytes); };
    give(output.addresses_header);
    if (input.addresses) give_sorted_part(*input.addresses, keys, nullptr, copy_address, give);
}

void write_unsorted_addresses(const SortInput& input, const SortOutput& output, SharedCountdown& streets_to_go,
                              const OutputReady& ready) {
    if (input.addresses)
        give_unsorted_tail(*input.addresses, output.unsorted_tail, copy_address,
                           [&](std::span<const std::uint8_t> bytes) { ready(SetFile::Addresses, bytes); });
    streets_to_go.count_down(input.street_count);
}
