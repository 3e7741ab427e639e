// Street insertion: the points drawn with the keys, the records appended after the last street under a new
// name, chained in point order, with the name index and the header's count, all read back against bytes
// written by hand; a protected set, ESC and a stop at the set's street limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editing_fixture.h"
#include "editing/street_insertion.h"
#include "mapdata/areas.h"

using ::testing::HasSubstr;

namespace {

const BiosKeyWord CTRL_S = *bios_key_for_ctrl_letter('s');
const BiosKeyWord F1 = bios_key_for_function_key(1);
// The cursor step of F5 in a view 5000 wide: trunc(5000 x 0.02) + 1.
const BiosKeyWord F5 = bios_key_for_function_key(5);
constexpr int STEP = 101;

const std::vector<StreetBytes> OLD_STREETS = {{6000, 6000, 7000, 6000, 0}, {7000, 6000, 7000, 7000, 1}};
const std::vector<std::string> OLD_NAMES = {"MAIN ST", "OAK ST"};

SearchSet chained_town() {
    return {.streets = OLD_STREETS, .names = OLD_NAMES, .index = NameIndex::given, .chain_ends = {{0, 0}, {1, 1}},
            .links = {-1, -1}};
}

Bytes name_index_bytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    Bytes kv4 = companion_header_bytes("STREET FILE4", static_cast<std::int32_t>(OLD_NAMES.size()));
    for (const auto& [first, last] : entries) put32(kv4, first), put32(kv4, last);
    return kv4;
}

Bytes chain_bytes(const std::vector<std::int32_t>& links) {
    Bytes kv5 = companion_header_bytes("STREET FILE5");
    for (const std::int32_t link : links) put32(kv5, link);
    return kv5;
}

// Insert into the town: the name, type 7, the starting point at the cursor (7500, 6500), then the step of F5.
class StreetInsertion : public ::testing::Test {
protected:
    void start(const std::string& name = "NEW ST") {
        editing.run(insert_street);
        ASSERT_THAT(editing.message_line(), HasSubstr("Enter the new street name: "));
        editing.enter(name);
        ASSERT_THAT(editing.screen(), HasSubstr(" --- Street Type Select ---"));
        editing.press('7');
        ASSERT_THAT(editing.message_line(), HasSubstr("Select a starting point:"));
        editing.press(F1).press(F5);
        ASSERT_EQ(editing.message_line(),
                  "Insert: INS  DEL  ^Save  View  Zoom  Street  Place  Move  Id  Join  F1-Help  ESC");
    }
    EditingMachine editing;
};

TEST_F(StreetInsertion, FourPointsGiveThreeChainedRecordsUnderTheNewNameCountedInTheHeader) {
    editing.open(AreaNumber::A, "town", chained_town());
    start();
    editing.press(BIOS_KEY_RIGHT).press(BIOS_KEY_INS);
    editing.press(BIOS_KEY_DOWN).press(BIOS_KEY_INS).press(BIOS_KEY_INS);  // the same point once only
    editing.press(BIOS_KEY_RIGHT).press('0');                             // the keypad's Ins
    editing.press(BIOS_KEY_DOWN).press(BIOS_KEY_INS).press(BIOS_KEY_DEL);  // taken back again
    editing.press(CTRL_S);
    ASSERT_TRUE(editing.ended());

    const int x = 7500, y = 6500;
    std::vector<StreetBytes> streets = OLD_STREETS;
    for (const StreetBytes& added : std::vector<StreetBytes>{{x, y, x + STEP, y, 2},
                                                              {x + STEP, y, x + STEP, y + STEP, 2},
                                                              {x + STEP, y + STEP, x + 2 * STEP, y + STEP, 2}}) {
        StreetBytes record = added;
        record.type = 7;  // two way, grade 0 and level 0 whatever the type
        streets.push_back(record);
    }
    StreetHeaderBytes header;
    header.sort_max = 2;
    EXPECT_EQ(editing.folder().read("town.kv1"), kv1_bytes(streets, header));
    EXPECT_EQ(editing.folder().read("town.kv3"), kv3_bytes({"MAIN ST", "OAK ST", "NEW ST"}));
    EXPECT_EQ(editing.folder().read("town.kv4"), name_index_bytes({{0, 0}, {1, 1}, {2, 4}}));
    EXPECT_EQ(editing.folder().read("town.kv5"), chain_bytes({-1, -1, 3, 4, -1}));
    EXPECT_EQ(editing.folder().read("town.kv2"), kv2_bytes(std::vector<AddressBytes>(2)));
    EXPECT_EQ(area_descriptor(AreaNumber::A).header.street_max, 5);
}

