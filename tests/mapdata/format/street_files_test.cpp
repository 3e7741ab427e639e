/*
 * Checks the decoders and encoders of the street set's files against bytes built by separate
 * helpers. The header, street and address tests decode such bytes, compare the fields, then encode
 * again and compare the whole result, so that an offset wrong in the same way on both sides still
 * shows. Others cover texts without an end, files cut short and the naming of a set's files. Each
 * test builds its own bytes and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "mapdata/format/street_files.h"
#include "support/set_bytes.h"

namespace {

// The decoders take views of a fixed size. Nothing is copied or checked here: the vector must hold
// at least N bytes and outlive the view, so a temporary is good only within the same full
// expression.
template <size_t N>
std::span<const std::uint8_t, N> first(const Bytes& bytes) {
    return std::span<const std::uint8_t, N>(bytes.data(), N);
}

}  // namespace

TEST(StreetFileHeader, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
    const Bytes bytes = street_header_bytes({.title = "Small Town", .sort_max = 7, .street_max = 9,
                                             .mile_scale = 2.5, .parallel_1 = 37.5, .parallel_2 = 38.25,
                                             .origin_latitude = 37.75, .origin_longitude = -122.5,
                                             .borders = {1, 2, 32000, 4}, .threshold = -3,
                                             .sub_filename = "DOWNTOWN"});
    const StreetFileHeader header = decode_street_file_header(first<HEADER_SIZE>(bytes));
    EXPECT_EQ(header.identification, "STREET FILE1");
    EXPECT_EQ(header.version, "V3.0");
    EXPECT_EQ(header.map_title, "Small Town");
    EXPECT_EQ(header.sort_max, 7);
    EXPECT_EQ(header.street_max, 9);
    EXPECT_EQ(header.mile_scale, 2.5);
    EXPECT_EQ(header.parallel_2, 38.25);
    EXPECT_EQ(header.origin_longitude, -122.5);
    EXPECT_EQ(header.main_map_borders, (std::array<std::int16_t, 4>{1, 2, 32000, 4}));
    EXPECT_EQ(header.threshold, -3);
    EXPECT_EQ(header.sub_filename, "DOWNTOWN");
    EXPECT_EQ(check_street_file_header(header), StreetHeaderCheck::Valid);

    const HeaderBytes written = encode_street_file_header(header);
    EXPECT_EQ(Bytes(written.begin(), written.end()), bytes);
    // A new header already carries its identification and version, while scale, borders and
    // threshold start at zero.
    const HeaderBytes fresh = encode_street_file_header(new_street_file_header());
    EXPECT_EQ(Bytes(fresh.begin(), fresh.end()),
              street_header_bytes({.mile_scale = 0, .borders = {0, 0, 0, 0}, .threshold = 0}));
}

// Both fields are filled to their last byte, 50 from 35 and 30 from 178, with no zero to end them.
// Decoding stops at 49 and 29 characters and does not run on into the next field.
TEST(StreetFileHeader, TakesAtMostTheFieldLessOneFromATextWithoutItsEnd) {
    Bytes bytes = street_header_bytes({});
    for (size_t i = 35; i < 85; ++i) bytes[i] = 'T';
    for (size_t i = 178; i < 208; ++i) bytes[i] = 'S';
    StreetFileHeader header = decode_street_file_header(first<HEADER_SIZE>(bytes));
    EXPECT_EQ(header.map_title, std::string(49, 'T'));
    EXPECT_EQ(header.sub_filename, std::string(29, 'S'));

    header.version = "V3.1";
    EXPECT_EQ(check_street_file_header(header), StreetHeaderCheck::WrongVersion);
    // The version is still wrong at this point, so the result shows that the identification is
    // judged first.
    header.identification = "STREET FILE";
    EXPECT_EQ(check_street_file_header(header), StreetHeaderCheck::WrongIdentification);
}

// The version stands elsewhere than in .KV1, so the two kinds of header need their own decoders.
TEST(CompanionFileHeader, KeepsItsVersionAtFortyAndTheNameCountAtFifty) {
    const Bytes bytes = companion_header_bytes("STREET FILE3", 123456);
    const CompanionFileHeader header = decode_companion_file_header(first<HEADER_SIZE>(bytes));
    EXPECT_EQ(header.identification, "STREET FILE3");
    EXPECT_EQ(header.version, "V3.0");
    EXPECT_EQ(header.name_max, 123456);
    const HeaderBytes fresh = encode_companion_file_header(new_companion_file_header(NAME_FILE_IDENTIFICATION));
    EXPECT_EQ(Bytes(fresh.begin(), fresh.end()), companion_header_bytes("STREET FILE3", 0));
}

TEST(StreetRecords, RoundTripTheirBytes) {
    // The values test the widths: -5 needs a sign, 70000 does not fit in 16 bits, and grade 15 and
    // level 3 fill their bits, so a wrong shift or mask would spill into a neighbour.
    const Bytes street = street_bytes({-5, 32000, 7, 9, 70000, 13, 15, 2, 3, 1, true});
    const StreetRecord record = decode_street_record(first<STREET_RECORD_SIZE>(street));
    EXPECT_EQ(record, (StreetRecord{-5, 32000, 7, 9, 70000, 40701}));  // 13 | 15 << 4 | 2 << 8 | 3 << 10 | 1 << 12 | 0x8000
    EXPECT_EQ(record.street_type(), 13);
    EXPECT_EQ(record.grade(), 15);
    EXPECT_EQ(record.traffic(), 2);
    EXPECT_EQ(record.level_a(), 3);
    EXPECT_EQ(record.level_b(), 1);
    EXPECT_TRUE(record.deleted());
    // The ends have y 32000 and 9, so the smaller one comes from the second end and the span is
    // 32000 - 9 = 31991.
    EXPECT_EQ(record.min_y(), 9);
    EXPECT_EQ(record.y_span(), 31991);
    std::array<std::uint8_t, STREET_RECORD_SIZE> written{};
    encode_street_record(record, written);
    EXPECT_EQ(Bytes(written.begin(), written.end()), street);

    const Bytes address = address_bytes({1, -2, 300000, 4, "N", "SW", "94110", "."});
    const AddressRecord decoded = decode_address_record(first<ADDRESS_RECORD_SIZE>(address));
    EXPECT_EQ(decoded.right_a, 300000);
    // SW and 94110 fill the whole width asked for, so the text must end by that width and not by a
    // zero.
    EXPECT_EQ(address_text(decoded.right_direction, 2), "SW");
    EXPECT_EQ(address_text(decoded.left_zip, 5), "94110");
    std::array<std::uint8_t, ADDRESS_RECORD_SIZE> address_written{};
    encode_address_record(decoded, address_written);
    EXPECT_EQ(Bytes(address_written.begin(), address_written.end()), address);
    EXPECT_EQ(empty_address_record(), decode_address_record(first<ADDRESS_RECORD_SIZE>(address_bytes({}))));
}

TEST(NameRecords, EndAtByteTwentyNineWhateverTheyHold) {
    Bytes bytes(NAME_RECORD_SIZE, 'A');
    EXPECT_EQ(name_record_text(decode_name_record(first<NAME_RECORD_SIZE>(bytes))), std::string(29, 'A'));
    // A name too long is cut to 29 characters when the record is made, the same limit that reading
    // applies.
    EXPECT_EQ(name_record_text(make_name_record(std::string(40, 'B'))), std::string(29, 'B'));
    // The entry is two 32-bit numbers, first and last street; -2 in the first place is the mark
    // NOT_CHAINED, distinct from the -1 of a name without streets.
    const NameIndexEntry entry = decode_name_index_entry(first<NAME_INDEX_ENTRY_SIZE>(concat({[] {
        Bytes b;
        put32(b, -2);
        put32(b, 1999999);
        return b;
    }()})));
    EXPECT_EQ(entry, (NameIndexEntry{NOT_CHAINED, 1999999}));
}

TEST(RecordFile, CountsWholeRecordsOnlyAndRefusesAShortHeader) {
    Bytes bytes = kv1_bytes({{1, 2, 3, 4, 0}, {5, 6, 7, 8, 0}});
    // Two records of 14 bytes after the 300 of the header make 328. With 327 left, 27 bytes follow
    // the header, which is one whole record and a remainder that is not counted.
    bytes.resize(bytes.size() - 1);
    const std::optional<StreetFile> file = StreetFile::from_bytes(bytes);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->record_count(), 1u);
    EXPECT_FALSE(StreetFile::from_bytes(Bytes(299, 0)));
    // The dot in the folder name v1.2 must not be taken for the start of an extension; the last
    // argument asks for capitals.
    EXPECT_EQ(set_file_path("../v1.2/city", SetFile::NameIndex, true), "../v1.2/city.KV4");
}
