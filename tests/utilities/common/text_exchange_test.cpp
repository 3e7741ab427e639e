/*
 * Checks the text form of street files in both directions: lines written from records, and records
 * read back from lines. Binary records come from the fixture bytes of set_bytes and go through the
 * decoders, and records that were read are encoded again, so expectations are stated as file
 * bytes. Reading goes through a TextLineReader, whose line number also shows where a header was
 * refused. Most tests run a table of cases and print the failing one.
 */
#include "utilities/common/text_exchange.h"

#include <gtest/gtest.h>

#include "support/set_bytes.h"

namespace {

// As bytes, a whole record is compared in one EXPECT_EQ, and a difference in any encoded field
// shows.
Bytes encoded(const StreetRecord& street) {
    Bytes bytes(STREET_RECORD_SIZE);
    encode_street_record(street, std::span<std::uint8_t, STREET_RECORD_SIZE>(bytes.data(), STREET_RECORD_SIZE));
    return bytes;
}

Bytes encoded(const AddressRecord& address) {
    Bytes bytes(ADDRESS_RECORD_SIZE);
    encode_address_record(address, std::span<std::uint8_t, ADDRESS_RECORD_SIZE>(bytes.data(), ADDRESS_RECORD_SIZE));
    return bytes;
}

// The span has a fixed extent and does not check the vector, so street_bytes must yield
// STREET_RECORD_SIZE bytes; fewer would be read past their end.
StreetRecord street_from(const StreetBytes& street) {
    const Bytes bytes = street_bytes(street);
    return decode_street_record(std::span<const std::uint8_t, STREET_RECORD_SIZE>(bytes.data(), STREET_RECORD_SIZE));
}

AddressRecord address_from(const AddressBytes& address) {
    const Bytes bytes = address_bytes(address);
    return decode_address_record(
        std::span<const std::uint8_t, ADDRESS_RECORD_SIZE>(bytes.data(), ADDRESS_RECORD_SIZE));
}

// Copies all the bytes given, so they must not be more than a NameRecord holds; name_bytes gives
// 30.
NameRecord name_from(const Bytes& bytes) {
    NameRecord record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

}  // namespace

TEST(StreetTextLine, IsWrittenWithTabsBetweenItsGroups) {
    struct Case {
        const char* name;
        StreetBytes street;
        AddressBytes address;
        std::string line;
    };
    // In the third case the cut comes before the blanks go: "N W" is cut to two characters and
    // leaves "N", and " 12345" is cut to five and leaves "1234". Blanks inside go too, so "9 8 7"
    // becomes "987". The other order would give "NW" and "12345".
    const std::vector<Case> cases = {
        {"the first street of the real city", {14814, 15747, 14824, 15741, 0},
         {1801, 1875, 1800, 1874, ".", ".", "94129", "94129"},
         "14814 15747 14824 15741\t0\t3 0 3 0 0\t1801 1875 1800 1874 . . 94129 94129\n"},
        {"every flag field, the deleted bit never written",
         {-5, 32000, 1, 2, 70000, 15, 9, 2, 1, 3, true}, {-1, -2, 3, 4, "N", "SW", "1", "."},
         "-5 32000 1 2\t70000\t15 9 2 1 3\t-1 -2 3 4 N SW 1 .\n"},
        {"fields cut before their blanks are removed; empty texts are full stops",
         {1, 1, 2, 2, 3, 0, 0, 0}, {0, 0, 0, 0, "N W", "", " 12345", "9 8 7"},
         "1 1 2 2\t3\t0 0 0 0 0\t0 0 0 0 N . 1234 987\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        append_street_text_line(text, street_from(c.street), address_from(c.address));
        EXPECT_EQ(text, c.line) << c.name;
    }
    std::string text;
    // The street's unset fields take the defaults of StreetBytes, which is where "3 0 3 0 0" comes
    // from; the empty address gives zeros and full stops.
    append_street_text_line(text, street_from({7, 8, 9, 10, 1}), empty_address_record());
    EXPECT_EQ(text, "7 8 9 10\t1\t3 0 3 0 0\t0 0 0 0 . . . .\n");
}

TEST(StreetTextHeader, TrimsTheTextsAndWritesNumbersAsFormatted) {
    StreetFileHeader header = new_street_file_header();
    // The control character at the end is trimmed like a blank, while the accented byte above 0x7F
    // must stay, also where char is signed.
    header.map_title = " \t San Jos\xE9, California \x01";
    header.mile_scale = 2.0;
    header.parallel_1 = 37.68;
    header.parallel_2 = -0.5;
    // Numbers have six decimals, so 1e-7 is written as 0.000000.
    header.origin_latitude = 1e-7;
    header.origin_longitude = -122.43;
    header.main_map_borders = {13259, 13692, 18800, 18479};
    header.threshold = -1;
    header.sub_filename = "  ";
    // The counts of the second line are those passed beside the header.
    EXPECT_EQ(street_text_header(header, {4, 40000}),
              "San Jos\xE9, California\n"
              "4 40000 2.000000\n"
              "37.680000 -0.500000 0.000000 -122.430000\n"
              "13259 13692 18800 18479\n"
              "-1\n"
              ".\n");
    // An empty title must still fill its line, or the lines after it would move up; the full stop
    // stands for it.
    header.map_title.clear();
    header.sub_filename = "DOWNTOWN";
    EXPECT_EQ(street_text_header(header, {0, 0}).substr(0, 2), ".\n");
    EXPECT_TRUE(street_text_header(header, {0, 0}).ends_with("\nDOWNTOWN\n"));
}

TEST(NameTextLine, IsTheNumberAndTheTrimmedName) {
    struct Case {
        std::int32_t number;
        Bytes record;
        std::string line;
    };
    // A tab before the name and a 0x7F behind it are trimmed, and a name of blanks becomes a full
    // stop. The record of 30 letters has no closing zero, and 29 of them are written, since the
    // last byte is kept for the end.
    const std::vector<Case> cases = {
        {0, name_bytes("ELM ROAD "), "0 ELM ROAD\n"},
        {7, name_bytes("   "), "7 .\n"},
        {12, name_bytes("\tRUE DE L'\xC9GLISE\x7F"), "12 RUE DE L'\xC9GLISE\n"},
        {3, Bytes(30, 'A'), "3 " + std::string(29, 'A') + "\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        append_name_text_line(text, c.number, name_from(c.record));
        EXPECT_EQ(text, c.line);
    }
    EXPECT_EQ(name_count_text_line(2454), "2454\n");
}

TEST(TextLineReader, NumbersLinesAndShowsThemAsTheBufferHoldsThem) {
    // The length is given because the text holds a NUL, where the constructor would otherwise
    // stop. 28 also counts the literal's own closing NUL, so the last line is "last" and a NUL,
    // and line_as_read ends before it.
    const std::string text("first\nsec\rond\n\nfou\0rth\nlast", 28);
    TextLineReader lines(text);
    ASSERT_TRUE(lines.next_line());
    EXPECT_EQ(lines.line(), "first");
    EXPECT_EQ(lines.line_as_read(), "first ");
    ASSERT_TRUE(lines.next_line());
    // The carriage return inside the line and the line end behind it each show as a space.
    EXPECT_EQ(lines.line_as_read(), "sec ond ");
    ASSERT_TRUE(lines.next_line());
    EXPECT_EQ(lines.line_as_read(), " ");
    ASSERT_TRUE(lines.next_line());
    EXPECT_EQ(lines.line_as_read(), "fou") << "a C string ends at its NUL";
    ASSERT_TRUE(lines.next_line());
    EXPECT_EQ(lines.line_as_read(), "last") << "the last line has no line end";
    EXPECT_EQ(lines.line_number(), 5);
    EXPECT_FALSE(lines.next_line());
    // A failed next_line still counts, so the number names the line that was missing.
    EXPECT_EQ(lines.line_number(), 6);
    EXPECT_EQ(lines.line_as_read(), "");
}

TEST(StreetTextLine, IsReadIntoRecordsWithItsFieldsMaskedAndCut) {
    struct Case {
        const char* line;
        StreetBytes street;
        AddressBytes address;
    };
    // Flag items keep their low bits: in the second case 17 and 16 become 1 and 0 with four bits,
    // and 5, 6 and 7 become 1, 2 and 3 with two. In the third, -1 gives the highest value of its
    // field. Directions are cut to two characters and zips to five, "941101234" to "94110". Any
    // run of blanks separates items, and words after the eighteenth are ignored.
    const std::vector<Case> cases = {
        {"14814 15747 14824 15741\t0\t3 0 3 0 0\t1801 1875 1800 1874 . . 94129 94129", {14814, 15747, 14824, 15741, 0},
         {1801, 1875, 1800, 1874, ".", ".", "94129", "94129"}},
        {"1 2 3 4 5 17 16 5 6 7 -1 -2 -3 -4 NORTH W 941101234 9", {1, 2, 3, 4, 5, 1, 0, 1, 2, 3},
         {-1, -2, -3, -4, "NO", "W", "94110", "9"}},
        {"  -32768\t32767  0 +0\t\t2147483647 -1 -1 -1 -1 -1 -2147483648 0 0 0 a b c d and more",
         {-32768, 32767, 0, 0, 2147483647, 15, 15, 3, 3, 3}, {-2147483648, 0, 0, 0, "a", "b", "c", "d"}},
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 \xC9 . 9\xE9 .\r", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, "\xC9", ".", "9\xE9", "."}},
    };
    for (const Case& c : cases) {
        TextLineReader lines(c.line);
        StreetRecord street;
        AddressRecord address;
        ASSERT_TRUE(read_street_text_line(lines, street, address)) << c.line;
        // Comparing with the fixture's bytes also checks that the bytes behind a short text are
        // zero.
        EXPECT_EQ(encoded(street), street_bytes(c.street)) << c.line;
        EXPECT_EQ(encoded(address), address_bytes(c.address)) << c.line;
    }
}

TEST(StreetTextLine, IsRefusedWithoutAllItemsWithinTheirFields) {
    // Ranges are checked before masking, so 99999 is refused although its low bits would fit. In
    // "13.5" the number ends at 13, and ".5" then fails as the next item. The NUL is added as a
    // char because a literal holding it would end there.
    const std::vector<std::string> refused = {
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 N S 94110",      // 17 items
        "",                                                // none
        "32768 2 3 4 5 6 7 8 9 10 11 12 13 14 N S 1 2",    // x beyond int16
        "1 2 3 4 2147483648 6 7 8 9 10 11 12 13 14 N S 1 2",
        "1 2 3 4 5 99999 7 8 9 10 11 12 13 14 N S 1 2",    // a flag item is read as an int16
        "1 2 3 4 5 6 7 8 9 10 11 12 -2147483649 14 N S 1 2",
        "1 2 3 4 5 6 7 8 9 10 11 12 13.5 14 N S 1 2",      // a number ends where its digits end
        "1 2 3 4 5 6 7 8 9 10 11 12 13 x N S 1 2",
        std::string("1 2 3 4 5 6 7 8 9 10 11 12 13 14 N S 1") + '\0' + " 2",  // the text ends at its NUL
    };
    for (const std::string& line : refused) {
        TextLineReader lines(line);
        StreetRecord street;
        AddressRecord address;
        EXPECT_FALSE(read_street_text_line(lines, street, address)) << line;
    }
    TextLineReader ended("");
    StreetRecord street;
    AddressRecord address;
    EXPECT_FALSE(read_street_text_line(ended, street, address));
}

TEST(StreetTextHeader, IsReadWithTheWholeFirstLineAsTitle) {
    // The title is the whole line without its outer blanks, but the last line gives its first
    // word, "DOWNTOWN". Words behind the needed numbers are ignored, and a number may have an
    // exponent.
    const std::string text =
        "  San Francisco, California (Census 2005)\r\n"
        "3 45163 2.000000 and more\n"
        "37.680000 37.88 3.778e1 -122.43\n"
        "13259 13692 18800 18479\n"
        "2000\n"
        "  DOWNTOWN  two\n";
    TextLineReader lines(text);
    StreetFileHeader header = new_street_file_header();
    ASSERT_TRUE(read_street_text_header(lines, header));
    EXPECT_EQ(header.map_title, "San Francisco, California (Census 2005)");
    EXPECT_EQ(header.sort_max, 3);
    EXPECT_EQ(header.street_max, 45163);
    EXPECT_EQ(header.mile_scale, 2.0);
    // The comparison is exact: the reader must reach the same double as the literal.
    EXPECT_EQ(header.parallel_1, 37.68);
    EXPECT_EQ(header.parallel_2, 37.88);
    EXPECT_EQ(header.origin_latitude, 37.78);
    EXPECT_EQ(header.origin_longitude, -122.43);
    EXPECT_EQ(header.main_map_borders, (std::array<std::int16_t, 4>{13259, 13692, 18800, 18479}));
    EXPECT_EQ(header.threshold, 2000);
    EXPECT_EQ(header.sub_filename, "DOWNTOWN");
    // Reading stops on the header's last line, so the same reader can go on with what follows.
    EXPECT_EQ(lines.line_number(), STREET_TEXT_HEADER_LINES);

    // The header still holds the values just read, so the empty texts show that a full stop
    // overwrites them.
    TextLineReader dots(".\n0 0 5\n0 0 0 0\n0 0 0 0\n0\n.\n");
    ASSERT_TRUE(read_street_text_header(dots, header));
    EXPECT_EQ(header.map_title, "");
    EXPECT_EQ(header.sub_filename, "");
}

TEST(StreetTextHeader, IsRefusedAtTheLineThatDoesNotHoldItsItems) {
    // A valid header, one entry a line; each case replaces one line, so a refusal can be traced to
    // that line.
    const std::string good[] = {"TOWN", "1 2 5.0", "0 0 0 0", "1 2 3 4", "2000", "."};
    struct Case {
        long line;
        std::string text;
    };
    // The fields of 50 and 30 bytes need room for a closing zero, so 50 and 30 characters are one
    // too many. A sort_max of 3 above a street_max of 2 is refused, as are negative counts and a
    // count above 1000000. "inf" and "nan" are refused although common number parsers accept them.
    const std::vector<Case> cases = {
        {1, " \t\x01"},
        {1, std::string(50, 'T')},
        {2, "1 2"},
        {2, "-1 2 5.0"},
        {2, "1 -2 5.0"},
        {2, "3 2 5.0"},
        {2, "0 1000001 5.0"},
        {2, "0 2147483648 5.0"},
        {2, "0 2 inf"},
        {3, "0 0 0"},
        {3, "0 0 0 nan"},
        {4, "1 2 3 32768"},
        {4, "1 2 3"},
        {5, "-32769"},
        {5, "x"},
        {6, " "},
        {6, std::string(30, 'S')},
    };
    for (const Case& c : cases) {
        std::string text;
        for (long line = 1; line <= 6; ++line) text += (line == c.line ? c.text : good[line - 1]) + "\n";
        TextLineReader lines(text);
        StreetFileHeader header = new_street_file_header();
        EXPECT_FALSE(read_street_text_header(lines, header)) << c.text;
        // The reader must stop at the bad line, not before it or after it.
        EXPECT_EQ(lines.line_number(), c.line) << c.text;
    }
    // The largest values that pass: 49 and 29 characters and 1000000 streets. The last line has no
    // line end.
    const std::string at_the_limits =
        std::string(49, 'T') + "\n0 1000000 5\n0 0 0 0\n0 0 0 0\n0\n" + std::string(29, 'S');  // outlives its reader
    TextLineReader limits(at_the_limits);
    StreetFileHeader header = new_street_file_header();
    EXPECT_TRUE(read_street_text_header(limits, header));

    TextLineReader short_text("TOWN\n1 2 5.0\n0 0 0 0\n");
    EXPECT_FALSE(read_street_text_header(short_text, header));
    // Three lines are there; the failed attempt at the next one raises the number to 4.
    EXPECT_EQ(short_text.line_number(), 4) << "the first missing line";
}

TEST(NameTextLine, IsReadFromItsSecondWordToItsLineEnd) {
    struct Case {
        std::string text;
        Bytes record;
    };
    // The first word is skipped whatever it is, as "x" shows, and a full stop is kept as a name. A
    // line end is stored as a space, so "ELM ROAD" has one behind it with a line end and none
    // without. Blanks inside the name stay, and 40 letters are cut to 29 and a zero.
    const std::vector<Case> cases = {
        {"7 ELM ROAD\n", name_bytes("ELM ROAD ")},
        {"0 \t   ELM  ROAD\t\r\n", name_bytes("ELM  ROAD\t  ")},
        {"0 ELM ROAD", name_bytes("ELM ROAD")},
        {"x .\n", name_bytes(". ")},
        {"3 \xC5\xC4\xD6\n", name_bytes("\xC5\xC4\xD6 ")},
        {"1 " + std::string(40, 'N') + "\n", name_bytes(std::string(29, 'N'))},
    };
    for (const Case& c : cases) {
        TextLineReader lines(c.text);
        NameRecord record{};
        ASSERT_TRUE(read_name_text_line(lines, record)) << c.text;
        EXPECT_EQ(Bytes(record.begin(), record.end()), c.record) << c.text;
    }
    // There must be a visible character behind the first word; control characters and 0x7F do not
    // count as one.
    for (const std::string refused : {"7 \n", "ELM\n", "", "\n", "7 \x01\x7F\n"}) {
        TextLineReader lines(refused);
        NameRecord record{};
        EXPECT_FALSE(read_name_text_line(lines, record)) << refused;
    }
}

TEST(NameTextLine, LeavesTheBytesBehindAShorterNameAsTheRecordHeldThem) {
    TextLineReader lines("0 WASHINGTON ST\n1 ELM\n");
    NameRecord record{};
    ASSERT_TRUE(read_name_text_line(lines, record));
    // The same record is passed again on purpose: the second read must not clear it.
    ASSERT_TRUE(read_name_text_line(lines, record));
    // "ELM " covers the first four bytes and a zero replaces the "I" at index 4, so "NGTON ST "
    // remains behind it.
    Bytes expected = name_bytes("WASHINGTON ST ");
    const std::string elm = "ELM ";
    std::copy(elm.begin(), elm.end(), expected.begin());
    expected[4] = 0;
    EXPECT_EQ(Bytes(record.begin(), record.end()), expected);
}

TEST(NameCountLine, IsOneNumberThatIsNotNegative) {
    // Blanks before the number and words behind it are accepted; 2147483648 is one more than an
    // int32 holds. A refusal is an empty optional, which differs from a count of 0.
    for (const auto& [text, count] : std::vector<std::pair<std::string, std::optional<std::int32_t>>>{
             {"2454\r\n", 2454}, {"  0 names", 0}, {"-1", std::nullopt}, {"", std::nullopt},
             {"2147483648", std::nullopt}, {"x", std::nullopt}}) {
        TextLineReader lines(text);
        EXPECT_EQ(read_name_count_line(lines), count) << text;
    }
}
