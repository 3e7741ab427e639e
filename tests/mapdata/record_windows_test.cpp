// Fetching records through the windows, and the record writers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mapdata/record_windows.h"
#include "store_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Street i has coordinates 10 + i, 20 + i, 30 + i and 40 + i and uses name i % 3, so a record
// fetched from the wrong place shows in its values. Street 199 is 209, 219, 229, 239 with name 1.
SetFiles numbered_streets(int count) {
    SetFiles set;
    for (int i = 0; i < count; ++i) set.streets.push_back({10 + i, 20 + i, 30 + i, 40 + i, i % 3});
    set.names = {"ASH ST", "BIRCH RD", "CEDAR AVE"};
    return set;
}

// Puts the number together from its lowest byte up, whatever the byte order of the machine. Each
// byte is widened to unsigned before the shift, so that a top byte of 0x80 or more does not shift
// into a sign bit. The caller must leave 4 bytes from offset on.
std::int32_t read_int32(const Bytes& bytes, size_t offset) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

TEST(RecordWindows, StreetsAreFetchedByGlobalNumberFromTheirOwnAreasFiles) {
    StoreMachine store;
    store.write_set("a", numbered_streets(250));
    SetFiles b = numbered_streets(3);
    // Values that occur nowhere in area A's set, so a fetch from the wrong area's file cannot pass
    // by chance.
    b.streets[1] = {7000, 7001, 7002, 7003, 2};
    store.write_set("b", b);
    ASSERT_TRUE(store.open(AreaNumber::A, "a"));
    // Area B stays closed on purpose; number 1000000 below needs an area without files.
    ASSERT_TRUE(store.open(AreaNumber::C, "b"));

    ASSERT_TRUE(fetch_street(StreetNumber{199}));  // the last record of the second window
    EXPECT_EQ(*current_street, (StreetRecord{209, 219, 229, 239, 1, 0x0303}));
    // Going back from the second window to the first must load it again rather than read the
    // record at the same position of the window in memory.
    ASSERT_TRUE(fetch_street(StreetNumber{1}));
    EXPECT_EQ(current_street->xa, 11);
    // 2000001 is index 1 of area C, the record replaced above; its name 2 is looked up in area C
    // as well.
    ASSERT_TRUE(fetch_street(StreetNumber{2000001}));
    EXPECT_EQ(current_street->xa, 7000);
    ASSERT_TRUE(fetch_street_name(StreetNumber{2000001}));
    EXPECT_EQ(current_name, "CEDAR AVE");
    ASSERT_TRUE(fetch_street_in_area(1, AreaNumber::A));
    EXPECT_EQ(current_street->xa, 11);
    ASSERT_TRUE(fetch_name(0, AreaNumber::A));
    EXPECT_EQ(current_name, "ASH ST");

    // In turn: one past area A's last street 249, a negative number, one past area C's last index
    // 2, and the first street of the closed area B.
    for (const std::int32_t missing : {250, -1, 2000003, 1000000}) {
        EXPECT_FALSE(fetch_street(StreetNumber{missing})) << missing;
        // For a negative number only the refusal is checked; for the others the current street
        // must be emptied too, so that no caller goes on with the previous record.
        if (missing >= 0) {
            EXPECT_FALSE(current_street.has_value()) << missing;
        }
    }
    // The names are 0 to 2. A failed fetch empties the current name instead of leaving ASH ST
    // there.
    EXPECT_FALSE(fetch_name(3, AreaNumber::A));
    EXPECT_EQ(current_name, "");
}

// An area spans a million numbers: 2000123 is index 123 of area C. The cases lie on both sides of
// each border, and every number must be rebuilt from its two parts.
TEST(RecordWindows, StreetNumbersSplitIntoAreaAndIndex) {
    const std::pair<std::int32_t, StreetLocation> cases[] = {
        {0, {0, AreaNumber::A}},       {999999, {999999, AreaNumber::A}}, {1000000, {0, AreaNumber::B}},
        {1999999, {999999, AreaNumber::B}}, {2000000, {0, AreaNumber::C}}, {2000123, {123, AreaNumber::C}}};
    for (const auto& [number, location] : cases) {
        const StreetLocation split = split_street_number(StreetNumber{number});
        EXPECT_EQ(split.index, location.index) << number;
        EXPECT_EQ(area_index(split.area), area_index(location.area)) << number;
        EXPECT_EQ(street_number(location.area, location.index), StreetNumber{number});
    }
    // The area decides, not the distance: two numbers 999999 apart share one, two neighbours
    // across the border do not.
    EXPECT_TRUE(same_street_area(StreetNumber{1000000}, StreetNumber{1999999}));
    EXPECT_FALSE(same_street_area(StreetNumber{999999}, StreetNumber{1000000}));
}

