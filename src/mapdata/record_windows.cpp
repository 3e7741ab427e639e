#include "mapdata/record_windows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "mapdata/store_dialogue.h"

std::optional<StreetRecord> current_street;
std::string current_name;
AddressRecord current_address = empty_address_record();
NameIndexEntry current_name_index;
std::int32_t current_chain_link = END_OF_CHAIN;

namespace {

// Set when a read of a street file fails (not when it merely finds no record), as a stream's error flag is.
bool street_file_read_failed = false;

// A read of a set's file; a failure is kept for street_files_error.
std::optional<size_t> read_set_bytes(AreaNumber area, SetFile file, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    const std::optional<size_t> got = area_descriptor(area).file(file).read_at(offset, bytes);
    if (!got) street_file_read_failed = true;
    return got;
}

// Records of one kind and one area, first..last held (inclusive); both -1 when empty. A fetch of the record just
// after the window reads WALK_WINDOW_FACTOR windows' worth, so that a walk over consecutive records costs few
// reads, while a record fetched here and there reads only RECORD_WINDOW_CAPACITY of them.
constexpr std::int32_t WALK_WINDOW_FACTOR = 16;

template <size_t RecordSize>
class RecordWindow {
public:
    RecordWindow() : bytes_(static_cast<size_t>(RECORD_WINDOW_CAPACITY * WALK_WINDOW_FACTOR) * RecordSize) {}

    void empty() {
        first_ = last_ = -1;
        owner_ = AreaNumber::A;
        ++fills_;
    }

    // The record's bytes, read with those after it when the window does not hold it; nothing when it
    // cannot be read.
    std::optional<std::span<const std::uint8_t, RecordSize>> fetch(std::int32_t index, AreaNumber area, SetFile file) {
        if (index < 0 || !area_descriptor(area).used()) return std::nullopt;
        if (owner_ != area || index < first_ || index > last_) {
            const bool onward = owner_ == area && last_ >= 0 && index == last_ + 1;
            const size_t wanted = static_cast<size_t>(onward ? RECORD_WINDOW_CAPACITY * WALK_WINDOW_FACTOR
                                                             : RECORD_WINDOW_CAPACITY) * RecordSize;
            const std::optional<size_t> got =
                read_set_bytes(area, file, record_offset(index), std::span<std::uint8_t>(bytes_.data(), wanted));
            const auto count = static_cast<std::int32_t>(got.value_or(0) / RecordSize);
            if (count == 0) {
                empty();
                return std::nullopt;
            }
            owner_ = area;
            first_ = index;
            last_ = index + count - 1;
            ++fills_;
        }
        return std::span<const std::uint8_t, RecordSize>(bytes_.data() + position_of(index), RecordSize);
    }

    // Which filling of the window holds the records now: it changes whenever they change.
    [[nodiscard]] std::uint64_t fills() const { return fills_; }
    [[nodiscard]] std::int32_t first() const { return first_; }
    [[nodiscard]] std::int32_t count() const { return last_ - first_ + 1; }
    [[nodiscard]] std::span<const std::uint8_t, RecordSize> held(std::int32_t index) const {
        return std::span<const std::uint8_t, RecordSize>(bytes_.data() + position_of(index), RecordSize);
    }

    static std::uint64_t record_offset(std::int32_t index) {
        return HEADER_SIZE + static_cast<std::uint64_t>(index) * RecordSize;
    }

private:
    [[nodiscard]] size_t position_of(std::int32_t index) const { return static_cast<size_t>(index - first_) * RecordSize; }

