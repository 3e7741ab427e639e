/*
 * Translates the headers and records of the five street set files between their bytes and the
 * structs the program works with. The header encoders lay the fields over the bytes kept from
 * reading, while the two count encoders touch nothing but the counts. The record functions work at
 * fixed offsets and pass values on unchecked; only the .KV1 header has a check, which the caller
 * must run separately after decoding. Cleaning address texts is a separate step too, so plain
 * decoding and encoding keep their raw bytes.
 */
#include "mapdata/format/street_files.h"

#include <algorithm>

#include "common/base/strings.h"
#include "mapdata/format/fixed_text.h"
#include "mapdata/format/little_endian.h"

namespace {

// Header field offsets.
constexpr size_t STREET_IDENTIFICATION_AT = 0, STREET_IDENTIFICATION_WIDTH = 25;
constexpr size_t STREET_VERSION_AT = 25, VERSION_WIDTH = 10;
// The title ends at byte 84. Bytes 85 to 119 belong to no field and are carried along only in the
// header's image.
constexpr size_t MAP_TITLE_AT = 35;
constexpr size_t SORT_MAX_AT = 120, STREET_MAX_AT = 124;
constexpr size_t MILE_SCALE_AT = 128, PARALLEL_1_AT = 136, PARALLEL_2_AT = 144;
constexpr size_t ORIGIN_LATITUDE_AT = 152, ORIGIN_LONGITUDE_AT = 160;
// Four borders of 2 bytes reach 176, and the sub filename ends at byte 207; the rest of the 300
// bytes is carried in the image.
constexpr size_t BORDERS_AT = 168, THRESHOLD_AT = 176, SUB_FILENAME_AT = 178;
// name_max follows the version directly at 40 + 10 = 50. That is not a multiple of 4, which does
// no harm because numbers are assembled byte by byte.
constexpr size_t COMPANION_IDENTIFICATION_WIDTH = 40, COMPANION_VERSION_AT = 40, NAME_MAX_AT = 50;

// Reads at most N - 1 characters, so the last byte of the result stays NUL. A zip field holding
// "12 34" becomes "1234", and one of blanks only becomes ".". Building the result in a zeroed
// array drops leftovers behind the NUL, so cleaned records with equal numbers and texts compare
// equal.
template <size_t N>
void clean_address_text(std::array<char, N>& field) {
    std::array<char, N> cleaned{};
    size_t length = 0;
    for (size_t i = 0; i + 1 < N && field[i] != 0; ++i)
        if (!is_white_space(field[i])) cleaned[length++] = field[i];
    if (length == 0) cleaned[0] = '.';
    field = cleaned;
}

}  // namespace

StreetFileHeader decode_street_file_header(std::span<const std::uint8_t, HEADER_SIZE> bytes) {
    StreetFileHeader header;
    std::copy(bytes.begin(), bytes.end(), header.image.begin());
    header.identification = get_fixed_text(bytes, STREET_IDENTIFICATION_AT, STREET_IDENTIFICATION_WIDTH);
    header.version = get_fixed_text(bytes, STREET_VERSION_AT, VERSION_WIDTH);
    header.map_title = get_fixed_text(bytes, MAP_TITLE_AT, MAP_TITLE_WIDTH);
    header.sort_max = get_int32(bytes, SORT_MAX_AT);
    header.street_max = get_int32(bytes, STREET_MAX_AT);
    header.mile_scale = get_double(bytes, MILE_SCALE_AT);
    header.parallel_1 = get_double(bytes, PARALLEL_1_AT);
    header.parallel_2 = get_double(bytes, PARALLEL_2_AT);
    header.origin_latitude = get_double(bytes, ORIGIN_LATITUDE_AT);
    header.origin_longitude = get_double(bytes, ORIGIN_LONGITUDE_AT);
    for (size_t i = 0; i < 4; ++i) header.main_map_borders[i] = get_int16(bytes, BORDERS_AT + 2 * i);
    header.threshold = get_int16(bytes, THRESHOLD_AT);
    header.sub_filename = get_fixed_text(bytes, SUB_FILENAME_AT, SUB_FILENAME_WIDTH);
    return header;
}

HeaderBytes encode_street_file_header(const StreetFileHeader& header) {
    // Starting from the image keeps the bytes that no field owns. Each text field still gets a
    // NUL, so a text that filled its whole field loses its last byte.
    HeaderBytes image = header.image;
    const std::span<std::uint8_t> bytes(image);
    put_fixed_text(bytes, STREET_IDENTIFICATION_AT, STREET_IDENTIFICATION_WIDTH, header.identification);
    put_fixed_text(bytes, STREET_VERSION_AT, VERSION_WIDTH, header.version);
    put_fixed_text(bytes, MAP_TITLE_AT, MAP_TITLE_WIDTH, header.map_title);
    put_int32(bytes, SORT_MAX_AT, header.sort_max);
    put_int32(bytes, STREET_MAX_AT, header.street_max);
    put_double(bytes, MILE_SCALE_AT, header.mile_scale);
    put_double(bytes, PARALLEL_1_AT, header.parallel_1);
    put_double(bytes, PARALLEL_2_AT, header.parallel_2);
    put_double(bytes, ORIGIN_LATITUDE_AT, header.origin_latitude);
    put_double(bytes, ORIGIN_LONGITUDE_AT, header.origin_longitude);
    for (size_t i = 0; i < 4; ++i) put_int16(bytes, BORDERS_AT + 2 * i, header.main_map_borders[i]);
    put_int16(bytes, THRESHOLD_AT, header.threshold);
    put_fixed_text(bytes, SUB_FILENAME_AT, SUB_FILENAME_WIDTH, header.sub_filename);
    return image;
}