TEST(RecordWindows, AddressTextsAreCleaned) {
    StoreMachine store;
    SetFiles set = numbered_streets(3);
    // Covers the cases of cleaning: an empty text and one of blanks alone become a single dot, and
    // blanks before or between the characters are taken out.
    set.addresses = {{.left_a = 100, .left_b = 198, .right_a = 101, .right_b = 199, .left_direction = "",
                      .right_direction = " N", .left_zip = "1 2 3", .right_zip = "\t"}};
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    ASSERT_TRUE(fetch_address(StreetNumber{0}));
    EXPECT_EQ(current_address.left_a, 100);
    EXPECT_EQ(current_address.right_b, 199);
    EXPECT_EQ(address_text(current_address.left_direction, 3), ".");
    EXPECT_EQ(address_text(current_address.right_direction, 3), "N");
    EXPECT_EQ(address_text(current_address.left_zip, 6), "123");
    EXPECT_EQ(address_text(current_address.right_zip, 6), ".");
    // Only street 0 has an address record. For a street beyond the end of the address file the
    // fetch fails and leaves the empty record, not the previous address.
    EXPECT_FALSE(fetch_address(StreetNumber{1}));
    EXPECT_EQ(current_address, empty_address_record());
}

// The record written is the one given, whatever the edit fetched meanwhile; the fetched one stays current.
TEST(RecordWindows, AWrittenStreetIsReadBackFromTheFile) {
    StoreMachine store;
    store.write_set("town", numbered_streets(5));
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    ASSERT_TRUE(fetch_street(StreetNumber{3}));
    // A copy is needed, because the next fetch replaces current_street.
    StreetRecord deleted = *current_street;
    deleted.flags |= 0x8000;
    ASSERT_TRUE(fetch_street(StreetNumber{4}));
    ASSERT_TRUE(write_street(StreetNumber{3}, deleted));
    EXPECT_EQ(current_street->xa, 14);
    ASSERT_TRUE(fetch_street(StreetNumber{3}));
    EXPECT_TRUE(current_street->deleted());
    // Comparing the whole file shows that only record 3 changed and that its neighbours and the
    // header were left alone.
    EXPECT_EQ(store.folder().read("town.kv1"),
              kv1_bytes({{10, 20, 30, 40, 0}, {11, 21, 31, 41, 1}, {12, 22, 32, 42, 2},
                         {.xa = 13, .ya = 23, .xb = 33, .yb = 43, .name = 0, .deleted = true}, {14, 24, 34, 44, 1}}));
}

TEST(RecordWindows, AnAddressBeyondTheEndFillsTheGapWithEmptyRecords) {
    StoreMachine store;
    SetFiles set = numbered_streets(501);
    // 501 streets but only 10 addresses: writing address 500 has to create records 10 to 499
    // first, 490 of them.
    set.addresses.resize(10);
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    AddressRecord address = empty_address_record();
    address.left_a = 7;
    set_address_text(address.left_zip, " 9 9");
    bool written = false;
    (void)store.notices_of([&] { written = write_address(StreetNumber{500}, address); });
    ASSERT_TRUE(written);
    const Bytes kv2 = store.folder().read("town.kv2");
    // A header of 300 bytes, then records of 34: four numbers of 4 bytes and texts of 3, 3, 6 and
    // 6.
    ASSERT_EQ(kv2.size(), 300 + 501 * 34u);
    // The filled records are all zero bytes, unlike the empty record written on purpose, whose
    // texts are dots.
    EXPECT_EQ(Bytes(kv2.begin() + 300 + 10 * 34, kv2.begin() + 300 + 500 * 34), Bytes(490 * 34, 0));
    Bytes record;
    put32(record, 7);
    put32(record, 0), put32(record, 0), put32(record, 0);
    // The file gets the zip as it was given, blanks included; only the record in memory is
    // cleaned.
    put_text(record, ".", 3), put_text(record, ".", 3), put_text(record, " 9 9", 6), put_text(record, ".", 6);
    EXPECT_EQ(Bytes(kv2.begin() + 300 + 500 * 34, kv2.end()), record);
    // The write itself makes the cleaned address current, before anything is fetched; the fetch
    // below must give the same.
    EXPECT_EQ(address_text(current_address.left_zip, 6), "99");
    ASSERT_TRUE(fetch_address(StreetNumber{500}));
    EXPECT_EQ(address_text(current_address.left_zip, 6), "99");
    // The dialogue line has to be empty again when the filling is over; the next test asks the
    // same after Escape.
    EXPECT_EQ(store.dialogue.line, "");
}

TEST(RecordWindows, EscapeStopsFillingTheGapAndKeepsWhatWasAppended) {
    StoreMachine store;
    SetFiles set = numbered_streets(501);
    set.addresses.resize(10);
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    // Escape comes only at a later ask, so that part of the gap is already in the file by then.
    store.dialogue.press_escape_at_ask(40);
    bool written = true;
    (void)store.notices_of([&] { written = write_address(StreetNumber{500}, empty_address_record()); });
    EXPECT_FALSE(written);
    // The file must have grown beyond its 10 records (640 bytes) without reaching record 500 at
    // byte 17300, and must end on a whole record, or later offsets would be wrong.
    const size_t size = store.folder().read("town.kv2").size();
    EXPECT_GT(size, 300 + 10 * 34u);
    EXPECT_LT(size, 300 + 500 * 34u);
    EXPECT_EQ((size - 300) % 34, 0u);
    EXPECT_EQ(store.dialogue.line, "");
}

