/*
 * Runs the kv-stat program on small street sets and checks the report it prints, or its error text
 * and exit status. Most tests share one sample set of four streets whose counts can be worked out
 * by hand, and report() builds the expected totals from those counts. The tests cover the whole
 * map, a box and its inverse, a set without its address file, and arguments or files that must be
 * refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::HasSubstr;

namespace {

const std::string BANNER = "\n\n\n\n\n     ---Street File Statistics---\n         Version 1.01";

// The report lines for counts of types 1..15 then 0, and the three totals.
std::string report(const std::array<long, 16>& by_type, long addresses, long zips, long total) {
    // Indexed by the type's number, so "duplicate" is type 0 although it is printed last. The
    // longest, "pipeline,etc.", is just as wide as the 13 columns of the format below; the blank
    // at the end of "bold line " is part of the expected text.
    static const char* names[16] = {"duplicate", "highway", "major street", "side street", "minor street",
                                    "trail", "interchange", "walkway", "railroad", "pipeline,etc.",
                                    "dotted line", "topography", "boundary", "misc. line", "water", "bold line "};
    std::string text = "\n     --- Street File Totals ---";
    for (int step = 1; step <= 16; ++step) {
        // Steps 1 to 15 give their own number and step 16 gives 0, which puts type 0 at the end.
        const int type = step % 16;
        char line[80];
        // The type is shown as one hexadecimal digit, so type 10 is printed as A. A line takes 25
        // characters and at most 20 for the number, well within the 80 of the buffer.
        std::snprintf(line, sizeof line, "\n     %c. %13s = %ld", "0123456789ABCDEF"[type], names[type], by_type[type]);
        text += line;
    }
    text += "\n     Streets with addresses = " + std::to_string(addresses);
    text += "\n     Streets with zip codes = " + std::to_string(zips);
    text += "\n     Total streets segments = " + std::to_string(total) + "\n";
    return text;
}

// Four streets: a type-10 street with numbers, a type-3 street with a zip of blanks and a negative number,
// a deleted street, and a type-0 street from (500,500) to (1500,2500) with a zip code.
void write_sample_set(const TestFolder& folder, bool with_addresses = true) {
    folder.write("town.kv1", kv1_bytes({{100, 100, 200, 100, 0, 10},
                                        {300, 300, 300, 400, 0, 3},
                                        {100, 100, 100, 150, 0, 3, 0, 3, 0, 0, true},
                                        {500, 500, 1500, 2500, 0, 0}},
                                       {.title = "Small Town"}));
    // One record for each street, in the same order. The first counts as an address. The second
    // counts as nothing: its number is negative and its zips are blanks and a dot. The third has
    // both a number and a zip but belongs to the deleted street. The fourth has just a zip. That
    // makes 1 address, 1 zip and 3 streets.
    if (with_addresses)
        folder.write("town.kv2", kv2_bytes({{.left_a = 1, .left_b = 9},
                                            {.left_a = -4, .left_zip = "  ", .right_zip = "."},
                                            {.left_a = 5, .left_zip = "12345"},
                                            {.right_zip = "54321"}}));
    folder.write("town.kv3", kv3_bytes({"MAIN ST"}));
}

}  // namespace

TEST(KvStat, CountsTheWholeMapByTypeAddressAndZip) {
    TestFolder folder;
    write_sample_set(folder);
    // The extension is given here and left out in other tests; the report names the set "town"
    // either way.
    const ProgramRun run = run_program("kv-stat", {"town.kv1"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::array<long, 16> by_type{};
    by_type[0] = 1, by_type[3] = 1, by_type[10] = 1;
    // The size is that of the three files together, with the deleted street and its address still
    // counted as stored records: 356 + 436 + 330 = 1122.
    const long size = 300 + 4 * 14 + 300 + 4 * 34 + 300 + 30;
    EXPECT_EQ(run.out, BANNER + "\n\n     filename: town,    total filesize = " + std::to_string(size) +
                           "\n     coordinates: 0 0 32000 32000\n     description: Small Town\n" +
                           report(by_type, 1, 1, 3));
}

TEST(KvStat, CountsABoxAndItsInverse) {
    TestFolder folder;
    write_sample_set(folder);
    // The type-0 street ends at (1500,2500), inside the box, and starts at (500,500), outside it,
    // so one end inside is enough to count. The other two streets lie wholly below the box.
    const ProgramRun inside = run_program("kv-stat", {"town", "1000", "2000", "10000", "15750"}, folder.path());
    EXPECT_THAT(inside.out, HasSubstr("\n     coordinates: 1000 2000 10000 15750\n"));
    EXPECT_THAT(inside.out, HasSubstr("Total streets segments = 1\n"));

    // The minus sign on the first value asks for the inverse; the value itself is still 1000, as
    // the printed coordinates show. The two streets that the box left out are counted now, and the
    // deleted one in neither run.
    const ProgramRun outside = run_program("kv-stat", {"town", "-1000", "2000", "10000", "15750"}, folder.path());
    EXPECT_THAT(outside.out, HasSubstr("\n     coordinates: 1000 2000 10000 15750   (inverse box mode)"));
    EXPECT_THAT(outside.out, HasSubstr("Total streets segments = 2\n"));
}

TEST(KvStat, GoesOnWithoutTheAddressFile) {
    TestFolder folder;
    write_sample_set(folder, false);
    const ProgramRun run = run_program("kv-stat", {"town"}, folder.path());
    EXPECT_EQ(run.status, 0);
    // A missing .kv2 is a notice and not an error: the status stays 0, the size is 300 + 56 + 330
    // = 686, and both address counts are 0.
    EXPECT_THAT(run.out, HasSubstr("total filesize = " + std::to_string(300 + 4 * 14 + 330) +
                                   "\n     coordinates: 0 0 32000 32000\n     Address file .KV2 is missing or empty."));
    EXPECT_THAT(run.out, HasSubstr("Streets with addresses = 0\n     Streets with zip codes = 0\n"));
}

struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
    Bytes kv1;
    std::string err;
};

TEST(KvStat, RefusesBadArgumentsAndDamagedSets) {
    StreetHeaderBytes wrong_version{.version = "V2.0"};
    StreetHeaderBytes wrong_identification{.identification = "STREET FILE2"};
    Bytes short_kv1 = kv1_bytes({{1, 1, 2, 2, 0}, {3, 3, 4, 4, 0}});
    short_kv1.resize(short_kv1.size() - 14);
    Bytes negative = kv1_bytes({});
    // The street count is at bytes 124 to 127, and 0xFF in all four makes it -1.
    negative[124] = 0xFF, negative[125] = 0xFF, negative[126] = 0xFF, negative[127] = 0xFF;
    // The cases with bad box values use a sound, empty .kv1, so that the arguments alone are to
    // blame. A wrong header gives two messages, what is wrong and then the file error, while too
    // little data gives just the short read error.
    const std::vector<FailureCase> cases = {
        {"three box values", {"town", "1", "2", "3"}, kv1_bytes({}), "\nIncorrect or missing border value.\n"},
        {"a box value that is no number", {"town", "1", "x", "3", "4"}, kv1_bytes({}),
         "\nIncorrect or missing border value.\n"},
        {"wrong version", {"town"}, kv1_bytes({}, wrong_version),
         "\nThe input file is not a version 3.0 street file. \n*** 100 Read/Write Error on file: (.KV1 header version) ***\n"},
        {"wrong identification", {"town"}, kv1_bytes({}, wrong_identification),
         "\nThe input file (.KV1) is not a valid street file. \n*** 100 Read/Write Error on file: (.KV1 header) ***\n"},
        {"fewer streets than counted", {"town"}, short_kv1, "\n file .KV1 read error.\n"},
        {"a negative count", {"town"}, negative, "\n file .KV1 read error.\n"},
        {"a header cut short", {"town"}, Bytes(120, 0), "\n file .KV1 read error.\n"},
    };
    for (const FailureCase& c : cases) {
        TestFolder folder;
        folder.write("town.kv1", c.kv1);
        // Written so that a missing .kv3 cannot be the cause of the failure. The .kv2 is left out,
        // which is no error by itself.
        folder.write("town.kv3", kv3_bytes({}));
        const ProgramRun run = run_program("kv-stat", c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

TEST(KvStat, NamesAMissingFileAndShowsUsageWithTheProgramName) {
    TestFolder folder;
    const ProgramRun missing = run_program("kv-stat", {"nowhere"}, folder.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "\nFile \"nowhere.kv1\" not found.\n*** 100 Read/Write Error on file: (.KV1 input file ) ***\n");

    const ProgramRun usage = run_program("kv-stat", {}, folder.path());
    EXPECT_EQ(usage.status, 1);
    // The example line shows the path by which the program was started, so the expected text is
    // built from program_path and not from a fixed name.
    EXPECT_THAT(usage.out, HasSubstr("\n Example #1:\n   C:> " + program_path("kv-stat").string() + "  FILEIN  <RETURN> \n"));
}