// Takes the raw image rather than a header struct, so other fields changed in a struct are not
// written by this. The result is a copy; the caller's image keeps the old counts until the caller
// replaces it.
HeaderBytes encode_street_counts(const HeaderBytes& image, std::int32_t sort_max, std::int32_t street_max) {
    HeaderBytes counted = image;
    const std::span<std::uint8_t> bytes(counted);
    put_int32(bytes, SORT_MAX_AT, sort_max);
    put_int32(bytes, STREET_MAX_AT, street_max);
    return counted;
}

CompanionFileHeader decode_companion_file_header(std::span<const std::uint8_t, HEADER_SIZE> bytes) {
    CompanionFileHeader header;
    std::copy(bytes.begin(), bytes.end(), header.image.begin());
    header.identification = get_fixed_text(bytes, 0, COMPANION_IDENTIFICATION_WIDTH);
    header.version = get_fixed_text(bytes, COMPANION_VERSION_AT, VERSION_WIDTH);
    header.name_max = get_int32(bytes, NAME_MAX_AT);
    return header;
}

HeaderBytes encode_companion_file_header(const CompanionFileHeader& header) {
    HeaderBytes image = header.image;
    const std::span<std::uint8_t> bytes(image);
    put_fixed_text(bytes, 0, COMPANION_IDENTIFICATION_WIDTH, header.identification);
    put_fixed_text(bytes, COMPANION_VERSION_AT, VERSION_WIDTH, header.version);
    put_int32(bytes, NAME_MAX_AT, header.name_max);
    return image;
}

HeaderBytes encode_name_count(const HeaderBytes& image, std::int32_t name_max) {
    HeaderBytes counted = image;
    put_int32(std::span<std::uint8_t>(counted), NAME_MAX_AT, name_max);
    return counted;
}

// The counts and the mile scale stay zero, and a zero scale counts as unset when the map's scale
// is derived.
StreetFileHeader new_street_file_header() {
    StreetFileHeader header;
    header.identification = STREET_FILE_IDENTIFICATION;
    header.version = STREET_FILE_VERSION;
    return header;
}

CompanionFileHeader new_companion_file_header(std::string_view identification) {
    CompanionFileHeader header;
    header.identification = identification;
    header.version = STREET_FILE_VERSION;
    return header;
}

// The identification is tested first, so a file of another kind is reported as such and not as a
// wrong version. Both comparisons are exact: a trailing blank in the field makes the check fail.
StreetHeaderCheck check_street_file_header(const StreetFileHeader& header) {
    if (header.identification != STREET_FILE_IDENTIFICATION) return StreetHeaderCheck::WrongIdentification;
    if (header.version != STREET_FILE_VERSION) return StreetHeaderCheck::WrongVersion;
    return StreetHeaderCheck::Valid;
}

// Each value is cut to its bits, so type 17 is stored as 1. Type 1, grade 2, traffic 3, level A 1
// and level B 2 give 0x2721. The shifts must match the StreetFlagField constants. Bit 15 is always
// clear in the result, so assigning it to a deleted street's flags would bring the street back.
std::uint16_t pack_street_flags(int type, int grade, int traffic, int level_a, int level_b) {
    return static_cast<std::uint16_t>((type & 15) | (grade & 15) << 4 | (traffic & 3) << 8 | (level_a & 3) << 10 |
                                      (level_b & 3) << 12);
}

AddressRecord empty_address_record() {
    AddressRecord record;
    set_address_text(record.left_direction, ".");
    set_address_text(record.right_direction, ".");
    set_address_text(record.left_zip, ".");
    set_address_text(record.right_zip, ".");
    return record;
}

// Takes the record by value, so the caller's copy keeps its raw texts. The house numbers pass
// through unchanged.
AddressRecord cleaned_address_record(AddressRecord record) {
    clean_address_text(record.left_direction);
    clean_address_text(record.right_direction);
    clean_address_text(record.left_zip);
    clean_address_text(record.right_zip);
    return record;
}

std::string name_record_text(const NameRecord& record) {
    std::string text;
    for (size_t i = 0; i + 1 < NAME_RECORD_SIZE && record[i] != 0; ++i) text += record[i];
    return text;
}