TEST(RecordWindows, AnAppendedNameIsCountedAndMarkedAsNotChained) {
    StoreMachine store;
    SetFiles set = numbered_streets(2);
    set.names = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    // The index file has entries for only three of the ten names, so an appended name 10 finds a
    // gap before its own entry.
    set.kv4 = concat({companion_header_bytes("STREET FILE4"), Bytes(3 * 8, 0)});
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    std::int32_t number = -1;
    EXPECT_THAT(store.notices_of([&] { number = append_name("OAK LANE", AreaNumber::A); }), IsEmpty());
    // The new name's number is the old total, since names count from 0; the total then goes up
    // both in memory and in the file's header.
    EXPECT_EQ(number, 10);
    EXPECT_EQ(area_descriptor(AreaNumber::A).name_total, 11);
    const Bytes kv3 = store.folder().read("town.kv3");
    EXPECT_EQ(read_int32(kv3, 50), 11);
    EXPECT_EQ(Bytes(kv3.end() - 30, kv3.end()), name_bytes("OAK LANE"));
    ASSERT_TRUE(fetch_name(10, AreaNumber::A));
    EXPECT_EQ(current_name, "OAK LANE");

    // Entries 3 to 9 did not exist: they are filled as names found by scanning.
    const Bytes kv4 = store.folder().read("town.kv4");
    ASSERT_EQ(kv4.size(), 300 + 11 * 8u);
    // An entry is two 4-byte numbers. The three old ones keep their zeros, and the filled ones and
    // the new name's own hold -2 and -1.
    for (size_t entry = 0; entry < 11; ++entry) {
        EXPECT_EQ(read_int32(kv4, 300 + 8 * entry), entry < 3 ? 0 : -2) << entry;
        EXPECT_EQ(read_int32(kv4, 304 + 8 * entry), entry < 3 ? 0 : -1) << entry;
    }
    read_name_index(10, AreaNumber::A);
    EXPECT_EQ(current_name_index, (NameIndexEntry{-2, -1}));
}

TEST(RecordWindows, AChainLinkBeyondTheEndFillsTheGapWithEndsOfChain) {
    StoreMachine store;
    store.write_set("town", numbered_streets(6));
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    // Links 0 and 1 do not exist yet. They become -1, the end of a chain; zeros would read as
    // links to record 0.
    ASSERT_TRUE(write_chain_link(2, AreaNumber::A, 5));
    read_chain_link(2, AreaNumber::A);
    EXPECT_EQ(current_chain_link, 5);
    // Reading beyond the end gives -1 as well, so a missing link and an end of chain look the same
    // to the reader.
    read_chain_link(3, AreaNumber::A);
    EXPECT_EQ(current_chain_link, -1);
    Bytes expected = companion_header_bytes("STREET FILE5");
    put32(expected, -1), put32(expected, -1), put32(expected, 5);
    EXPECT_EQ(store.folder().read("town.kv5"), expected);
}

// A write that the disk refuses is reported, and the name's append leaves header and file as they were.
TEST(RecordWindows, FailedWritesAreReportedAndAFailedAppendChangesNothing) {
    StoreMachine store;
    store.write_set("town", numbered_streets(3));
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    // A copy of the whole folder, so that a change to any file, or a new one, is noticed.
    const auto before = store.folder().contents();
    // Each result starts with the opposite of what is expected, so a call that never ran would
    // fail the checks.
    std::int32_t number = 0;
    bool street_written = true;
    bool address_written = true;
    std::vector<std::string> notices;
    {
        const FileSizeLimit limit(320);  // below the end of every file but .kv2's
        notices = store.notices_of([&] {
            // The assertion below can only be used because this lambda returns nothing; when it
            // fails it leaves the lambda, not the test.
            number = append_name("ELM ST", AreaNumber::A);
            ASSERT_TRUE(fetch_street(StreetNumber{0}));
            // Index 3 is one past the last street, so this write would lengthen the file, which
            // the limit refuses.
            street_written = write_street(StreetNumber{3}, *current_street);
            // Address 0 would run from byte 300 to 334, across the limit of 320. The comparison
            // with the earlier contents below also rules out that a part of the record stays
            // behind.
            address_written = write_address(StreetNumber{0}, empty_address_record());
        });
    }
    EXPECT_THAT(notices, ElementsAre(notice("Problem writing file to disk."), notice("Problem writing file to disk."),
                                     notice("Problem writing file to disk.")));
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(street_written);
    EXPECT_FALSE(address_written);
    EXPECT_EQ(store.folder().contents(), before);
    EXPECT_EQ(area_descriptor(AreaNumber::A).name_total, 3);
}

}  // namespace