// The starting point can be taken back too; with no point left DEL does nothing, and the next INS begins anew.
TEST_F(StreetInsertion, DelWithNoPointLeftDoesNothing) {
    editing.open(AreaNumber::A, "town", chained_town());
    start();
    editing.press(BIOS_KEY_DEL).press(BIOS_KEY_DEL).press(BIOS_KEY_BACKSPACE);
    editing.press(CTRL_S);
    EXPECT_THAT(editing.message_line(), HasSubstr(NOTHING_TO_SAVE));
    editing.press('x');
    editing.press(BIOS_KEY_INS).press(BIOS_KEY_RIGHT).press(BIOS_KEY_INS).press(CTRL_S);
    ASSERT_TRUE(editing.ended());
    std::vector<StreetBytes> streets = OLD_STREETS;
    streets.push_back({7500, 6500, 7500 + STEP, 6500, 2, 7});
    StreetHeaderBytes header;
    header.sort_max = 2;
    EXPECT_EQ(editing.folder().read("town.kv1"), kv1_bytes(streets, header));
    EXPECT_EQ(editing.folder().read("town.kv5"), chain_bytes({-1, -1, -1}));
}

TEST_F(StreetInsertion, EscapeWritesNothingAndAProtectedSetIsRefusedBeforeTheName) {
    editing.open(AreaNumber::A, "town", chained_town());
    const auto before = editing.folder().contents();
    start();
    editing.press(BIOS_KEY_RIGHT).press(BIOS_KEY_INS).press(BIOS_KEY_ESC);
    ASSERT_TRUE(editing.ended());
    EXPECT_EQ(editing.folder().contents(), before);

    close_street_set(AreaNumber::A);
    editing.make_read_only("town.kv1");
    editing.open(AreaNumber::A, "town", chained_town());
    editing.run(insert_street);
    EXPECT_THAT(editing.message_line(), HasSubstr(EDIT_PROTECTED_NOTICE));
    editing.press('x');
    EXPECT_TRUE(editing.ended());
}

// A set whose header counts all but two of the streets an area holds: the third record is refused, and the
// header then counts the two that were written, the second's chain ending the name.
TEST_F(StreetInsertion, AStopAtTheStreetLimitCountsOnlyTheRecordsWhoseChainEnds) {
    editing.open(AreaNumber::A, "town", chained_town());
    close_street_set(AreaNumber::A);
    StreetHeaderBytes counting;
    counting.sort_max = 2;
    counting.street_max = AREA_STREET_LIMIT - 2;
    editing.folder().write("town.kv1", concat({street_header_bytes(counting), street_bytes(OLD_STREETS[0]),
                                               street_bytes(OLD_STREETS[1])}));
    area_descriptor(AreaNumber::A).base_name = "town";
    ASSERT_TRUE(open_street_set(AreaNumber::A));
    start();
    for (int point = 0; point < 3; ++point) editing.press(BIOS_KEY_RIGHT).press(BIOS_KEY_INS);
    editing.press(CTRL_S);
    ASSERT_TRUE(editing.ended());

    const Bytes kv1 = editing.folder().read("town.kv1");
    StreetHeaderBytes header;
    header.sort_max = 2;
    header.street_max = AREA_STREET_LIMIT;
    const Bytes header_bytes = street_header_bytes(header);
    EXPECT_EQ(Bytes(kv1.begin(), kv1.begin() + 300), header_bytes);
    ASSERT_EQ(kv1.size(), 300 + 14 * static_cast<std::size_t>(AREA_STREET_LIMIT));
    const int x = 7500, y = 6500;
    EXPECT_EQ(Bytes(kv1.end() - 28, kv1.end()),
              concat({street_bytes({x, y, x + STEP, y, 2, 7}), street_bytes({x + STEP, y, x + 2 * STEP, y, 2, 7})}));

    EXPECT_EQ(editing.folder().read("town.kv4"),
              name_index_bytes({{0, 0}, {1, 1}, {AREA_STREET_LIMIT - 2, AREA_STREET_LIMIT - 1}}));
    const Bytes kv5 = editing.folder().read("town.kv5");
    Bytes last_links;
    put32(last_links, AREA_STREET_LIMIT - 1);
    put32(last_links, -1);
    ASSERT_EQ(kv5.size(), 300 + 4 * static_cast<std::size_t>(AREA_STREET_LIMIT));
    EXPECT_EQ(Bytes(kv5.end() - 8, kv5.end()), last_links);
}

}  // namespace
