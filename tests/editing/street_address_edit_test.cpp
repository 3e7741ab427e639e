// The address editor read back from .KV2: a street beyond the end of the file gets the file extended with zero
// records first; house numbers are stored as their absolute values when they fit 32 bits and refused otherwise;
// direction prefixes and zip codes lose their blanks, and blanks alone store ".".
#include "editing/street_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/editor_fixture.h"

using ::testing::HasSubstr;

namespace {

// Streets 0 to 2 away from the cursor, 3 under it; .KV2 holds the record of street 0 only.
SearchSet town_with_short_address_file() {
    SearchSet set;
    set.streets = {segment(5500, 5600, 5900, 5600), segment(5500, 5700, 5900, 5700), segment(5500, 5800, 5900, 5800),
                   segment(7300, 6500, 7700, 6500)};
    AddressBytes first;
    first.left_a = 100, first.left_b = 198;
    set.addresses = {first};
    return set;
}

constexpr AddressBytes ZERO_RECORD{.left_direction = "", .right_direction = "", .left_zip = "", .right_zip = ""};

TEST(StreetAddressEdit, TheFirstWriteExtendsTheAddressFileWithZeroRecordsAndEachEntryIsStoredAsTheEditorReadsIt) {
    struct Entry {
        char item;
        const char* typed;
        const char* notice;  // empty when the entry is taken
    };
    const Entry entries[] = {
        {'1', "-120", ""},
        {'2', "9999999999", "Not a valid number."},   // beyond 32 bits
        {'6', "2147483648", "Not a valid number."},
        {'5', "2147483647", ""},
        {'3', "ne", ""},
        {'4', "60 61", ""},
        {'7', "xy", ""},
        {'8', " ", ""},
        {'6', "-999999999", ""},
        {'2', "abc", "Not a valid number."},
    };
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", town_with_short_address_file());
    editor.run(edit_street);
    editor.press('a');
    EXPECT_THAT(editor.machine().screen(), HasSubstr("--- Edit Address ---"));
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.typed);
        editor.press(entry.item);
        editor.enter(entry.typed);
        if (*entry.notice != 0) {
            EXPECT_THAT(editor.message_line(), HasSubstr(entry.notice));
            editor.press('x');
        }
    }
    const std::string screen = editor.machine().screen();
    EXPECT_THAT(screen, HasSubstr("1. left  address A: 120"));
    EXPECT_THAT(screen, HasSubstr("3.  \"    N,S,E,W  : NE"));
    EXPECT_THAT(screen, HasSubstr("8.  \"    zip code : ."));
    editor.press_escape();
    EXPECT_TRUE(editor.ended());

    AddressBytes edited;
    edited.left_a = 120, edited.right_a = 2147483647, edited.right_b = 999999999;
    edited.left_direction = "NE", edited.left_zip = "6061", edited.right_direction = "XY", edited.right_zip = ".";
    AddressBytes first;
    first.left_a = 100, first.left_b = 198;
    EXPECT_EQ(editor.file("town.kv2"), kv2_bytes({first, ZERO_RECORD, ZERO_RECORD, edited}));
}

TEST(StreetAddressEdit, TheZipPromptShowsTheOldZipOrNone) {
    SearchSet set = town_with_short_address_file();
    AddressBytes zipped;
    zipped.right_zip = "94110";
    set.addresses = {{}, {}, {}, zipped};
    EditorMachine editor;
    editor.open(AreaNumber::A, "town", set);
    editor.run(edit_street);
    editor.press('a'), editor.press('4');
    EXPECT_EQ(editor.message_line(), "Old Zip (none)  Enter new zip code: _");
    editor.machine().press(BIOS_KEY_ENTER);
    editor.press('8');
    EXPECT_EQ(editor.message_line(), "Old Zip: 94110  Enter new zip code: _");
    editor.machine().press(BIOS_KEY_ENTER);
    editor.press_escape();
    EXPECT_TRUE(editor.ended());
    EXPECT_EQ(editor.file("town.kv2"), kv2_bytes({{}, {}, {}, zipped}));  // written back unchanged
}

}  // namespace
