/*
 * Runs the kv-sort program on street sets built byte by byte and checks its exit status, its texts
 * and the files it leaves. Each test fills a TestFolder, passes that folder's path to run_program
 * and reads the results back from it. The rule behind the expected files: a deleted street is
 * dropped, one whose two y values differ by less than 100 goes into the front part in order of its
 * smaller y, and the rest follow in input order. A street's address record moves with it, and the
 * header's sort_max becomes the size of the front part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::HasSubstr;

namespace {

const std::string BANNER = "\n---Street Sorting Utility (V1.10) ---";

// What a run says into a pipe, where only the closing texts of the countdowns appear.
std::string run_texts(const std::string& in, const std::string& out, long sorted, long unsorted, long deleted,
                      bool without_addresses = false) {
    // The result is compared with the program's output as a whole, so trailing blanks and line
    // breaks count. The /KV2OFF line comes between the file names and the temporary file's line.
    // The caller works out the three totals by hand; sorted plus unsorted is the number of streets
    // in the output, while deleted ones appear in that last total alone.
    return BANNER + "\n\nin: " + in + ", out: " + out +
           (without_addresses ? "\nKV2OFF: KV2 address file skipped." : "") +
           "\nCreating temporary file: KV-SORT.TMP ...\nSorting the streets...\n done   "
           "\nWriting the output street files...\nwriting sorted streets  [done]      \n"
           "writing unsorted streets  [done]      \nsorted   street total = " + std::to_string(sorted) +
           "\nunsorted street total = " + std::to_string(unsorted) + "\ndeleted  street total = " +
           std::to_string(deleted) + "\nComplete.\n\n*** Note: You must rerun KV-INDEX before using the output file. ***\n";
}

void make_read_only(const TestFolder& folder, const std::string& name) {
    using std::filesystem::perms;
    // With no option given, permissions() replaces the whole mode, so the owner's write bit goes
    // too. The mode binds ordinary users but not root, so the cases built on this need a test run
    // without root's rights.
    std::filesystem::permissions(folder / name, perms::owner_read | perms::group_read | perms::others_read);
}

// Both index files carry a header and a few 0xFF bytes, so they exist and are not empty. The first
// test expects them to be gone after the run.
const Bytes STALE_NAME_INDEX = concat({companion_header_bytes("STREET FILE4"), Bytes(8, 0xFF)});
const Bytes STALE_STREET_CHAINS = concat({companion_header_bytes("STREET FILE5"), Bytes(4, 0xFF)});

}  // namespace

// Keys 500 300 100 200 500 240: street 2 is deleted, 1 and 4 span 150 and 100, 3 spans 99. Address texts are
// cut to their fields (2, 2, 5, 5) before blanks go: "N S" and the zip "12 34X" fill theirs without a NUL.
TEST(KvSort, WritesTheShortStreetsInKeyOrderThenTheRestWithTheirAddresses) {
    TestFolder folder;
    // The y values are the second and fourth of each row. Counting from 0, street 3 (200 to 299,
    // key 200), street 5 (250 to 240, key 240) and street 0 (key 500) form the sorted part.
    // Streets 1 and 4 follow in input order, although key 300 would come before 500. The input's
    // sort_max of 2 must not survive: the output holds 3.
    folder.write("town.kv1", kv1_bytes({{10, 500, 20, 520, 0},
                                        {10, 300, 20, 450, 1},
                                        {10, 100, 20, 100, 0, 3, 0, 3, 0, 0, true},
                                        {10, 200, 20, 299, 1, 5, 2, 1, 1, 2},
                                        {10, 600, 20, 500, 0},
                                        {10, 250, 20, 240, 2}},
                                       {.title = "Worked Town", .sort_max = 2}));
    // Four records for six streets: streets 4 and 5 have none and must come out with default ones.
    // The order of cutting and cleaning shows in "N S", which is cut to "N " and then cleaned to
    // "N"; taking the blanks out first would give "NS". In the same way "12 34X" must become
    // "1234" and not "1234X".
    folder.write("town.kv2", kv2_bytes({{.left_a = 10, .left_b = 20, .left_direction = " N", .right_direction = "N S",
                                         .left_zip = "9 4 1"},
                                        {.right_a = 5, .left_direction = "", .right_zip = "12 34X"},
                                        {.left_a = 99},
                                        {.right_b = 7, .right_direction = "  ", .left_zip = "94110"}}));
    folder.write("city.kv3", kv3_bytes({"KEPT"}));
    folder.write("city.kv4", STALE_NAME_INDEX);
    // Spelt in upper case on purpose: the run gets the output name as "city", so the stale file is
    // found only if letter case is ignored.
    folder.write("CITY.KV5", STALE_STREET_CHAINS);

    const ProgramRun run = run_program("kv-sort", {"town", "city"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, run_texts("town", "city", 3, 2, 1));
    EXPECT_EQ(folder.read("city.kv1"), kv1_bytes({{10, 200, 20, 299, 1, 5, 2, 1, 1, 2},
                                                  {10, 250, 20, 240, 2},
                                                  {10, 500, 20, 520, 0},
                                                  {10, 300, 20, 450, 1},
                                                  {10, 600, 20, 500, 0}},
                                                 {.title = "Worked Town", .sort_max = 3}));
    // Same order as the streets above: records of streets 3, 5, 0, 1 and 4. The second and the
    // last are the defaults for the streets that had no record.
    EXPECT_EQ(folder.read("city.kv2"), kv2_bytes({{.right_b = 7, .left_zip = "94110"},
                                                  {},
                                                  {.left_a = 10, .left_b = 20, .left_direction = "N",
                                                   .right_direction = "N", .left_zip = "941"},
                                                  {.right_a = 5, .right_zip = "1234"},
                                                  {}}));
    // The exact list shows three things at once: both stale index files are gone, KV-SORT.TMP was
    // not left behind, and city.kv3, which the run does not make, is still there.
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"city.kv1", "city.kv2", "city.kv3", "town.kv1", "town.kv2"}));
}

// The sorted part in key order, each street with its address record; the streets of one key in any order.
namespace {

// Few distinct keys, so that many streets share each. The large set is written a block at a time.
void expect_random_set_ordered_by_key(int street_count) {
    // The seed is fixed and the standard defines this generator's sequence, so each run tests the
    // same set and a failure can be repeated.
    std::mt19937 random(11);
    // The values sit on both sides of the limit of 100 and in both directions: 99 and -99 belong
    // to the sorted part, 100 and -100 do not. A negative span makes yb the smaller value, so the
    // key must come from yb.
    const int spans[] = {0, 3, -40, 99, -99, 100, -100, 700};
    // The last 50 streets get no address record, so the address file is shorter than the street
    // file and default records are expected for them.
    const int with_address = street_count - 50;
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> addresses;
    for (int i = 0; i < street_count; ++i) {
        // Six values of ya and the sorted spans give at most 18 keys: 1000 to 1005 where ya is the
        // smaller, 960 to 965 for -40 and 901 to 906 for -99.
        const int ya = 1000 + static_cast<int>(random() % 6);
        const int yb = ya + spans[random() % 8];
        // The street's number i is stored in the street and, as left_a, in its address, so records
        // that look alike otherwise can still be told apart and a wrong pairing shows.
        streets.push_back({i % 50 + 1, ya, i % 50 + 2, yb, i, i % 16, 0, 3, 0, 0, random() % 9 == 0});
        if (i < with_address) addresses.push_back({.left_a = i});
    }
    // A street and its address as the output holds them, and the sort key of the street.
    using Placed = std::pair<int, Bytes>;
    // Joins the bytes of a street and its address into one value. If the program let an address
    // slip to another street of the same key, the joined bytes would match no expected value.
    auto placed = [](const StreetBytes& street, const AddressBytes& address) {
        return Placed{std::min(street.ya, street.yb), concat({street_bytes(street), address_bytes(address)})};
    };
    std::vector<Placed> expected_sorted;
    std::vector<StreetBytes> unsorted_streets;
    std::vector<AddressBytes> unsorted_addresses;
    for (size_t i = 0; i < streets.size(); ++i) {
        const StreetBytes& street = streets[i];
        const AddressBytes address =
            static_cast<int>(i) < with_address ? AddressBytes{.left_a = static_cast<int>(i)} : AddressBytes{};
        if (street.deleted) continue;
        if (std::abs(street.yb - street.ya) < 100) {
            expected_sorted.push_back(placed(street, address));
        } else {
            unsorted_streets.push_back(street);
            unsorted_addresses.push_back(address);
        }
    }

    TestFolder folder;
    folder.write("raw.kv1", kv1_bytes(streets));
    folder.write("raw.kv2", kv2_bytes(addresses));
    const ProgramRun run = run_program("kv-sort", {"raw", "city"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    const Bytes kv1 = folder.read("city.kv1");
    const Bytes kv2 = folder.read("city.kv2");
    const size_t sorted = expected_sorted.size();
    // These must be ASSERTs: the slices below are cut by the expected counts and would run past
    // the end of a file that is too short. A fatal check returns from this function alone, so the
    // caller still goes on to its next set.
    ASSERT_EQ(kv1.size(), 300 + 14 * (sorted + unsorted_streets.size()));
    ASSERT_EQ(kv2.size(), 300 + 34 * (sorted + unsorted_streets.size()));
    std::vector<Placed> written_sorted;
    for (size_t k = 0; k < sorted; ++k) {
        const Bytes street(kv1.begin() + 300 + 14 * k, kv1.begin() + 300 + 14 * (k + 1));
        const Bytes address(kv2.begin() + 300 + 34 * k, kv2.begin() + 300 + 34 * (k + 1));
        // Puts a signed 16-bit value together from two bytes, low byte first: E8 03 gives 0x03E8,
        // which is 1000. In the 14 bytes of a street, ya starts at byte 2 and yb at byte 6.
        const auto y = [&](size_t at) { return static_cast<std::int16_t>(street[at] | street[at + 1] << 8); };
        written_sorted.push_back({std::min(y(2), y(6)), concat({street, address})});
    }
    // Has to come before the sorts below, which would hide a wrong order. It compares keys alone,
    // since streets of one key may stand in any order.
    EXPECT_TRUE(std::is_sorted(written_sorted.begin(), written_sorted.end(),
                               [](const Placed& a, const Placed& b) { return a.first < b.first; }));
    // Sorting both lists by key and then by bytes turns the comparison into one of contents: no
    // street lost, doubled or given another's address, whatever the order within a key.
    std::sort(expected_sorted.begin(), expected_sorted.end());
    std::sort(written_sorted.begin(), written_sorted.end());
    EXPECT_EQ(written_sorted, expected_sorted);
    // The blank streets matter only for their number, which gives the header the right count; just
    // the first 300 bytes are compared.
    const Bytes header =
        kv1_bytes(std::vector<StreetBytes>(sorted + unsorted_streets.size()), {.sort_max = static_cast<int>(sorted)});
    EXPECT_TRUE(std::equal(kv1.begin(), kv1.begin() + 300, header.begin()));
    // The unsorted part is held to the input order, byte for byte. Each expected file brings its
    // own header of 300 bytes, which is left out of the comparison.
    const Bytes tail_streets = kv1_bytes(unsorted_streets);
    const Bytes tail_addresses = kv2_bytes(unsorted_addresses);
    EXPECT_EQ(Bytes(kv1.begin() + 300 + 14 * static_cast<std::ptrdiff_t>(sorted), kv1.end()),
              Bytes(tail_streets.begin() + 300, tail_streets.end()));
    EXPECT_EQ(Bytes(kv2.begin() + 300 + 34 * static_cast<std::ptrdiff_t>(sorted), kv2.end()),
              Bytes(tail_addresses.begin() + 300, tail_addresses.end()));
}

}  // namespace

TEST(KvSort, OrdersARandomSetByKeyWithEachStreetsAddress) {
    expect_random_set_ordered_by_key(700);
    expect_random_set_ordered_by_key(400000);
}

// A text that cleaning would change is cleaned, whatever hides behind its NUL or fills its field; one that
// it would leave as it is stays.
TEST(KvSort, CleansEachAddressTextThatCleaningWouldChange) {
    using namespace std::string_literals;
    struct Case {
        AddressBytes in;
        AddressBytes out;
    };
    // The s suffix keeps the text behind a NUL, where a plain literal would end. "9411\0" and "7"
    // are joined from two pieces because "\07" in one literal would be a single octal character.
    // An empty text and a lone tab both come out as the default record's text, and a text that
    // fills its field, like "94110", has no NUL to end it.
    const std::vector<Case> cases = {
        {{.left_direction = "N\0X"s, .right_zip = "94110"}, {.left_direction = "N", .right_zip = "94110"}},
        {{.right_direction = "NSX"}, {.right_direction = "NS"}},
        {{.left_zip = ""}, {}},
        {{.left_zip = "9411\0"s + "7"}, {.left_zip = "9411"}},
        {{.right_zip = "941107"}, {.right_zip = "94110"}},
        {{.left_direction = "\t"}, {}},
        {{.left_a = 3, .left_direction = "SW", .right_direction = "E", .left_zip = "1", .right_zip = "12345"},
         {.left_a = 3, .left_direction = "SW", .right_direction = "E", .left_zip = "1", .right_zip = "12345"}},
    };
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> in, out;
    for (size_t k = 0; k < cases.size(); ++k) {
        // Both ends have y = 100 + k, so the span is 0 and the keys rise with k. Each street thus
        // keeps its place, and out[k] can be compared with the cleaned in[k].
        streets.push_back({1, static_cast<int>(100 + k), 2, static_cast<int>(100 + k), 0});
        in.push_back(cases[k].in);
        out.push_back(cases[k].out);
    }
    TestFolder folder;
    folder.write("raw.kv1", kv1_bytes(streets));
    folder.write("raw.kv2", kv2_bytes(in));
    const ProgramRun run = run_program("kv-sort", {"raw", "city"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read("city.kv2"), kv2_bytes(out));
}

// The set that /KV2OFF gives can be indexed: its address file is that of a new set, not a stale one.
TEST(KvSort, WithoutAddressesWritesTheAddressFileOfANewSet) {
    TestFolder folder;
    // No town.kv2 is written, so the run succeeds only if /KV2OFF keeps the program from asking
    // for it. Spans 0 and 50 put both streets in the sorted part, 800 before 900.
    folder.write("town.kv1", kv1_bytes({{1, 900, 2, 900, 0}, {1, 800, 2, 850, 0}}));
    folder.write("city.kv2", kv2_bytes({{.left_a = 1}, {.left_a = 2}, {.left_a = 3}}));
    const ProgramRun run = run_program("kv-sort", {"town", "city", "/KV2OFF"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, run_texts("town", "city", 2, 0, 0, true));
    EXPECT_EQ(folder.read("city.kv1"), kv1_bytes({{1, 800, 2, 850, 0}, {1, 900, 2, 900, 0}}, {.sort_max = 2}));
    // The old file held three records that belong to other streets; what remains is a bare header
    // with none.
    EXPECT_EQ(folder.read("city.kv2"), companion_header_bytes("STREET FILE2"));
}

TEST(KvSort, CopiesTheHeadersOfAnEmptySet) {
    TestFolder folder;
    Bytes header = kv1_bytes({}, {.title = "Nothing Yet", .sort_max = 0});
    // The changed bytes, here and at 200 of the address file, tell a copied header from one built
    // anew, which would not hold them.
    header[299] = 0x5A;  // a reserved byte, kept as it stands
    Bytes addresses = companion_header_bytes("STREET FILE2");
    addresses[200] = 0x33;
    folder.write("new.kv1", header);
    folder.write("new.kv2", addresses);
    const ProgramRun run = run_program("kv-sort", {"new", "out"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, run_texts("new", "out", 0, 0, 0));
    EXPECT_EQ(folder.read("out.kv1"), header);
    EXPECT_EQ(folder.read("out.kv2"), addresses);
}

struct FailureCase {
    const char* name;
    std::function<void(const TestFolder&)> setup;
    std::vector<std::string> arguments;
    std::string label;
};

// Each fails with the file error of its label and leaves every file as it was.
TEST(KvSort, RefusesMissingAndDamagedInputAndOutputsItCannotWrite) {
    const Bytes town_kv1 = kv1_bytes({{1, 1, 2, 2, 0}, {3, 3, 4, 4, 0}});
    const Bytes town_kv2 = kv2_bytes({{.left_a = 4}});
    auto town = [&](const TestFolder& f) {
        f.write("town.kv1", town_kv1);
        f.write("town.kv2", town_kv2);
    };
    // The inner lambda runs later, when a case is set up, so it copies read_only, whose original
    // is gone by then. The other names it refers to are locals of the test and outlive the cases.
    // The files are written first and made read-only last, as the mode would block the writing.
    auto town_with_old_output = [&](const std::string& read_only) {
        return [&, read_only](const TestFolder& f) {
            town(f);
            f.write("out.kv1", kv1_bytes({}));
            f.write("out.kv2", kv2_bytes({}));
            make_read_only(f, read_only);
        };
    };
    // The header still counts two streets, but the last 14 bytes, one street, are cut off.
    Bytes counted_beyond = town_kv1;
    counted_beyond.resize(counted_beyond.size() - 14);
    Bytes negative = kv1_bytes({});
    // Bytes 124 to 127 hold the street count; four times 0xFF reads as -1.
    negative[124] = negative[125] = negative[126] = negative[127] = 0xFF;
    const std::string input = "(input file(s) )";
    const std::string output = "(output file(s) )";
    // Cases about a damaged .kv1 pass /KV2OFF, so that the absent .kv2 cannot be what fails. The
    // case of the lower-case option works the other way round: "/kv2off" is not taken as the
    // option, and so the missing .kv2 is an input error.
    const std::vector<FailureCase> cases = {
        {"no .kv1", [&](const TestFolder& f) { f.write("town.kv2", town_kv2); }, {"town", "out"}, input},
        {"no .kv2", [&](const TestFolder& f) { f.write("town.kv1", town_kv1); }, {"town", "out"}, input},
        {"/kv2off is not the option", [&](const TestFolder& f) { f.write("town.kv1", town_kv1); },
         {"town", "out", "/kv2off"}, input},
        {"a header cut short", [&](const TestFolder& f) { f.write("town.kv1", Bytes(120, 0)); },
         {"town", "out", "/KV2OFF"}, input},
        {"more streets counted than stored", [&](const TestFolder& f) { f.write("town.kv1", counted_beyond); },
         {"town", "out", "/KV2OFF"}, input},
        {"a negative count", [&](const TestFolder& f) { f.write("town.kv1", negative); }, {"town", "out", "/KV2OFF"},
         input},
        {"output is input, in another case", town, {"town", "TOWN"}, output},
        {"output is input, by another path", town, {"town", "./town"}, output},
        {"output is input, without addresses", town, {"town", "Town", "/KV2OFF"}, output},
        {"output folder missing", town, {"town", "nowhere/out"}, output},
        {"read-only output", town_with_old_output("out.kv1"), {"town", "out"}, output},
        {"read-only output address file", town_with_old_output("out.kv2"), {"town", "out"}, output},
    };
    for (const FailureCase& c : cases) {
        TestFolder folder;
        c.setup(folder);
        // Taken after the setup and compared by name and content after the run, so a leftover
        // temporary file or a half-written output fails the case too.
        const std::map<std::string, Bytes> before = folder.contents();
        const ProgramRun run = run_program("kv-sort", c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, "\n*** 100 Read/Write Error on file: " + c.label + " ***\n") << c.name;
        EXPECT_EQ(folder.contents(), before) << c.name;
    }
}

TEST(KvSort, ShowsUsageWithoutTwoNames) {
    TestFolder folder;
    const ProgramRun run = run_program("kv-sort", {"town"}, folder.path());
    EXPECT_EQ(run.status, 1);
    // The usage goes to standard output, not to the error stream, though the exit status is 1.
    EXPECT_EQ(run.out, BANNER +
                           "\nYou must specify an input file and output file."
                           "\nExample #1:\n     C:> KV-SORT FILEIN FILEOUT     <RETURN> "
                           "\nIMPORTANT: KV-SORT does not create a new .KV3 file (to save space)."
                           "\nBefore using the output file, copy the input .KV3 file to the"
                           "\noutput name."
                           "\nWhen working with maps that do not have any address or zip data,"
                           "\nadding /KV2OFF will disable address file processing (.KV2) and"
                           "\nsave disk space."
                           "\nExample #2:\n     C:> KV-SORT FILEIN FILEOUT /KV2OFF   <RETURN> \n");
}
