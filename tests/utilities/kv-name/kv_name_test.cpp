/*
 * Runs the kv-name program on street sets written into a fresh folder and compares what it prints
 * and what it leaves there with results worked out here. The helpers build the parts: name_file
 * makes a .kv3 whose count matches its list, named makes a street that varies only in name number
 * and deleted mark, and run_texts gives the output of a successful run. The tests go from merging
 * and renumbering through a set without duplicates and the longest list to sets the program must
 * refuse and leave untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "support/program_run.h"
#include "support/set_bytes.h"

namespace {

const std::string BANNER = "\n--- Street Name Duplicate Extraction Utility V1.1 ---";

// The whole standard output of a successful run, compared exactly, so the spaces behind each
// [done] count. names_after is passed in although it equals names_before less duplicates, as in 10
// - 4 = 6. updated counts the streets whose name number changes, not all that carry a name.
std::string run_texts(const std::string& base, long duplicates, long updated, long names_before, long names_after) {
    return BANNER + "\n\nfile: " + base + "\nnames [done]    \nfound " + std::to_string(duplicates) +
           " name duplicate(s)\nCalculating...\nwriting streets [done]     \nstreets updated = " +
           std::to_string(updated) + "\ntotal names at start = " + std::to_string(names_before) +
           "\ntotal names after packing = " + std::to_string(names_after) +
           "\nComplete.\n\n*** Note: You must run KV-INDEX on this file before using. ***\n";
}

// A name of 30 bytes or more fills its record with its first 30 bytes and has no NUL. The header's
// count is taken from the list, so a test that needs a wrong count must damage the bytes
// afterwards.
Bytes name_file(const std::vector<std::string>& names) {
    Bytes out = companion_header_bytes("STREET FILE3", static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) {
        const Bytes record = name.size() >= 30 ? Bytes(name.begin(), name.begin() + 30) : name_bytes(name);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

std::string text_of_number(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "N%03d", n);
    return text;
}

// The other fields are fixed and mostly not zero, so that comparing whole files also shows a
// renumbering that spills into a neighbouring field.
StreetBytes named(std::int32_t name, bool deleted = false) { return {7, 8, 9, 10, name, 4, 1, 2, 1, 0, deleted}; }

// Stale index files: once names move, what they say no longer fits the .kv3, and a successful run
// is expected to delete them whatever they hold.
const Bytes OLD_NAME_INDEX = concat({companion_header_bytes("STREET FILE4"), Bytes(16, 0xFF)});
const Bytes OLD_STREET_CHAINS = concat({companion_header_bytes("STREET FILE5"), Bytes(8, 0xFF)});

}  // namespace

// Names equal once trimmed of white space, control bytes and 127, in any case, merge into the first; a letter
// above 127 keeps a name apart; byte 29 ends a name that fills its record. Kept records are copied as they
// stand, bytes behind the NUL included.
TEST(KvName, MergesNamesEqualWithoutCaseAndTrimmingAndRenumbersEveryStreet) {
    // Four entries merge: 2 into 0, 3 into 1, 7 into 6 (both empty once trimmed) and 9 into 8. The
    // six that stay, 0, 1, 4, 5, 6 and 8, become 0 to 5 in the same order.
    const std::vector<std::string> names = {"MAIN ST",       "Oak Ave",           "main st  ",
                                            "\tOAK AVE\x01", std::string("Elm\0old", 7), "oak ave\xe9",
                                            "  ",            "\x7f",              std::string(30, 'X'),
                                            std::string(29, 'x')};
    Bytes kv3 = name_file(names);
    kv3[100] = 0x42;  // a reserved header byte
    TestFolder folder;
    // Each street follows its name through both steps, the merge and the packing: 9 merges into 8,
    // which becomes 5. Six numbers change; 0 and 1 stay, and so does the deleted street's 99,
    // which names nothing and is accepted only because the street is deleted.
    folder.write("town.kv1", kv1_bytes({named(2), named(4), named(0), named(7, true), named(99, true), named(5),
                                        named(1), named(3), named(9)}));
    folder.write("town.kv2", kv2_bytes({{.left_a = 3}}));
    folder.write("town.kv3", kv3);
    folder.write("town.kv4", OLD_NAME_INDEX);
    // Written in capitals to show that the companion file is found and removed whatever the case
    // of its name.
    folder.write("TOWN.KV5", OLD_STREET_CHAINS);

    const ProgramRun run = run_program("kv-name", {"town"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, run_texts("town", 4, 6, 10, 6));
    Bytes packed = name_file({"MAIN ST", "Oak Ave", std::string("Elm\0old", 7), "oak ave\xe9", "  ", std::string(30, 'X')});
    // The header byte set above must survive the rewriting of the .kv3; only the count may differ.
    packed[100] = 0x42;
    EXPECT_EQ(folder.read("town.kv3"), packed);
    EXPECT_EQ(folder.read("town.kv1"), kv1_bytes({named(0), named(2), named(0), named(4, true), named(99, true),
                                                  named(3), named(1), named(1), named(5)}));
    EXPECT_EQ(folder.read("town.kv2"), kv2_bytes({{.left_a = 3}}));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"town.kv1", "town.kv2", "town.kv3"}));
}

// Far apart in the list, and differing in the case of the first letter, two names are still one.
TEST(KvName, MergesNamesFarApartInTheList) {
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) names.push_back(text_of_number(i));
    // Equal to entry 1, N001, once case is ignored. Entry 450 goes away, so later entries move
    // down by one: 499 becomes 498, while 12 lies before the gap and stays.
    names[450] = "n001";
    TestFolder folder;
    folder.write("town.kv1", kv1_bytes({named(450), named(499), named(12)}));
    folder.write("town.kv3", name_file(names));
    const ProgramRun run = run_program("kv-name", {"town"}, folder.path());
    EXPECT_EQ(run.out, run_texts("town", 1, 2, 500, 499));
    EXPECT_EQ(folder.read("town.kv1"), kv1_bytes({named(1), named(498), named(12)}));
}

// With nothing to merge, both files must come back byte for byte, yet the index files still go.
// The set has no .kv2, and the run succeeds without one.
TEST(KvName, LeavesASetWithoutDuplicatesButItsIndex) {
    TestFolder folder;
    const Bytes kv1 = kv1_bytes({named(1), named(0, true)});
    const Bytes kv3 = name_file({"ONE", "TWO"});
    folder.write("town.kv1", kv1);
    folder.write("town.kv3", kv3);
    folder.write("town.kv4", OLD_NAME_INDEX);
    folder.write("town.kv5", OLD_STREET_CHAINS);
    const ProgramRun run = run_program("kv-name", {"town"}, folder.path());
    EXPECT_EQ(run.out, run_texts("town", 0, 0, 2, 2));
    EXPECT_EQ(folder.contents(), (std::map<std::string, Bytes>{{"town.kv1", kv1}, {"town.kv3", kv3}}));
}

// The longest list accepted; the failure cases below show 85000 refused. All names equal the
// first, so 84998 are duplicates, one record is left and the street's number drops from the last
// entry to 0.
TEST(KvName, PacksUpTo84999Names) {
    TestFolder folder;
    folder.write("many.kv1", kv1_bytes({named(84998)}));
    folder.write("many.kv3", name_file(std::vector<std::string>(84999, "SAME")));
    const ProgramRun run = run_program("kv-name", {"many"}, folder.path());
    EXPECT_EQ(run.out, run_texts("many", 84998, 1, 84999, 1));
    EXPECT_EQ(folder.read("many.kv3"), name_file({"SAME"}));
    EXPECT_EQ(folder.read("many.kv1"), kv1_bytes({named(0)}));
}

struct FailureCase {
    const char* name;
    std::function<void(const TestFolder&)> change;  // made to a sound set with a duplicate name
    std::string err;
};

// Each fails with status 1 and leaves every file as it was: the streets are not renumbered when the names
// cannot be replaced.
TEST(KvName, RefusesMissingDamagedAndProtectedFiles) {
    auto file_error = [](const std::string& label) { return "\n*** 100 Read/Write Error on file: " + label + " ***\n"; };
    auto write = [](const std::string& file, Bytes bytes) {
        return [file, bytes](const TestFolder& f) { f.write(file, bytes); };
    };
    auto remove = [](const std::string& file) {
        return [file](const TestFolder& f) { std::filesystem::remove(f / file); };
    };
    auto read_only = [](const std::string& file) {
        return [file](const TestFolder& f) {
            // The sound set has no .kv4, so that case first needs a file to protect; for the
            // others the content stays as it is.
            if (!f.has(file)) f.write(file, Bytes(300, 0));
            // Owner-read keeps the file readable for contents() below, while an ordinary user
            // cannot open it for writing.
            std::filesystem::permissions(f / file, std::filesystem::perms::owner_read);
        };
    };
    Bytes negative_names = name_file({});
    // Byte 53 is the top byte of the little-endian count, so setting it turns a count of 0
    // negative.
    negative_names[53] = 0xFF;
    Bytes short_names = name_file({"A", "a"});
    // One byte less leaves the second of two counted names incomplete.
    short_names.resize(short_names.size() - 1);
    Bytes short_streets = kv1_bytes({named(1), named(0)});
    // Removes exactly one 14-byte street while the header still counts two.
    short_streets.resize(short_streets.size() - 14);
    const std::string input_error = file_error("(input file(s) )");
    const std::vector<FailureCase> cases = {
        {"no .kv1", remove("town.kv1"), input_error},
        {"no .kv3", remove("town.kv3"), input_error},
        {"read-only .kv1", read_only("town.kv1"), input_error},
        {"wrong identification", write("town.kv1", kv1_bytes({}, {.identification = "STREET FILE"})),
         "\nThe input file (.KV1) is not a valid street file. " + file_error("(.KV1 header)")},
        {"wrong version", write("town.kv1", kv1_bytes({}, {.version = "V3"})),
         "\nThe input file is not a version 3.0 street file. " + file_error("(.KV1 header version)")},
        {"85000 names", write("town.kv3", name_file(std::vector<std::string>(85000, "A"))),
         "\n The name list is too large to process.\n"},
        {"a street naming no name", write("town.kv1", kv1_bytes({named(1), named(2)})), input_error},
        {"a negative name count", write("town.kv3", negative_names), input_error},
        {"fewer names than counted", write("town.kv3", short_names), input_error},
        {"fewer streets than counted", write("town.kv1", short_streets), input_error},
        {"a street header cut short", write("town.kv1", Bytes(100, 0)), input_error},
        {"read-only .kv3", read_only("town.kv3"), "\n*** [5] Filecopy Output Error  ***\n"},
        {"read-only .kv4", read_only("town.kv4"), input_error},
    };
    for (const FailureCase& c : cases) {
        TestFolder folder;
        folder.write("town.kv1", kv1_bytes({named(1), named(0)}));
        folder.write("town.kv3", name_file({"A", "a"}));
        c.change(folder);
        // Taken after the change, so the run is measured against the damaged set it was given, not
        // the sound one.
        const std::map<std::string, Bytes> before = folder.contents();
        const ProgramRun run = run_program("kv-name", {"town"}, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(folder.contents(), before) << c.name;
    }
}

// The usage text goes to standard output, though the status is that of a failure.
TEST(KvName, ShowsUsageWithoutAFileName) {
    TestFolder folder;
    const ProgramRun run = run_program("kv-name", {}, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, BANNER +
                           "\n\nThis utility removes duplicate names from the file .KV3"
                           "\n(to saves disk space). The file .KV2 is not needed."
                           "\nYou must specify an input file:"
                           "\nExample:\n     C:> KV-NAME FILENAME       <RETURN> \n");
}
