// The street file set: the one definition of the bytes of .KV1 to .KV5 for every program.
//
// Every file is a 300-byte header followed by fixed-size records; numbers are little-endian, texts are
// NUL-terminated in fixed fields and a field of width w yields at most w - 1 characters. Headers keep the
// bytes they were read from, so that writing one back changes only the fields that were set.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/geometry.h"
#include "platform/files/large_buffer.h"

inline constexpr size_t HEADER_SIZE = 300;
inline constexpr size_t STREET_RECORD_SIZE = 14;
inline constexpr size_t ADDRESS_RECORD_SIZE = 34;
inline constexpr size_t NAME_RECORD_SIZE = 30;
inline constexpr size_t NAME_INDEX_ENTRY_SIZE = 8;
inline constexpr size_t STREET_CHAIN_ENTRY_SIZE = 4;

// A set holds at most this many streets: area B's numbers begin where area A's would end.
inline constexpr std::int32_t AREA_STREET_LIMIT = 1000000;

// A street whose y extent is below this lies in the sorted part; the band search looks this far north.
inline constexpr int SORTED_SPAN_LIMIT = 100;

inline constexpr std::string_view STREET_FILE_IDENTIFICATION = "STREET FILE1";
inline constexpr std::string_view ADDRESS_FILE_IDENTIFICATION = "STREET FILE2";
inline constexpr std::string_view NAME_FILE_IDENTIFICATION = "STREET FILE3";
inline constexpr std::string_view NAME_INDEX_FILE_IDENTIFICATION = "STREET FILE4";
inline constexpr std::string_view STREET_CHAIN_FILE_IDENTIFICATION = "STREET FILE5";
inline constexpr std::string_view STREET_FILE_VERSION = "V3.0";

inline constexpr size_t MAP_TITLE_WIDTH = 50;
inline constexpr size_t SUB_FILENAME_WIDTH = 30;
inline constexpr size_t DIRECTION_WIDTH = 3;
inline constexpr size_t ZIP_WIDTH = 6;

using HeaderBytes = std::array<std::uint8_t, HEADER_SIZE>;

struct StreetFileHeader {
    HeaderBytes image{};  // the bytes read; fields are written over them
    std::string identification;
    std::string version;
    std::string map_title;
    std::int32_t sort_max = 0;
    std::int32_t street_max = 0;
    double mile_scale = 0.0;
    double parallel_1 = 0.0;
    double parallel_2 = 0.0;
    double origin_latitude = 0.0;
    double origin_longitude = 0.0;
    std::array<std::int16_t, 4> main_map_borders{};  // x1, y1, x2, y2
    std::int16_t threshold = 0;
    std::string sub_filename;
};

// The header of .KV2 to .KV5; `name_max` counts the names in .KV3 and is zero in the others.
struct CompanionFileHeader {
    HeaderBytes image{};
    std::string identification;
    std::string version;
    std::int32_t name_max = 0;
};

[[nodiscard]] StreetFileHeader decode_street_file_header(std::span<const std::uint8_t, HEADER_SIZE> bytes);
[[nodiscard]] HeaderBytes encode_street_file_header(const StreetFileHeader& header);
// The header bytes as read with only the two street counts set: every other byte stays as it was, even a
// text that fills its field without a NUL (which a full encode would end with one).
[[nodiscard]] HeaderBytes encode_street_counts(const HeaderBytes& image, std::int32_t sort_max,
                                               std::int32_t street_max);
[[nodiscard]] CompanionFileHeader decode_companion_file_header(std::span<const std::uint8_t, HEADER_SIZE> bytes);
[[nodiscard]] HeaderBytes encode_companion_file_header(const CompanionFileHeader& header);
// The companion header bytes as read with only the name count set; every other byte stays as it was.
[[nodiscard]] HeaderBytes encode_name_count(const HeaderBytes& image, std::int32_t name_max);

// Headers of a new file: identification and version, every other byte zero.
[[nodiscard]] StreetFileHeader new_street_file_header();
[[nodiscard]] CompanionFileHeader new_companion_file_header(std::string_view identification);

enum class StreetHeaderCheck { Valid, WrongIdentification, WrongVersion };
[[nodiscard]] StreetHeaderCheck check_street_file_header(const StreetFileHeader& header);

enum class Traffic : std::uint8_t { Closed = 0, Forward = 1, Reverse = 2, TwoWay = 3 };

struct StreetEnds {
    Point a;
    Point b;
};