    std::vector<std::uint8_t> bytes_;
    std::int32_t first_ = -1;
    std::int32_t last_ = -1;
    AreaNumber owner_ = AreaNumber::A;
    std::uint64_t fills_ = 0;
};

RecordWindow<STREET_RECORD_SIZE> street_window;
RecordWindow<NAME_RECORD_SIZE> name_window;
RecordWindow<ADDRESS_RECORD_SIZE> address_window;

// The street window's records decoded, all at once after each filling, since a walk reads them one by one.
struct DecodedStreets {
    std::uint64_t fills = 0;
    std::vector<StreetRecord> records;
};
DecodedStreets decoded_streets;

const StreetRecord& decoded_street(std::int32_t index) {
    if (decoded_streets.fills != street_window.fills() || decoded_streets.records.empty()) {
        decoded_streets.fills = street_window.fills();
        decoded_streets.records.resize(static_cast<size_t>(street_window.count()));
        for (std::int32_t k = 0; k < street_window.count(); ++k) {
            // Copied whole, padding and all, as it was returned: a copy of the fields alone reads across the
            // two halves just written, which stalls the processor.
            const StreetRecord record = decode_street_record(street_window.held(street_window.first() + k));
            std::memcpy(&decoded_streets.records[static_cast<size_t>(k)], &record, sizeof record);
        }
    }
    return decoded_streets.records[static_cast<size_t>(index - street_window.first())];
}

constexpr std::uint64_t entry_offset(std::int32_t index, size_t entry_size) {
    return HEADER_SIZE + static_cast<std::uint64_t>(index) * entry_size;
}

// Writes a record; when the write fails beyond the end of the file, the piece of it that was written is
// cut off again, so a full disk leaves no part of a record behind.
bool write_record(OpenFile& file, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    const std::optional<std::uint64_t> old_size = file.size();
    if (file.write_at(offset, bytes)) return true;
    if (old_size && offset >= *old_size) [[maybe_unused]] const bool cut = file.truncate(*old_size);
    return false;
}

bool report_write_failure() {
    store_dialogue.notice(WRITE_FAILURE_NOTICE);
    return false;
}

constexpr std::int32_t NAME_REFUSED = -1;

std::int32_t refuse_name_after_failure() {
    store_dialogue.notice(WRITE_FAILURE_NOTICE);
    return NAME_REFUSED;
}

// The record writers' refusal: false, with the notice, for a protected area; false for an unused one.
bool records_may_be_written(AreaNumber area) {
    const AreaDescriptor& descriptor = area_descriptor(area);
    if (descriptor.edit_protected) {
        store_dialogue.notice(EDIT_PROTECTED_NOTICE);
        return false;
    }
    return descriptor.used();
}

// Writes one entry of .KV4 or .KV5; a gap between the end of the file and the entry is first filled with
// the filler entry. The gap starts at the first whole entry missing, so a piece of one at the end is
// overwritten.
template <size_t EntrySize>
bool write_entry_filling_gap(AreaNumber area, SetFile file, std::int32_t index,
                             const std::array<std::uint8_t, EntrySize>& entry,
                             const std::array<std::uint8_t, EntrySize>& filler) {
    OpenFile& opened = area_descriptor(area).file(file);
    const std::optional<std::uint64_t> size = opened.size();
    if (!size) return report_write_failure();
    const std::int64_t whole_entries =
        *size <= HEADER_SIZE ? 0 : static_cast<std::int64_t>((*size - HEADER_SIZE) / EntrySize);
    constexpr std::int64_t ENTRIES_PER_BLOCK = 4096;
    std::vector<std::uint8_t> block;
    for (std::int64_t next = whole_entries; next < index;) {
        const std::int64_t count = std::min<std::int64_t>(ENTRIES_PER_BLOCK, index - next);
        block.clear();
        for (std::int64_t k = 0; k < count; ++k) block.insert(block.end(), filler.begin(), filler.end());
        if (!write_record(opened, entry_offset(static_cast<std::int32_t>(next), EntrySize), block))
            return report_write_failure();
        next += count;
    }
    if (!write_record(opened, entry_offset(index, EntrySize), entry)) return report_write_failure();
    return true;
}

// The index writers make no refusal of their own: on a protected or unused set they write nothing.
bool index_may_be_written(std::int32_t index, AreaNumber area) {
    const AreaDescriptor& descriptor = area_descriptor(area);
    return index >= 0 && descriptor.used() && !descriptor.edit_protected;
}

}  // namespace

bool fetch_street(StreetNumber number) {
    if (number.value < 0) return false;
    const StreetLocation location = split_street_number(number);
    return fetch_street_in_area(location.index, location.area);
}

bool fetch_street_in_area(std::int32_t index, AreaNumber area) {
    if (index < 0) return false;
    if (!street_window.fetch(index, area, SetFile::Streets)) {
        current_street.reset();
        return false;
    }
    current_street = decoded_street(index);
    return true;
}

std::span<const StreetRecord> streets_held_from(std::int32_t index, AreaNumber area) {
    if (index < 0 || !street_window.fetch(index, area, SetFile::Streets)) return {};
    const StreetRecord& first = decoded_street(index);
    return {&first, static_cast<size_t>(street_window.first() + street_window.count() - index)};
}

