/*
 * Runs kv-index on street sets written to a TestFolder and compares the two index files it makes,
 * byte for byte, with expected ones. The .KV4 file gives the first and last street of each name
 * and the .KV5 file leads from each street to the next of the same name, so the two together form
 * one linked list per name. Deleted streets belong to no list. A name with too many streets for
 * the threshold has its first street replaced by a mark, while its links stay. The remaining tests
 * cover size limits, index files already present, and failures that must leave every file
 * untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "support/program_run.h"
#include "support/set_bytes.h"

namespace {

const std::string BANNER = "\n---Street Indexing Utility---";

// The progress text follows the file name, or the threshold if one is shown, without a line break;
// the comparison is exact, so the expectation has to run them together too.
std::string run_texts(const std::string& base, const std::string& threshold_line = "") {
    return BANNER + "\n\nfile: " + base + threshold_line + "reading streets [ done]    \nComplete.\n";
}

// One pair per name, in the order of .kv3. A pair of -1 and -1 is a name without streets; -2 in
// the first place marks a name above the threshold, with the last street still given.
Bytes kv4_bytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    Bytes out = companion_header_bytes("STREET FILE4");
    for (const auto& [first, last] : entries) {
        put32(out, first);
        put32(out, last);
    }
    return out;
}

// One number per street: the next street with the same name, or -1 at the end of a chain and for a
// deleted street.
Bytes kv5_bytes(const std::vector<std::int32_t>& next) {
    Bytes out = companion_header_bytes("STREET FILE5");
    for (const std::int32_t street : next) put32(out, street);
    return out;
}

// The name is a parameter because a deleted street may carry a valid number or one beyond the
// list, and neither may affect the index.
StreetBytes deleted_street(std::int32_t name) { return {5, 5, 6, 6, name, 3, 0, 3, 0, 0, true}; }

// Name 0 has streets 0, 2 and 4; name 1 has 1 and 5; name 2 only the deleted street 3; name 3 none. The
// deleted street 6 names no name at all.
void write_worked_set(const TestFolder& folder) {
    folder.write("town.kv1", kv1_bytes({{1, 1, 2, 2, 0}, {1, 1, 2, 2, 1}, {1, 1, 2, 2, 0}, deleted_street(2),
                                        {1, 1, 2, 2, 0}, {1, 1, 2, 2, 1}, deleted_street(9)}));
    folder.write("town.kv2", kv2_bytes({}));
    folder.write("town.kv3", kv3_bytes({"A", "B", "C", "D"}));
}

// Name 0 runs 0, 2, 4 and name 1 runs 1, 5, so entry 0 holds 2, entry 2 holds 4 and entry 1 holds
// 5. Entries 3 and 6 are the deleted streets. The same chains are expected at every threshold, as
// marking changes only .KV4.
const Bytes WORKED_CHAINS = kv5_bytes({2, 5, 4, -1, -1, -1, -1});

}  // namespace

// One command line for the worked set, with the threshold text it prints and the .KV4 pairs it
// gives.
struct ThresholdCase {
    std::vector<std::string> arguments;
    std::string threshold_line;
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;
};

// A name with more than threshold + 1 streets is not chained; a negative threshold marks even a name without
// streets, as the comparison of the count with it gives.
TEST(KvIndex, ChainsEachNamesStreetsAndMarksThoseAboveTheThreshold) {
    // The streets after the first are what is counted: 2, 1, 0 and 0 for the four names. With /T=1
    // only name 0 is above, with /T=0 name 1 is as well, and with /T=-1 even a count of 0 is. The
    // unknown option /X=0 changes nothing and prints nothing.
    const std::vector<ThresholdCase> cases = {
        {{"town"}, "", {{0, 4}, {1, 5}, {-1, -1}, {-1, -1}}},
        {{"town", "/X=0"}, "", {{0, 4}, {1, 5}, {-1, -1}, {-1, -1}}},
        {{"town", "/T=1"}, "\nIndex threshold: 1", {{-2, 4}, {1, 5}, {-1, -1}, {-1, -1}}},
        {{"town", "/t=0"}, "\nIndex threshold: 0", {{-2, 4}, {-2, 5}, {-1, -1}, {-1, -1}}},
        {{"town", "/T=-1"}, "\nIndex threshold: -1", {{-2, 4}, {-2, 5}, {-2, -1}, {-2, -1}}},
    };
    for (const ThresholdCase& c : cases) {
        TestFolder folder;
        write_worked_set(folder);
        const ProgramRun run = run_program("kv-index", c.arguments, folder.path());
        const std::string name = c.arguments.back();
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_EQ(run.out, run_texts("town", c.threshold_line)) << name;
        EXPECT_EQ(folder.read("town.KV4"), kv4_bytes(c.entries)) << name;
        EXPECT_EQ(folder.read("town.KV5"), WORKED_CHAINS) << name;
    }
}

// The count of further streets stops at 32000, so a threshold of 32000 keeps every name chained.
TEST(KvIndex, HoldsTheStreetCountOfANameAt32000) {
    // There are 32099 further streets, but the count stays at 32000. That is not above 32000, so
    // the name remains chained, and it is above 31999, so the second run marks it. The last street
    // is 32099 in both, so the chain itself is not cut short.
    TestFolder folder;
    folder.write("big.kv1", kv1_bytes(std::vector<StreetBytes>(32100, StreetBytes{1, 1, 2, 2, 0})));
    folder.write("big.kv2", kv2_bytes({}));
    folder.write("big.kv3", kv3_bytes({"LONG ROAD"}));
    EXPECT_EQ(run_program("kv-index", {"big", "/T=32000"}, folder.path()).status, 0);
    EXPECT_EQ(folder.read("big.KV4"), kv4_bytes({{0, 32099}}));
    EXPECT_EQ(run_program("kv-index", {"big", "/T=31999"}, folder.path()).status, 0);
    EXPECT_EQ(folder.read("big.KV4"), kv4_bytes({{-2, 32099}}));
}

// A set large enough to be shared among the cores in several runs: the chains and the counts of every name
// run on across the runs' ends as one pass through the streets gives them, for names found in every run, in
// some runs only, and in one street only.
TEST(KvIndex, ChainsNamesAcrossTheRunsOfALargeSet) {
    constexpr std::int32_t STREETS = 300000;
    constexpr std::int32_t NAMES = 62;
    std::vector<StreetBytes> streets;
    for (std::int32_t i = 0; i < STREETS; ++i) {
        // Every third street has name 0 and so spans all the runs. The others change name every
        // 7000 streets, which reaches names 1 to 43 and leaves 44 to 60 without streets. Name 61
        // has only street 250001, which is not a multiple of 97 and so is not deleted.
        const std::int32_t name = i == 250001 ? 61 : i % 3 == 0 ? 0 : 1 + (i / 7000) % 60;
        streets.push_back(i % 97 == 0 ? deleted_street(name) : StreetBytes{1, 1, 2, 2, name});
    }
    std::vector<std::int32_t> next(STREETS, -1);
    std::vector<std::pair<std::int32_t, std::int32_t>> entries(NAMES, {-1, -1});
    std::vector<std::int32_t> counts(NAMES, 0);
    // The expected result comes from a plain single pass: the first street of a name opens its
    // chain, and each later one is entered as the successor of the last street seen before it.
    for (std::int32_t i = 0; i < STREETS; ++i) {
        if (i % 97 == 0) continue;
        auto& [first, last] = entries[static_cast<size_t>(streets[static_cast<size_t>(i)].name)];
        if (first < 0) first = i;
        else next[static_cast<size_t>(last)] = i;
        last = i;
        ++counts[static_cast<size_t>(streets[static_cast<size_t>(i)].name)];
    }
    // Guards the test data: without more than 32001 streets for name 0, the run below would not
    // show that the count is held at its limit when the runs are put together.
    ASSERT_GT(counts[0], 32001);
    TestFolder folder;
    folder.write("large.kv1", kv1_bytes(streets));
    folder.write("large.kv2", kv2_bytes({}));
    folder.write("large.kv3", kv3_bytes(std::vector<std::string>(NAMES, "ROAD")));
    EXPECT_EQ(run_program("kv-index", {"large", "/T=32000"}, folder.path()).status, 0);
    EXPECT_EQ(folder.read("large.KV4"), kv4_bytes(entries));
    EXPECT_EQ(folder.read("large.KV5"), kv5_bytes(next));
    // Name 0 has more streets than the count holds, and more than 30001 only with those of every run.
    EXPECT_EQ(run_program("kv-index", {"large", "/T=30000"}, folder.path()).status, 0);
    // Only name 0 passes 30000; each of the others has fewer than 7000 streets. The links of .KV5
    // therefore stay the same.
    entries[0].first = -2;
    EXPECT_EQ(folder.read("large.KV4"), kv4_bytes(entries));
    EXPECT_EQ(folder.read("large.KV5"), kv5_bytes(next));
}

// Both names get empty pairs, and .KV5 is still written, with nothing after its header.
TEST(KvIndex, IndexesASetWithoutStreets) {
    TestFolder folder;
    folder.write("new.kv1", kv1_bytes({}));
    folder.write("new.kv2", kv2_bytes({}));
    folder.write("new.kv3", kv3_bytes({"A", "B"}));
    EXPECT_EQ(run_program("kv-index", {"new"}, folder.path()).status, 0);
    EXPECT_EQ(folder.read("new.KV4"), kv4_bytes({{-1, -1}, {-1, -1}}));
    EXPECT_EQ(folder.read("new.KV5"), kv5_bytes({}));
}

// An index file of another case is replaced under its own name, so no two stand side by side.
TEST(KvIndex, ReplacesAnIndexWhoseNamesDifferInCase) {
    TestFolder folder;
    write_worked_set(folder);
    // The old contents differ from the right ones, so a file left as it was would not pass for a
    // new one.
    folder.write("town.kv4", kv4_bytes({{7, 7}}));
    folder.write("Town.Kv5", kv5_bytes({7}));
    EXPECT_EQ(run_program("kv-index", {"town"}, folder.path()).status, 0);
    // Capitals sort before small letters, which puts Town.Kv5 first.
    EXPECT_EQ(folder.files(),
              (std::vector<std::string>{"Town.Kv5", "town.kv1", "town.kv2", "town.kv3", "town.kv4"}));
    EXPECT_EQ(folder.read("Town.Kv5"), WORKED_CHAINS);
}

// The largest list taken; 40000 names are refused further down. All names have the same text, yet
// only the last gets street 0, so streets are matched to names by number and not by text.
TEST(KvIndex, TakesUpTo39999Names) {
    TestFolder folder;
    folder.write("many.kv1", kv1_bytes({{1, 1, 2, 2, 39998}}));
    folder.write("many.kv2", kv2_bytes({}));
    folder.write("many.kv3", kv3_bytes(std::vector<std::string>(39999, "SAME")));
    EXPECT_EQ(run_program("kv-index", {"many"}, folder.path()).status, 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> entries(39999, {-1, -1});
    entries.back() = {0, 0};
    EXPECT_EQ(folder.read("many.KV4"), kv4_bytes(entries));
}

// One change to the worked set, or one bad argument, with the message it must lead to.
struct FailureCase {
    const char* name;
    std::function<void(const TestFolder&)> change;  // made to the worked set
    std::vector<std::string> arguments;
    std::string err;
};

// Each fails with status 1 and leaves every file as it was.
TEST(KvIndex, RefusesMissingAndDamagedFilesAndAnIndexItCannotWrite) {
    auto file_error = [](const std::string& label) { return "\n*** 100 Read/Write Error on file: " + label + " ***\n"; };
    // Replaces the whole .kv1, so a case states only the streets or the header field that matters
    // to it.
    auto streets = [](std::vector<StreetBytes> list, StreetHeaderBytes header = {}) {
        return [list, header](const TestFolder& f) { f.write("town.kv1", kv1_bytes(list, header)); };
    };
    auto names = [](Bytes bytes) { return [bytes](const TestFolder& f) { f.write("town.kv3", bytes); }; };
    auto remove = [](const std::string& file) {
        return [file](const TestFolder& f) { std::filesystem::remove(f / file); };
    };
    // An index file that exists but may not be written. It is created before the snapshot, so the
    // run must leave it there as it is.
    auto read_only_index = [](const std::string& file) {
        return [file](const TestFolder& f) {
            f.write(file, Bytes(300, 0));
            std::filesystem::permissions(f / file, std::filesystem::perms::owner_read);
        };
    };
    Bytes short_streets = kv1_bytes({{1, 1, 2, 2, 0}, {1, 1, 2, 2, 0}});
    // One byte less leaves the second street incomplete while the header still counts two.
    short_streets.resize(short_streets.size() - 1);
    Bytes negative_names = kv3_bytes({});
    // Sets the sign bit of the name count.
    negative_names[53] = 0x80;
    Bytes short_names = kv3_bytes({"A", "B", "C", "D"});
    // Takes away exactly one name record of 30 bytes, so the file ends on a record boundary and
    // only the count shows the loss.
    short_names.resize(short_names.size() - 30);
    const std::string streets_error = file_error("(input file(s) .KV1 )");
    const std::string names_error = file_error("(input file(s) .KV3 )");
    // With names 0 to 3 in the set, 4 is the first number that names nothing. A street in use may
    // not carry it, whereas the deleted street of the worked set carries 9 without harm.
    const std::vector<FailureCase> cases = {
        {"no .kv1", remove("town.kv1"), {"town"}, streets_error},
        {"no .kv2", remove("town.kv2"), {"town"}, file_error("(input file(s) .KV2 )")},
        {"no .kv3", remove("town.kv3"), {"town"}, names_error},
        {"wrong identification", streets({}, {.identification = "STREET FILE3"}), {"town"},
         "\nThe input file (.KV1) is not a valid street file. " + file_error("(.KV1 header)")},
        {"wrong version", streets({}, {.version = "V3.1"}), {"town"},
         "\nThe input file is not a version 3.0 street file. " + file_error("(.KV1 header version)")},
        {"40000 names", names(kv3_bytes(std::vector<std::string>(40000, "X"))), {"town"},
         "\n The name list is too large to process.\n Try running the utility KV-NAME first.\n"},
        {"a street naming no name", streets({{1, 1, 2, 2, 0}, {1, 1, 2, 2, 4}}), {"town"}, streets_error},
        {"a street with a negative name", streets({{1, 1, 2, 2, -1}}), {"town"}, streets_error},
        {"fewer streets than counted", [&](const TestFolder& f) { f.write("town.kv1", short_streets); }, {"town"},
         streets_error},
        {"a street header cut short", [](const TestFolder& f) { f.write("town.kv1", Bytes(299, 0)); }, {"town"},
         streets_error},
        {"a negative name count", names(negative_names), {"town"}, names_error},
        {"fewer names than counted", names(short_names), {"town"}, names_error},
        {"threshold no number", [](const TestFolder&) {}, {"town", "/T=x"}, "\nIncorrect threshold value.\n"},
        {"threshold beyond 16 bits", [](const TestFolder&) {}, {"town", "/T=40000"}, "\nIncorrect threshold value.\n"},
        {"read-only .KV4", read_only_index("town.KV4"), {"town"}, file_error("(.KV4 output file )")},
        {"read-only .kv5", read_only_index("town.kv5"), {"town"}, file_error("(.KV5 output file )")},
    };
    for (const FailureCase& c : cases) {
        TestFolder folder;
        write_worked_set(folder);
        c.change(folder);
        // Taken after the change, so that only the program's own writing could make a difference.
        const std::map<std::string, Bytes> before = folder.contents();
        const ProgramRun run = run_program("kv-index", c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        // This also shows that no new index file is left behind, for instance a .KV4 when only
        // .KV5 cannot be written.
        EXPECT_EQ(folder.contents(), before) << c.name;
    }
}

// A call without arguments ends with status 1, yet its help goes to the normal output.
TEST(KvIndex, ShowsUsageWithoutAFileName) {
    TestFolder folder;
    const ProgramRun run = run_program("kv-index", {}, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, BANNER +
                           "\n\nThis utility speeds up street and address searches."
                           "\nTwo files are created with the filename given and the"
                           "\nextensions .KV4 & .Kv5."
                           "\nYou must specify an input file:"
                           "\nExample:\n     C:> KV-INDEX FILENAME       <RETURN> \n");
}
