#include "utilities/kv-sort/sorted_output.h"

#include <algorithm>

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

[[gnu::always_inline]] inline void prefetch_street(const SortInput& input, std::int32_t street) {
    const auto index = static_cast<size_t>(street);
    __builtin_prefetch(input.streets.record(index).data());
    if (input.addresses) {
        const auto address = input.addresses->record(index);
        __builtin_prefetch(address.data());
        __builtin_prefetch(address.data() + ADDRESS_RECORD_SIZE - 1);
    }
}

template <size_t RecordSize>
void copy_record(const RecordFile<RecordSize>& from, size_t from_index, OutputBytes& to, size_t to_index) {
    const auto record = from.record(from_index);
    std::copy(record.begin(), record.end(), to.bytes().begin() + static_cast<std::ptrdiff_t>(HEADER_SIZE + to_index * RecordSize));
}

// Input street `street` becomes output street `position`.
void copy_street(const SortInput& input, std::int32_t street, SortOutput& output, size_t position) {
    const auto index = static_cast<size_t>(street);
    copy_record(input.streets, index, output.streets, position);
    if (input.addresses) copy_record(*input.addresses, index, output.addresses, position);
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
    for (size_t i = 0; i < parts.size(); ++i) {
        const StreetRecord street = decode_street_record(streets.record(i));
        parts[i] = street.deleted()                         ? StreetPart::Dropped
                   : street.y_span() < SORTED_SPAN_LIMIT ? StreetPart::Sorted
                                                            : StreetPart::Unsorted;
    }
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
    std::vector<SortKey> keys;
    keys.reserve(input.parts.size());
    for (size_t i = 0; i < input.parts.size(); ++i) {
        if (input.parts[i] != StreetPart::Sorted) continue;
        const StreetRecord street = decode_street_record(input.streets.record(i));
        keys.push_back({static_cast<std::int32_t>(i), static_cast<std::int16_t>(street.min_y())});
    }
    return keys;
}

void write_sorted_streets(const SortInput& input, std::span<const SortKey> keys, SortOutput& output,
                          SharedCountdown& keys_to_go) {
    const std::vector<WorkChunk> chunks = work_chunks(keys.size());
    run_in_parallel(chunks.size(), [&](size_t c) {
        for (size_t k = chunks[c].begin; k < chunks[c].end; ++k) {
            if (k + GATHER_AHEAD < chunks[c].end) prefetch_street(input, keys[k + GATHER_AHEAD].street);
            copy_street(input, keys[k].street, output, k);
        }
        keys_to_go.count_down(static_cast<long>(chunks[c].end - chunks[c].begin));
    });
    keys_to_go.count_down(static_cast<long>(input.parts.size() - keys.size()));
}

void write_unsorted_streets(const SortInput& input, SortOutput& output, SharedCountdown& streets_to_go) {
    size_t position = static_cast<size_t>(output.sorted_total);
    for (std::int32_t i = 0; i < input.street_count; ++i) {
        if (input.parts[static_cast<size_t>(i)] == StreetPart::Unsorted) copy_street(input, i, output, position++);
    }
    streets_to_go.count_down(input.street_count);
}