// The record starts zeroed and at most 29 characters are copied, so a longer name is cut and byte
// 29 stays NUL.
NameRecord make_name_record(std::string_view name) {
    NameRecord record{};
    std::copy_n(name.begin(), std::min(name.size(), NAME_RECORD_SIZE - 1), record.begin());
    return record;
}

StreetRecord decode_street_record(std::span<const std::uint8_t, STREET_RECORD_SIZE> bytes) {
    // The values are matched to the members by position. Reordering the int16 coordinates in
    // StreetRecord would still compile but would swap them silently.
    return StreetRecord{get_int16(bytes, 0), get_int16(bytes, 2), get_int16(bytes, 4),
                        get_int16(bytes, 6), get_int32(bytes, 8), get_uint16(bytes, 12)};
}

void encode_street_record(const StreetRecord& record, std::span<std::uint8_t, STREET_RECORD_SIZE> bytes) {
    put_int16(bytes, 0, record.xa);
    put_int16(bytes, 2, record.ya);
    put_int16(bytes, 4, record.xb);
    put_int16(bytes, 6, record.yb);
    put_int32(bytes, 8, record.name_number);
    put_uint16(bytes, 12, record.flags);
}

AddressRecord decode_address_record(std::span<const std::uint8_t, ADDRESS_RECORD_SIZE> bytes) {
    AddressRecord record;
    record.left_a = get_int32(bytes, 0);
    record.left_b = get_int32(bytes, 4);
    record.right_a = get_int32(bytes, 8);
    record.right_b = get_int32(bytes, 12);
    // The raw field is copied without stopping at a NUL, so a text that fills its field, such as a
    // six-character zip, comes back unchanged from encode_address_record. The offsets are packed:
    // 16 + 3 = 19, 19 + 3 = 22, 22 + 6 = 28, and 28 + 6 is the record size of 34.
    std::copy_n(bytes.begin() + 16, DIRECTION_WIDTH, record.left_direction.begin());
    std::copy_n(bytes.begin() + 19, DIRECTION_WIDTH, record.right_direction.begin());
    std::copy_n(bytes.begin() + 22, ZIP_WIDTH, record.left_zip.begin());
    std::copy_n(bytes.begin() + 28, ZIP_WIDTH, record.right_zip.begin());
    return record;
}

void encode_address_record(const AddressRecord& record, std::span<std::uint8_t, ADDRESS_RECORD_SIZE> bytes) {
    put_int32(bytes, 0, record.left_a);
    put_int32(bytes, 4, record.left_b);
    put_int32(bytes, 8, record.right_a);
    put_int32(bytes, 12, record.right_b);
    std::copy_n(record.left_direction.begin(), DIRECTION_WIDTH, bytes.begin() + 16);
    std::copy_n(record.right_direction.begin(), DIRECTION_WIDTH, bytes.begin() + 19);
    std::copy_n(record.left_zip.begin(), ZIP_WIDTH, bytes.begin() + 22);
    std::copy_n(record.right_zip.begin(), ZIP_WIDTH, bytes.begin() + 28);
}

NameRecord decode_name_record(std::span<const std::uint8_t, NAME_RECORD_SIZE> bytes) {
    NameRecord record{};
    // All 30 bytes are kept, even a byte 29 that is not NUL; name_record_text never reads that
    // one.
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

void encode_name_record(const NameRecord& record, std::span<std::uint8_t, NAME_RECORD_SIZE> bytes) {
    std::copy(record.begin(), record.end(), bytes.begin());
}

NameIndexEntry decode_name_index_entry(std::span<const std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes) {
    // NOT_CHAINED and END_OF_CHAIN pass through as plain negative numbers, so callers must test
    // for them before using an entry as a street number.
    return NameIndexEntry{get_int32(bytes, 0), get_int32(bytes, 4)};
}

void encode_name_index_entry(const NameIndexEntry& entry, std::span<std::uint8_t, NAME_INDEX_ENTRY_SIZE> bytes) {
    put_int32(bytes, 0, entry.first_street);
    put_int32(bytes, 4, entry.last_street);
}

std::int32_t decode_street_chain_entry(std::span<const std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes) {
    return get_int32(bytes, 0);
}

void encode_street_chain_entry(std::int32_t next, std::span<std::uint8_t, STREET_CHAIN_ENTRY_SIZE> bytes) {
    put_int32(bytes, 0, next);
}

std::string set_file_path(std::string_view base, SetFile file, bool upper_case) {
    // Both tables are indexed by the SetFile value and must follow its order: Names is 2 and gives
    // ".kv3". The extension is simply appended, so a base that already has one keeps it:
    // "CITY.KV1" would become "CITY.KV1.kv3".
    static constexpr const char* LOWER[] = {".kv1", ".kv2", ".kv3", ".kv4", ".kv5"};
    static constexpr const char* UPPER[] = {".KV1", ".KV2", ".KV3", ".KV4", ".KV5"};
    const auto index = static_cast<size_t>(file);
    return std::string(base) + (upper_case ? UPPER[index] : LOWER[index]);
}