std::uint64_t street_window_fills() { return street_window.fills(); }

void read_street_direct(std::int32_t index, AreaNumber area) {
    current_street.reset();
    if (index < 0 || !area_descriptor(area).used()) return;
    std::array<std::uint8_t, STREET_RECORD_SIZE> bytes{};
    const std::optional<size_t> got =
        read_set_bytes(area, SetFile::Streets, entry_offset(index, STREET_RECORD_SIZE), bytes);
    if (got == STREET_RECORD_SIZE) current_street = decode_street_record(bytes);
}

std::optional<std::int16_t> street_min_y(std::int32_t index, AreaNumber area) {
    const std::optional<StreetRecord> kept = current_street;
    read_street_direct(index, area);
    std::optional<std::int16_t> key;
    if (current_street) key = static_cast<std::int16_t>(current_street->min_y());
    current_street = kept;
    return key;
}

bool fetch_name(std::int32_t name_number, AreaNumber area) {
    if (name_number < 0) return false;
    const auto bytes = name_window.fetch(name_number, area, SetFile::Names);
    current_name = bytes ? name_record_text(decode_name_record(*bytes)) : std::string();
    return bytes.has_value();
}

bool fetch_street_name(StreetNumber number) {
    if (!current_street || number.value < 0) {
        current_name.clear();
        return false;
    }
    return fetch_name(current_street->name_number, split_street_number(number).area);
}

bool fetch_address(StreetNumber number) {
    current_address = empty_address_record();
    if (number.value < 0) return false;
    const StreetLocation location = split_street_number(number);
    const auto bytes = address_window.fetch(location.index, location.area, SetFile::Addresses);
    if (!bytes) return false;
    current_address = cleaned_address_record(decode_address_record(*bytes));
    return true;
}

bool write_street(StreetNumber number, const StreetRecord& street) {
    if (number.value < 0) return false;
    const StreetLocation location = split_street_number(number);
    return write_street_in_area(location.index, location.area, street);
}

bool write_street_in_area(std::int32_t index, AreaNumber area, const StreetRecord& street) {
    if (!records_may_be_written(area) || index < 0 || index >= AREA_STREET_LIMIT) return false;
    std::array<std::uint8_t, STREET_RECORD_SIZE> bytes{};
    encode_street_record(street, bytes);
    const bool written =
        write_record(area_descriptor(area).file(SetFile::Streets), entry_offset(index, STREET_RECORD_SIZE), bytes);
    invalidate_street_cache();
    return written || report_write_failure();
}

std::int32_t append_name(std::string_view name, AreaNumber area) {
    if (!records_may_be_written(area)) return NAME_REFUSED;
    OpenFile& names = area_descriptor(area).file(SetFile::Names);
    const std::optional<std::uint64_t> old_size = names.size();
    if (!old_size || *old_size < HEADER_SIZE) return refuse_name_after_failure();
    const std::uint64_t count = (*old_size - HEADER_SIZE) / NAME_RECORD_SIZE;
    if (count >= static_cast<std::uint64_t>(INT32_MAX)) return refuse_name_after_failure();
    const auto number = static_cast<std::int32_t>(count);

    std::array<std::uint8_t, NAME_RECORD_SIZE> bytes{};
    encode_name_record(make_name_record(name), bytes);
    const bool name_written = names.write_at(entry_offset(number, NAME_RECORD_SIZE), bytes);
    invalidate_name_cache();
    // Whatever fails from here on puts the file back as it was.
    const auto put_back = [&] { [[maybe_unused]] const bool cut = names.truncate(*old_size); };
    if (!name_written || !read_name_header(area)) {
        put_back();
        return refuse_name_after_failure();
    }
    const CompanionFileHeader old_header = name_file_header;
    name_count() += 1;
    if (!write_name_header(area)) {
        name_file_header = old_header;
        [[maybe_unused]] const bool restored = write_name_header(area);
        put_back();
        return NAME_REFUSED;
    }
    if (!write_name_index(number, area, {NOT_CHAINED, END_OF_CHAIN})) {
        name_file_header = old_header;
        [[maybe_unused]] const bool restored = write_name_header(area);
        put_back();
        return NAME_REFUSED;
    }
    return number;
}

