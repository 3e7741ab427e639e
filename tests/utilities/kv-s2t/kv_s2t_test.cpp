/*
 * Runs kv-s2t as a separate program on small binary sets built in a TestFolder and compares its
 * exit status, both output streams and the bytes it leaves on disk. write_town_set makes the input
 * that most tests share, and town_tx1 with TOWN_TX2 spell out the text expected from it, so a
 * change to the set must be matched in those constants. One test feeds the text to kv-t2s to close
 * the circle. The failure tests take a snapshot of the folder before the run and expect it
 * unchanged afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string BANNER = "\n---Street to Text Translator ---\n    Version 1.01";

// Ends each line with CR LF, the last one included, so the expected files close with a line end
// too.
std::string dos_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Four streets, the first three sorted: the second is deleted, and .kv2 ends after the second. Three names,
// one of blanks only and one that ends in a letter of the code page.
void write_town_set(const TestFolder& folder, bool with_addresses = true) {
    // The blanks and the tab around the title and the sub filename are there to be trimmed: the
    // text shows "Small Town" and "DOWNTOWN".
    StreetHeaderBytes header{.title = "  Small Town\t", .sort_max = 3, .mile_scale = 2.5, .parallel_1 = 37.68,
                             .origin_longitude = -122.43, .threshold = -7, .sub_filename = " DOWNTOWN "};
    // A street is four coordinates, a name number, five more values that come out as 3 0 3 0 0
    // when left off, and the deleted flag. The last street's name number, 70000, is far beyond the
    // three names and is still written as it stands.
    folder.write("town.kv1", kv1_bytes({{100, 100, 200, 100, 0},
                                        {300, 300, 300, 400, 1, 3, 0, 3, 0, 0, true},
                                        {-5, 7, 32000, 9, 2, 15, 9, 2, 1, 3},
                                        {10, 20, 30, 40, 70000}},
                                       header));
    // Addresses go with streets by position in the file, deleted ones counted. The record of
    // negative numbers belongs to the deleted street, so it would show up in the text if addresses
    // were matched to written lines instead. In the first record "N W" comes out as N, the empty
    // field as a dot and " 12345" as 1234.
    if (with_addresses)
        folder.write("town.kv2", kv2_bytes({{1, 9, 2, 10, "N W", "", " 12345", "94110"}, {-1, -2, -3, -4}}));
    // The escape \xC9 stops before the G because G is no hex digit, so it stays a single byte.
    folder.write("town.kv3", kv3_bytes({"ELM ROAD ", "   ", "RUE \xC9GLISE\xC9"}));
}

// The 2 is the sorted count of 3 less the deleted street, which lay in the sorted part; the 3
// agrees with the three street lines that follow.
const std::vector<std::string> TOWN_TX1_HEADER = {"Small Town",
                                                  "2 3 2.500000",
                                                  "37.680000 0.000000 0.000000 -122.430000",
                                                  "15000 15000 16000 16000",
                                                  "-7",
                                                  "DOWNTOWN"};
// The number of names comes first, then the names numbered from 0. A name of blanks becomes a dot,
// so its number keeps its place, and the code page bytes pass through unchanged.
const std::string TOWN_TX2 = dos_text({"3", "0 ELM ROAD", "1 .", "2 RUE \xC9GLISE\xC9"});

// The parameters count streets as stored in .kv1. The second is deleted, so third_address lands on
// the second street line; the fourth street has the empty address in both uses of the set.
std::string town_tx1(const std::string& first_address, const std::string& third_address) {
    std::vector<std::string> lines = TOWN_TX1_HEADER;
    lines.push_back("100 100 200 100\t0\t3 0 3 0 0\t" + first_address);
    lines.push_back("-5 7 32000 9\t2\t15 9 2 1 3\t" + third_address);
    lines.push_back("10 20 30 40\t70000\t3 0 3 0 0\t0 0 0 0 . . . .");
    return dos_text(lines);
}

}  // namespace

TEST(KvS2t, WritesTheStreetsThatAreNotDeletedWithCountsThatAgree) {
    TestFolder folder;
    write_town_set(folder);
    // The names are given with extensions here and without them in the other tests; the output
    // below shows both reduced to "town" and "text".
    const ProgramRun run = run_program("kv-s2t", {"town.kv1", "text.tx1"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, BANNER + "\n\nfile in: town,  file out: text\nwriting .TX1 [done] \nwriting .TX2 [done] "
                                "\nComplete.\n");
    EXPECT_EQ(folder.read_text("text.tx1"), town_tx1("1 9 2 10 N . 1234 94110", "0 0 0 0 . . . ."));
    EXPECT_EQ(folder.read_text("text.tx2"), TOWN_TX2);
}

// A set large enough that its lines are made in many runs on the cores, written a batch of runs at a time:
// every line stands in the place of its street, whichever run made it.
TEST(KvS2t, WritesTheLinesOfALargeSetInTheOrderOfItsStreets) {
    constexpr int STREETS = 300000;
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> addresses;
    std::string expected;
    for (int i = 0; i < STREETS; ++i) {
        // Streets 0, 101, 202 and so on are left out, 2971 in total, so a line's place in the text
        // drifts away from the number of its street.
        const bool deleted = i % 101 == 0;
        // Splitting i over two coordinates keeps both small and the pair unique. Street 70001
        // gives 10001 and 2, name number 70001 and, as 70001 % 7 is 1, an address starting with 1;
        // a line swapped or paired with another street's address is therefore likely to show.
        streets.push_back({i % 30000, i / 30000, 1, 2, i, 3, 0, 3, 0, 0, deleted});
        addresses.push_back({.left_a = i % 7});
        if (!deleted)
            expected += std::to_string(i % 30000) + " " + std::to_string(i / 30000) + " 1 2\t" + std::to_string(i) +
                        "\t3 0 3 0 0\t" + std::to_string(i % 7) + " 0 0 0 . . . .\r\n";
    }
    TestFolder folder;
    folder.write("large.kv1", kv1_bytes(streets));
    folder.write("large.kv2", kv2_bytes(addresses));
    folder.write("large.kv3", kv3_bytes({"ROAD"}));
    const ProgramRun run = run_program("kv-s2t", {"large", "text"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = folder.read_text("text.tx1");
    size_t lines_at = 0;
    // Steps over the six header lines, the same number as in TOWN_TX1_HEADER; the 2 skips the CR
    // LF that was found.
    for (long line = 0; line < 6; ++line) lines_at = text.find("\r\n", lines_at) + 2;
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of more than ten
    // million characters.
    EXPECT_TRUE(text.substr(lines_at) == expected);
}

TEST(KvS2t, GivesEveryStreetTheEmptyAddressWithoutAnAddressFile) {
    TestFolder folder;
    write_town_set(folder, false);
    const ProgramRun run = run_program("kv-s2t", {"town", "text"}, folder.path());
    EXPECT_EQ(run.status, 0);
    // A missing .KV2 is a notice on standard output, not an error: the run goes on and ends with
    // status 0.
    EXPECT_THAT(run.out, HasSubstr("file out: text\nAddress file .KV2 is missing. An output file will not be "
                                   "created.\nwriting .TX1 [done] "));
    EXPECT_EQ(folder.read_text("text.tx1"), town_tx1("0 0 0 0 . . . .", "0 0 0 0 . . . ."));

    // Now the file exists but is too short to supply an address. The result is the same text,
    // without the notice, which is kept for a file that is missing.
    folder.write("town.kv2", Bytes(100, 0));
    const ProgramRun short_file = run_program("kv-s2t", {"town", "text"}, folder.path());
    EXPECT_EQ(short_file.status, 0);
    EXPECT_THAT(short_file.out, Not(HasSubstr("Address file")));
    EXPECT_EQ(folder.read_text("text.tx1"), town_tx1("0 0 0 0 . . . .", "0 0 0 0 . . . ."));
}

// The text of a set builds the same map again: its streets that are not deleted, in order, with their names.
TEST(KvS2t, GivesTextFromWhichKvT2sBuildsTheSameMap) {
    TestFolder folder;
    folder.write("town.kv1", kv1_bytes({{100, 100, 200, 100, 0, 1},
                                        {300, 300, 300, 400, 1, 3, 0, 3, 0, 0, true},
                                        {-5, 7, 32000, 9, 1, 15, 9, 2, 1, 3},
                                        {10, 20, 30, 40, 0, 8}},
                                       {.title = "Small Town", .sort_max = 2, .sub_filename = "TOWNSUB"}));
    const std::vector<AddressBytes> addresses = {
        {1, 9, 2, 10, "N", ".", "94110", "94110"}, {}, {-1, -2, -3, -4, "SW", "E", "1", "22"}, {}};
    folder.write("town.kv2", kv2_bytes(addresses));
    folder.write("town.kv3", kv3_bytes({"ELM ROAD ", "MAIN ST "}));
    // ASSERT stops the test here, since kv-t2s reads the text that this run writes.
    ASSERT_EQ(run_program("kv-s2t", {"town", "text"}, folder.path()).status, 0);
    ASSERT_EQ(run_program("kv-t2s", {"text", "again"}, folder.path()).status, 0);
    // Compares whole files byte for byte. The deleted street and its address are gone, and the
    // sorted count falls from 2 to 1 because that street was among the first two.
    EXPECT_EQ(folder.read("again.kv1"), kv1_bytes({{100, 100, 200, 100, 0, 1},
                                                   {-5, 7, 32000, 9, 1, 15, 9, 2, 1, 3},
                                                   {10, 20, 30, 40, 0, 8}},
                                                  {.title = "Small Town", .sort_max = 1, .sub_filename = "TOWNSUB"}));
    EXPECT_EQ(folder.read("again.kv2"), kv2_bytes({addresses[0], addresses[2], addresses[3]}));
    EXPECT_EQ(folder.read("again.kv3"), folder.read("town.kv3"));
}

TEST(KvS2t, RefusesMissingAndDamagedInputAndWritesNoText) {
    struct Case {
        const char* name;
        Bytes kv1;  // empty: no file
        Bytes kv3;
        std::string err;
    };
    const Bytes kv1 = kv1_bytes({{1, 1, 2, 2, 0}, {3, 3, 4, 4, 0}});
    const Bytes kv3 = kv3_bytes({"MAIN ST"});
    Bytes short_kv1 = kv1;
    // One byte less leaves the last street incomplete while the header still counts two.
    short_kv1.resize(short_kv1.size() - 1);
    Bytes negative_streets = kv1_bytes({});
    // Four bytes of 0xFF make the street count -1.
    negative_streets[124] = negative_streets[125] = negative_streets[126] = negative_streets[127] = 0xFF;
    Bytes negative_sorted = kv1_bytes({});
    // Byte 123 is the high byte of the little-endian sorted count, so 0x80 sets its sign bit. The
    // name count is made negative the same way through byte 53.
    negative_sorted[123] = 0x80;
    Bytes short_kv3 = kv3;
    short_kv3.resize(short_kv3.size() - 1);
    Bytes negative_names = kv3_bytes({});
    negative_names[53] = 0x80;
    Bytes unterminated = kv1;
    // Leaves no NUL in the first 25 bytes; the program must report this like any wrong
    // identification.
    std::fill(unterminated.begin(), unterminated.begin() + 25, 'X');
    const std::string kv1_damaged = "\n*** 100 Read/Write Error on file: (.KV1 input file ) ***\n";
    const std::string kv3_damaged = "\n*** 100 Read/Write Error on file: (.KV3 input file ) ***\n";
    const std::vector<Case> cases = {
        {"no .kv1", {}, kv3, "\nFile \"town.kv1\" not found.\n"},
        {"no .kv3", kv1, {}, "\nFile \"town.kv3\" not found.\n"},
        {"a wrong identification", kv1_bytes({}, {.identification = "STREET FILE2"}), kv3,
         "\nThe input file (.KV1) is not a valid street file. \n*** 100 Read/Write Error on file: (.KV1 header) ***\n"},
        {"an identification without its NUL", unterminated, kv3,
         "\nThe input file (.KV1) is not a valid street file. \n*** 100 Read/Write Error on file: (.KV1 header) ***\n"},
        {"a wrong version", kv1_bytes({}, {.version = "V3.01"}), kv3,
         "\nThe input file is not a version 3.0 street file. \n*** 100 Read/Write Error on file: (.KV1 header version) "
         "***\n"},
        {"a .kv1 header cut short", Bytes(kv1.begin(), kv1.begin() + 299), kv3, kv1_damaged},
        {"fewer streets than counted", short_kv1, kv3, kv1_damaged},
        {"a negative street count", negative_streets, kv3, kv1_damaged},
        {"a negative sorted count", negative_sorted, kv3, kv1_damaged},
        {"a .kv3 header cut short", kv1, Bytes(kv3.begin(), kv3.begin() + 299), kv3_damaged},
        {"fewer names than counted", kv1, short_kv3, kv3_damaged},
        {"a negative name count", kv1, negative_names, kv3_damaged},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        if (!c.kv1.empty()) folder.write("town.kv1", c.kv1);
        if (!c.kv3.empty()) folder.write("town.kv3", c.kv3);
        // An old output has to exist beforehand, otherwise the comparison at the end could not
        // tell that a refused run had emptied or replaced it.
        folder.write_text("text.tx1", "old text\r\n");
        const auto before = folder.contents();
        const ProgramRun run = run_program("kv-s2t", {"town", "text"}, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_TRUE(folder.contents() == before) << c.name;
    }
}

TEST(KvS2t, RefusesAnOutputItCannotCreateAndKeepsTheOldText) {
    // With text.tx2 read-only, text.tx1 could still be written. The old text.tx1 must survive all
    // the same, so both outputs have to be checked before either is replaced.
    for (const std::string read_only : {"text.tx1", "text.tx2"}) {
        TestFolder folder;
        write_town_set(folder);
        folder.write_text("text.tx1", "old streets\r\n");
        folder.write_text("text.tx2", "old names\r\n");
        std::filesystem::permissions(folder / read_only, std::filesystem::perms::owner_read);
        const auto before = folder.contents();
        const ProgramRun run = run_program("kv-s2t", {"town", "text"}, folder.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, read_only == "text.tx1" ? "\n*** 100 Read/Write Error on file: (.TX1 output file ) ***\n"
                                                   : "\n*** 100 Read/Write Error on file: (.TX2 output file ) ***\n");
        // The refusal comes before the first "writing" line.
        EXPECT_THAT(run.out, Not(HasSubstr("writing")));
        EXPECT_TRUE(folder.contents() == before);
    }
}

TEST(KvS2t, EndsWithTheOutputTextErrorWhenAWriteFailsAndKeepsTheOldText) {
    // Each entry names a system call, the error it returns and which call of that kind fails. When
    // the second or third rename fails, an earlier one has already changed the folder, so the
    // program must undo it for the old texts to be back in place.
    for (const std::string injection : {"fsync:error=EIO:when=1", "write:error=ENOSPC:when=2",
                                        "rename:error=EIO:when=1", "rename:error=EIO:when=2",
                                        "rename:error=EIO:when=3"}) {
        TestFolder folder;
        write_town_set(folder);
        folder.write_text("text.tx1", "old streets\r\n");
        folder.write_text("text.tx2", "old names\r\n");
        const auto before = folder.contents();
        // strace runs the program and passes on its exit status. Its own trace goes to /dev/null
        // and -qq silences its messages, because standard error is compared exactly; -f carries
        // the injection into threads and child processes.
        const ProgramRun run = run_program("kv-s2t", {"town", "text"}, folder.path(),
                                           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + injection});
        EXPECT_EQ(run.status, 1) << injection;
        EXPECT_EQ(run.err, "\nError writing output text.\n") << injection;
        EXPECT_THAT(run.out, Not(HasSubstr("Complete."))) << injection;
        EXPECT_TRUE(folder.contents() == before) << injection;
    }
}