// The fields of a street's flags: type, grade (in steps of 5 %), traffic, the levels of the two ends, deleted.
struct StreetFlagField {
    std::uint16_t mask;
    int shift;
};
inline constexpr StreetFlagField STREET_TYPE_FIELD{0x000F, 0};
inline constexpr StreetFlagField STREET_GRADE_FIELD{0x00F0, 4};
inline constexpr StreetFlagField STREET_TRAFFIC_FIELD{0x0300, 8};
inline constexpr StreetFlagField STREET_LEVEL_A_FIELD{0x0C00, 10};
inline constexpr StreetFlagField STREET_LEVEL_B_FIELD{0x3000, 12};
inline constexpr StreetFlagField STREET_DELETED_FIELD{0x8000, 15};

// One street segment of .KV1, from end A to end B.
struct StreetRecord {
    std::int16_t xa = 0;
    std::int16_t ya = 0;
    std::int16_t xb = 0;
    std::int16_t yb = 0;
    std::int32_t name_number = 0;
    std::uint16_t flags = 0;

    [[nodiscard]] Point end_a() const { return {xa, ya}; }
    [[nodiscard]] Point end_b() const { return {xb, yb}; }
    [[nodiscard]] StreetEnds ends() const { return {end_a(), end_b()}; }
    [[nodiscard]] int flag_field(StreetFlagField field) const { return (flags & field.mask) >> field.shift; }
    // The value is cut to the field's bits.
    void set_flag_field(StreetFlagField field, int value) {
        flags = static_cast<std::uint16_t>((flags & ~field.mask) |
                                           ((static_cast<unsigned>(value) << field.shift) & field.mask));
    }
    [[nodiscard]] int street_type() const { return flag_field(STREET_TYPE_FIELD); }
    [[nodiscard]] int grade() const { return flag_field(STREET_GRADE_FIELD); }
    [[nodiscard]] int traffic() const { return flag_field(STREET_TRAFFIC_FIELD); }
    [[nodiscard]] int level_a() const { return flag_field(STREET_LEVEL_A_FIELD); }
    [[nodiscard]] int level_b() const { return flag_field(STREET_LEVEL_B_FIELD); }
    [[nodiscard]] bool deleted() const { return flag_field(STREET_DELETED_FIELD) != 0; }
    [[nodiscard]] int min_y() const { return ya < yb ? ya : yb; }
    [[nodiscard]] int y_span() const { return yb > ya ? yb - ya : ya - yb; }
    bool operator==(const StreetRecord&) const = default;
};

inline constexpr std::uint16_t LEVEL_A_MASK = STREET_LEVEL_A_FIELD.mask;
inline constexpr std::uint16_t LEVEL_B_MASK = STREET_LEVEL_B_FIELD.mask;

[[nodiscard]] std::uint16_t pack_street_flags(int type, int grade, int traffic, int level_a, int level_b);

// House numbers and zip codes of one street of .KV2. The texts are kept as their raw field bytes, since
// the readers cut them at fixed widths before they look for the NUL.
struct AddressRecord {
    std::int32_t left_a = 0;
    std::int32_t left_b = 0;
    std::int32_t right_a = 0;
    std::int32_t right_b = 0;
    std::array<char, DIRECTION_WIDTH> left_direction{};
    std::array<char, DIRECTION_WIDTH> right_direction{};
    std::array<char, ZIP_WIDTH> left_zip{};
    std::array<char, ZIP_WIDTH> right_zip{};
    bool operator==(const AddressRecord&) const = default;
};

// The empty address: zero house numbers and "." in the four texts.
[[nodiscard]] AddressRecord empty_address_record();

// Puts a text into an address field, NUL-terminated and cut to the field.
template <size_t N>
void set_address_text(std::array<char, N>& field, std::string_view text) {
    field.fill(0);
    for (size_t i = 0; i < text.size() && i + 1 < N; ++i) field[i] = text[i];
}

// The text of an address field cut at `cut` characters, then at its NUL.
template <size_t N>
[[nodiscard]] std::string address_text(const std::array<char, N>& field, size_t cut) {
    std::string text;
    for (size_t i = 0; i < N && i < cut && field[i] != 0; ++i) text += field[i];
    return text;
}

// The address as the readers that clean address texts see it: each text cut to its field, its white space
// removed, "." when nothing is left, and the bytes behind its NUL zero.
[[nodiscard]] AddressRecord cleaned_address_record(AddressRecord record);