bool write_address(StreetNumber number, const AddressRecord& address) {
    if (number.value < 0) return false;
    const StreetLocation location = split_street_number(number);
    if (!records_may_be_written(location.area) || location.index >= AREA_STREET_LIMIT) return false;
    OpenFile& addresses = area_descriptor(location.area).file(SetFile::Addresses);
    const std::uint64_t position = entry_offset(location.index, ADDRESS_RECORD_SIZE);
    const std::optional<std::uint64_t> size = addresses.size();
    if (!size) return report_write_failure();

    bool message_shown = false;
    const auto clear_message = [&] {
        if (message_shown) store_dialogue.clear_note();
    };
    constexpr std::array<std::uint8_t, ADDRESS_RECORD_SIZE> EMPTY_RECORD{};
    for (std::uint64_t end = *size; end < position; end += ADDRESS_RECORD_SIZE) {
        if (store_dialogue.escape_pressed()) {
            clear_message();
            return false;
        }
        if (!message_shown) {
            store_dialogue.show_note("Extending address file -one moment please ... <ESC to cancel>");
            message_shown = true;
        }
        if (!write_record(addresses, end, EMPTY_RECORD)) {
            store_dialogue.notice("Problem extending address file -out of disk space?");
            return false;
        }
    }
    clear_message();

    std::array<std::uint8_t, ADDRESS_RECORD_SIZE> bytes{};
    encode_address_record(address, bytes);
    const bool written = write_record(addresses, position, bytes);
    invalidate_address_cache();
    if (!written) return report_write_failure();
    current_address = cleaned_address_record(address);
    return true;
}

void read_name_index(std::int32_t name_number, AreaNumber area) {
    clear_name_index_entry();
    if (name_number < 0 || !area_descriptor(area).used()) return;
    std::array<std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes{};
    const std::optional<size_t> got =
        read_set_bytes(area, SetFile::NameIndex, entry_offset(name_number, NAME_INDEX_ENTRY_SIZE), bytes);
    if (got == NAME_INDEX_ENTRY_SIZE) current_name_index = decode_name_index_entry(bytes);
}

bool write_name_index(std::int32_t name_number, AreaNumber area, const NameIndexEntry& entry) {
    if (!index_may_be_written(name_number, area)) return false;
    // An entry belongs to a name of .KV3: a wild number from a damaged record must not grow the file.
    const std::optional<std::uint64_t> names_size = area_descriptor(area).file(SetFile::Names).size();
    if (!names_size || entry_offset(name_number, NAME_RECORD_SIZE) >= *names_size) return report_write_failure();
    std::array<std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes{};
    std::array<std::uint8_t, NAME_INDEX_ENTRY_SIZE> filler{};
    encode_name_index_entry(entry, bytes);
    encode_name_index_entry({NOT_CHAINED, END_OF_CHAIN}, filler);
    return write_entry_filling_gap(area, SetFile::NameIndex, name_number, bytes, filler);
}

void clear_name_index_entry() { current_name_index = {END_OF_CHAIN, END_OF_CHAIN}; }

void read_chain_link(std::int32_t index, AreaNumber area) {
    clear_chain_link();
    if (index < 0 || !area_descriptor(area).used()) return;
    std::array<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes{};
    const std::optional<size_t> got =
        read_set_bytes(area, SetFile::StreetChains, entry_offset(index, STREET_CHAIN_ENTRY_SIZE), bytes);
    if (got == STREET_CHAIN_ENTRY_SIZE) current_chain_link = decode_street_chain_entry(bytes);
}

bool write_chain_link(std::int32_t index, AreaNumber area, std::int32_t link) {
    if (!index_may_be_written(index, area)) return false;
    if (index >= AREA_STREET_LIMIT) return report_write_failure();
    std::array<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes{};
    std::array<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> filler{};
    encode_street_chain_entry(link, bytes);
    encode_street_chain_entry(END_OF_CHAIN, filler);
    return write_entry_filling_gap(area, SetFile::StreetChains, index, bytes, filler);
}

void clear_chain_link() { current_chain_link = END_OF_CHAIN; }

void invalidate_street_cache() {
    street_window.empty();
    address_window.empty();
}

void invalidate_name_cache() { name_window.empty(); }

void invalidate_address_cache() { address_window.empty(); }

bool street_files_error() {
    const bool failed = street_file_read_failed;
    street_file_read_failed = false;
    return failed;
}

void note_street_file_error() { street_file_read_failed = true; }