// The street name of .KV3: byte 29 is always the end of the text.
using NameRecord = std::array<char, NAME_RECORD_SIZE>;
[[nodiscard]] std::string name_record_text(const NameRecord& record);
[[nodiscard]] NameRecord make_name_record(std::string_view name);

struct NameIndexEntry {
    std::int32_t first_street = -1;  // -2: not chained, found by scanning
    std::int32_t last_street = -1;
    bool operator==(const NameIndexEntry&) const = default;
};
inline constexpr std::int32_t NOT_CHAINED = -2;
inline constexpr std::int32_t END_OF_CHAIN = -1;

[[nodiscard]] StreetRecord decode_street_record(std::span<const std::uint8_t, STREET_RECORD_SIZE> bytes);
void encode_street_record(const StreetRecord& record, std::span<std::uint8_t, STREET_RECORD_SIZE> bytes);
[[nodiscard]] AddressRecord decode_address_record(std::span<const std::uint8_t, ADDRESS_RECORD_SIZE> bytes);
void encode_address_record(const AddressRecord& record, std::span<std::uint8_t, ADDRESS_RECORD_SIZE> bytes);
[[nodiscard]] NameRecord decode_name_record(std::span<const std::uint8_t, NAME_RECORD_SIZE> bytes);
void encode_name_record(const NameRecord& record, std::span<std::uint8_t, NAME_RECORD_SIZE> bytes);
[[nodiscard]] NameIndexEntry decode_name_index_entry(std::span<const std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes);
void encode_name_index_entry(const NameIndexEntry& entry, std::span<std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes);
[[nodiscard]] std::int32_t decode_street_chain_entry(std::span<const std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes);
void encode_street_chain_entry(std::int32_t next, std::span<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes);

// One file of a set held in memory: the header and the records after it. A part of a record at the end
// of the file counts as no record.
template <size_t RecordSize>
class RecordFile {
public:
    RecordFile() { bytes_.resize(HEADER_SIZE); }
    // Nothing when the file is shorter than its header.
    static std::optional<RecordFile> from_bytes(std::vector<std::uint8_t> bytes) {
        if (bytes.size() < HEADER_SIZE) return std::nullopt;
        RecordFile file;
        file.bytes_ = std::move(bytes);
        return file;
    }
    [[nodiscard]] std::span<const std::uint8_t, HEADER_SIZE> header() const {
        return std::span<const std::uint8_t, HEADER_SIZE>(bytes_.data(), HEADER_SIZE);
    }
    void set_header(const HeaderBytes& header) { std::copy(header.begin(), header.end(), bytes_.begin()); }
    [[nodiscard]] size_t record_count() const { return (bytes_.size() - HEADER_SIZE) / RecordSize; }
    [[nodiscard]] std::span<const std::uint8_t, RecordSize> record(size_t index) const {
        return std::span<const std::uint8_t, RecordSize>(bytes_.data() + HEADER_SIZE + index * RecordSize, RecordSize);
    }
    [[nodiscard]] std::span<std::uint8_t, RecordSize> record(size_t index) {
        return std::span<std::uint8_t, RecordSize>(bytes_.data() + HEADER_SIZE + index * RecordSize, RecordSize);
    }
    // Appends a record of zero bytes and gives it for writing.
    std::span<std::uint8_t, RecordSize> append() {
        bytes_.resize(HEADER_SIZE + (record_count() + 1) * RecordSize, 0);
        return record(record_count() - 1);
    }
    void reserve(size_t records) { reserve_large_buffer(bytes_, HEADER_SIZE + records * RecordSize); }
    // Grows the room by half again at least, so that records added one by one cost little.
    void resize(size_t records) {
        const size_t size = HEADER_SIZE + records * RecordSize;
        if (size > bytes_.capacity()) reserve_large_buffer(bytes_, std::max(size, bytes_.capacity() * 3 / 2));
        bytes_.resize(size, 0);
    }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

using StreetFile = RecordFile<STREET_RECORD_SIZE>;
using AddressFile = RecordFile<ADDRESS_RECORD_SIZE>;
using NameFile = RecordFile<NAME_RECORD_SIZE>;
using NameIndexFile = RecordFile<NAME_INDEX_ENTRY_SIZE>;
using StreetChainFile = RecordFile<STREET_CHAIN_ENTRY_SIZE>;

// The files of a set: the base name as given followed by the extension.
enum class SetFile { Streets, Addresses, Names, NameIndex, StreetChains };
[[nodiscard]] std::string set_file_path(std::string_view base, SetFile file, bool upper_case = false);
