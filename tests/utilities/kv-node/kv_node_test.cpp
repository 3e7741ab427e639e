/*
 * Writes a street set into a folder, runs the kv-node program on it and compares the files and
 * messages that result. Expected cuts come from two sources: tables worked by hand, and
 * every_pair_node_pass applied in memory to copies of the same bytes, with sets drawn from seeded
 * random numbers. The other tests cover file names and leftover index files, bytes outside the
 * records, damaged or locked input, failing writes and the largest number of streets. Where a run
 * fails, the street file must be left as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "every_pair_pass.h"
#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string BANNER = "\n--- Street Node Extractor ---\n    Version 1.0\n";
// The first line appears only when a file is missing; the second alone reports one that exists but
// cannot be opened.
const std::string NOT_FOUND = "\n* File not found.\n*** 100 Read/Write Error on file: (input file(s) ) ***\n";
const std::string NOT_A_STREET_FILE =
    "\nThe input file (.KV1) is not a valid street file. \n*** 100 Read/Write Error on file: (.KV1 header) ***\n";

// What a successful run prints into a pipe, where the countdowns show only their closing texts.
std::string success_output(const std::string& base, long start, long end) {
    // Compared exactly, so spaces before line ends matter. start and end are numbers of street
    // records; each street that is really cut in two adds one.
    return BANNER + "\n\nfile in: " + base + "\nreading streets [ done]     \ncreating street nodes  [ done]    " +
           "\n starting street total: " + std::to_string(start) + " \n ending   street total: " + std::to_string(end) +
           " \n\nComplete.\n";
}

// The two names match the name numbers 0 and 1 that the streets in these tests use. The program
// needs the .kv3 to be there, though cutting does not change it.
void write_set(const TestFolder& folder, const Bytes& kv1, const Bytes& kv2) {
    folder.write("town.kv1", kv1);
    folder.write("town.kv2", kv2);
    folder.write("town.kv3", kv3_bytes({"MAIN ST", "OAK AVE"}));
}

// A .kv1 whose sort_max counts all its streets, as a sorted set's does; the run sets it to 0.
Bytes sorted_kv1(const std::vector<StreetBytes>& streets) {
    return kv1_bytes(streets, {.sort_max = static_cast<std::int32_t>(streets.size())});
}

// addresses may be shorter than streets: a street without a record is cut all the same, but its
// pieces get no address. cut_streets lists the kept pieces at their old places first, then the
// appended ones in the order the cuts make them.
struct CutCase {
    const char* name;
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> addresses;
    std::vector<StreetBytes> cut_streets;
    std::vector<AddressBytes> cut_addresses;
};

// Worked by hand, with the crossing points computed in doubles by another program.
std::vector<CutCase> worked_cuts() {
    // Cut half way, the left side 1 to 99 gives 49.99..., which becomes 49 and is odd like its
    // start; the right side 2 to 100 gives 50 in the same way. The cut number ends one piece and
    // starts the other.
    const AddressBytes x_numbers{1, 99, 2, 100, "N", ".", "94110", "."};
    // Street 1 has no address, but storing the second piece of street 0 as record 2 makes the file
    // grow through record 1, which stays all zero. No record 3 follows, because street 1 had
    // nothing to copy.
    const AddressBytes zero_record{0, 0, 0, 0, "", "", "", ""};
    // In the case of the appended piece, streets 0 and 1 cross at (150,100) and add records 3 and
    // 4. Record 4, from (100,100) to (150,100), is then crossed by street 2 at (120,100), which
    // adds records 5 and 6: three streets become seven. In the T junction the piece that would
    // replace street 1 has no length, so that street stays whole while the other is cut.
    return {
        {"an X at (150,150); a ramp cut at its middle takes the level of end A; the unread street gets no address",
         {{100, 100, 200, 200, 0, 3, 0, 3, 0, 1}, {100, 200, 200, 100, 1, 2, 1, 1, 2, 2, true}},
         {x_numbers},
         {{100, 100, 150, 150, 0, 3, 0, 3, 0, 0},
          {150, 150, 200, 100, 1, 2, 1, 1, 2, 2, true},
          {150, 150, 200, 200, 0, 3, 0, 3, 0, 1},
          {100, 200, 150, 150, 1, 2, 1, 1, 2, 2, true}},
         {{1, 49, 2, 50, "N", ".", "94110", "."}, zero_record, {49, 99, 50, 100, "N", ".", "94110", "."}}},
        {"a T junction cuts the street it ends on only",
         {{100, 100, 200, 100, 0}, {150, 100, 150, 200, 1}},
         {},
         {{150, 100, 200, 100, 0}, {150, 100, 150, 200, 1}, {100, 100, 150, 100, 0}},
         {}},
        {"slopes 1.0 and 1.01 are parallel",
         {{1000, 1000, 2000, 2000, 0}, {1000, 995, 2000, 2005, 1}},
         {},
         {{1000, 1000, 2000, 2000, 0}, {1000, 995, 2000, 2005, 1}},
         {}},
        {"slopes 1.0 and 1.03 cross at (1499.99..., 1499.99...), truncated",
         {{1000, 1000, 2000, 2000, 0}, {1000, 985, 2000, 2015, 1}},
         {},
         {{1000, 1000, 1499, 1499, 0},
          {1000, 985, 1499, 1499, 1},
          {1499, 1499, 2000, 2000, 0},
          {1499, 1499, 2000, 2015, 1}},
         {}},
        {"numbers 100..148..198, a 0 0 side stays, a ramp cut nearer end A takes A's level",
         {{100, 100, 200, 100, 0, 3, 0, 3, 1, 0}, {150, 80, 150, 150, 1, 3, 0, 3, 3, 0}},
         {{100, 198, 0, 0}, {0, 0, 201, 299}},
         {{150, 100, 200, 100, 0, 3, 0, 3, 1, 0},
          {150, 80, 150, 100, 1, 3, 0, 3, 3, 3},
          {100, 100, 150, 100, 0, 3, 0, 3, 1, 1},
          {150, 100, 150, 150, 1, 3, 0, 3, 3, 0}},
         {{148, 198, 0, 0}, {0, 0, 201, 229}, {100, 148, 0, 0}, {0, 0, 229, 299}}},
        {"a ramp cut nearer end B takes B's level on both sides of the cut",
         {{100, 100, 200, 100, 0, 3, 0, 3, 2, 0}, {170, 50, 170, 150, 1}},
         {},
         {{170, 100, 200, 100, 0, 3, 0, 3, 0, 0},
          {170, 50, 170, 100, 1},
          {100, 100, 170, 100, 0, 3, 0, 3, 2, 0},
          {170, 100, 170, 150, 1}},
         {}},
        {"an appended piece is cut by a later street",
         {{150, 50, 150, 150, 0}, {100, 100, 300, 100, 1}, {120, 50, 120, 150, 0}},
         {},
         {{150, 50, 150, 100, 0},
          {150, 100, 300, 100, 1},
          {120, 50, 120, 100, 0},
          {150, 100, 150, 150, 0},
          {120, 100, 150, 100, 1},
          {120, 100, 120, 150, 0},
          {100, 100, 120, 100, 1}},
         {}},
        {"an empty set", {}, {}, {}, {}},
    };
}

}  // namespace

TEST(KvNode, CutsEveryCrossingAsWorkedByHand) {
    for (const CutCase& c : worked_cuts()) {
        TestFolder folder;
        write_set(folder, sorted_kv1(c.streets), kv2_bytes(c.addresses));
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
        // The totals are counts of records before and after, so the hand-worked tables fix the
        // printed numbers too.
        EXPECT_EQ(run.out, success_output("town", long(c.streets.size()), long(c.cut_streets.size()))) << c.name;
        EXPECT_EQ(folder.read("town.kv1"), kv1_bytes(c.cut_streets)) << c.name;
        EXPECT_EQ(folder.read("town.kv2"), kv2_bytes(c.cut_addresses)) << c.name;
        EXPECT_EQ(folder.read("town.kv3"), kv3_bytes({"MAIN ST", "OAK AVE"})) << c.name;
    }
}

TEST(KvNode, ReplacesTheSetAndRemovesItsNameIndex) {
    TestFolder folder;
    write_set(folder, sorted_kv1({{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}}), kv2_bytes({}));
    folder.write("TOWN.KV4", companion_header_bytes("STREET FILE4"));
    folder.write("TOWN.KV5", companion_header_bytes("STREET FILE5"));
    // The argument's extension is dropped and its case ignored when the files are looked up, yet
    // the printed name keeps the case and the folder as typed.
    const ProgramRun run = run_program("kv-node", {"./Town.map"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, success_output("./Town", 2, 4));
    // The index files, written in capitals, must be gone, and the set must keep its own lower-case
    // names with no working file beside it.
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"town.kv1", "town.kv2", "town.kv3"}));
}

TEST(KvNode, RewritesOnlyTheCountsAndTheRecordsItWrites) {
    // A title that fills its field without a NUL, a .kv1 with a record and a part of one behind its counted
    // records, and a .kv2 that ends in part of a record.
    Bytes kv1 = kv1_bytes({{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}}, {.sort_max = 2});
    for (size_t at = 35; at < 85; ++at) kv1[at] = 'T';
    // This record lies behind the two that the header counts, so it is not a street; the first
    // appended piece is written over it.
    const Bytes behind = street_bytes({7, 7, 9, 9, 0});
    kv1.insert(kv1.end(), behind.begin(), behind.end());
    kv1.insert(kv1.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    Bytes kv2 = kv2_bytes({{1, 9}, {}});
    // Appended addresses start where the counted records end, at byte 368, so these three bytes
    // are overwritten by record 2.
    kv2.insert(kv2.end(), {0xAA, 0xBB, 0xCC});
    TestFolder folder;
    write_set(folder, kv1, kv2);
    const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
    EXPECT_EQ(run.status, 0);

    Bytes cut_kv1 =
        kv1_bytes({{100, 100, 150, 150, 0}, {150, 150, 200, 100, 1}, {150, 150, 200, 200, 0}, {100, 200, 150, 150, 1}});
    for (size_t at = 35; at < 85; ++at) cut_kv1[at] = 'T';
    // The input has 31 bytes behind its two streets, and the two new records take 28 of them. The
    // last three stay, since the file is written over in place and not cut to its count.
    cut_kv1.insert(cut_kv1.end(), {15, 16, 17});
    EXPECT_EQ(folder.read("town.kv1"), cut_kv1);
    // Half way from 1 to 9 gives 4.99..., cut to 4 and then raised to 5 to stay odd like the
    // start.
    EXPECT_EQ(folder.read("town.kv2"), kv2_bytes({{1, 5}, {}, {5, 9}, {}}));
}

namespace {

// A random street of one of the kinds that make the pair loop work: short ones in every direction,
// horizontal and vertical ones, long ones, ones of no length; on a lattice, ends meet exactly.
StreetBytes random_street(std::mt19937& random, int origin_x, int origin_y, int area, int lattice) {
    // The standard fixes the numbers mt19937 yields but not how a distribution maps them, so a
    // seed stands for one set only within one standard library. Adding or moving a draw changes
    // everything drawn after it.
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto coordinate = [&](int origin, int offset) {
        // Dividing and multiplying in whole numbers rounds to a multiple of the lattice, so that
        // ends and crossings coincide often; a lattice of 1 changes nothing. The clamp keeps ends
        // drawn beyond the area inside 16 bits.
        return std::clamp((origin + offset) / lattice * lattice, -32768, 32767);
    };
    // Kinds 5 to 8 are horizontal, vertical, without length and long. The remaining six in ten
    // keep the short offset of up to 40 units.
    const int kind = number(0, 9);
    const int x = number(0, area), y = number(0, area);
    int xb = x + number(-40, 40), yb = y + number(-40, 40);
    if (kind == 5) yb = y, xb = number(0, area);
    if (kind == 6) xb = x, yb = number(0, area);
    if (kind == 7) xb = x, yb = y;
    if (kind == 8) xb = number(0, area), yb = number(0, area);
    StreetBytes street{coordinate(origin_x, x), coordinate(origin_y, y), coordinate(origin_x, xb),
                       coordinate(origin_y, yb), number(0, 1)};
    street.type = number(0, 15), street.grade = number(0, 15), street.traffic = number(0, 3);
    // At least half of the streets have equal levels; the others are ramps, where the choice of
    // the nearer end shows.
    street.level_a = number(0, 3), street.level_b = number(0, 1) ? street.level_a : number(0, 3);
    street.deleted = number(0, 7) == 0;
    return street;
}

AddressBytes random_address(std::mt19937& random) {
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    AddressBytes address;
    // A quarter of the sides stay 0 0, which a cut must not number. Starts and ends down to -5
    // bring in negative numbers, where rounding towards zero and the odd or even test differ from
    // the usual case.
    if (number(0, 3) > 0) address.left_a = number(-5, 3000), address.left_b = number(0, 3000);
    if (number(0, 3) > 0) address.right_a = number(0, 3000), address.right_b = number(-5, 3000);
    if (number(0, 1)) address.left_zip = std::to_string(number(10000, 99999)), address.right_direction = "SW";
    return address;
}

// The set's .kv2 in one of the shapes a set may have: whole, short, header only, shorter than its header,
// ending in part of a record, or longer than the .kv1.
Bytes random_kv2(std::mt19937& random, size_t streets) {
    std::vector<AddressBytes> addresses;
    const int shape = std::uniform_int_distribution<int>(0, 5)(random);
    // Half the records make the file grow through zero records when a piece is appended. Without
    // records no address can be read, so the file must stay as it is. Five extra records are
    // overwritten by the first pieces.
    const size_t count = shape == 1 ? streets / 2 : shape == 2 || shape == 3 ? 0 : shape == 5 ? streets + 5 : streets;
    for (size_t k = 0; k < count; ++k) addresses.push_back(random_address(random));
    Bytes kv2 = kv2_bytes(addresses);
    if (shape == 3) kv2.resize(100);
    // 17 bytes are half of an address record; the first appended address begins exactly where they
    // do.
    if (shape == 4) kv2.insert(kv2.end(), {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7});
    return kv2;
}

struct RandomSet {
    Bytes kv1;
    Bytes kv2;
};

// Everything is drawn from the one generator, so a failing set can be made again from the seed in
// the message.
RandomSet random_set(unsigned seed) {
    std::mt19937 random(seed);
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int streets = number(2, 500);
    // Small areas crowd the streets together and give many cuts; every fifth seed spreads them
    // four times as wide.
    const int area = number(60, 2500) * (seed % 5 == 0 ? 4 : 1);
    const int lattice = number(0, 2) == 0 ? number(2, 10) : 1;
    // Some sets lie at the edges of the 16-bit range, where a grown box is held to the range.
    const int origin = seed % 13 == 0 ? 32767 - area : seed % 17 == 0 ? -32768 : number(1, 32000 - area);
    std::vector<StreetBytes> records;
    for (int k = 0; k < streets; ++k) records.push_back(random_street(random, origin, origin, area, lattice));
    // Any sort count up to the number of streets is valid input, and the result must hold 0 in
    // each case.
    Bytes kv1 = kv1_bytes(records, {.sort_max = number(0, streets)});
    // One set in four carries an uncounted street and five stray bytes, which appended pieces
    // overwrite from the front.
    if (number(0, 3) == 0) {
        const Bytes behind = street_bytes(random_street(random, origin, origin, area, lattice));
        kv1.insert(kv1.end(), behind.begin(), behind.end());
        kv1.insert(kv1.end(), {1, 2, 3, 4, 5});
    }
    return {kv1, random_kv2(random, records.size())};
}

}  // namespace

TEST(KvNode, LeavesWhatTheLoopOverEveryPairLeavesOnRandomSets) {
    long cuts = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        const RandomSet set = random_set(seed);
        // Copies, because the pass changes its arguments and the program must start from the bytes
        // as they were made.
        FileBytes kv1 = set.kv1, kv2 = set.kv2;
        every_pair_node_pass(kv1, kv2);
        TestFolder folder;
        write_set(folder, set.kv1, set.kv2);
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        // Stops at the first seed that fails: the rest would add little, and the sum of cuts would
        // mean nothing.
        ASSERT_EQ(run.status, 0) << "seed " << seed << run.err;
        ASSERT_EQ(folder.read("town.kv1"), kv1) << "seed " << seed;
        ASSERT_EQ(folder.read("town.kv2"), kv2) << "seed " << seed;
        // Appended pieces are 14 bytes each, so growth counts them. Where 19 bytes lay behind the
        // streets, the first pieces fill those and the sum comes out up to two too low, which the
        // loose bound below allows.
        cuts += long(kv1.size() - set.kv1.size()) / 14;
    }
    EXPECT_GT(cuts, 10000);  // the sets are dense enough to cut often
}

// Streets copied, some with their ends swapped, among streets that cross them: the copies are listed
// together until cuts part them, and those cut by the street at work are found again.
TEST(KvNode, LeavesWhatTheLoopOverEveryPairLeavesWhereStreetsShareTheirEnds) {
    long cuts = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const int area = number(60, 600);
        const int origin = number(1, 30000);
        std::vector<StreetBytes> records;
        for (int k = number(5, 60); k > 0; --k) records.push_back(random_street(random, origin, origin, area, 1));
        for (int k = number(50, 400); k > 0; --k) {
            const size_t at = static_cast<size_t>(number(0, static_cast<int>(records.size()) - 1));
            // Three in four are copies of a street already in the list, which may itself be a
            // copy, so some ends are shared by many.
            StreetBytes street = number(0, 3) > 0 ? records[at] : random_street(random, origin, origin, area, 1);
            // Swapping the ends matters to the result: a horizontal street keeps the piece that
            // runs to its end B, so a swapped copy keeps the opposite piece from its original.
            if (number(0, 4) == 0) std::swap(street.xa, street.xb), std::swap(street.ya, street.yb);
            street.name = number(0, 1);
            // Inserted at a random place, so that copies stand before and after the streets that
            // cross them and meet the loop both as i and as j.
            records.insert(records.begin() + number(0, static_cast<int>(records.size())), street);
        }
        const Bytes kv1_made = kv1_bytes(records);
        const Bytes kv2_made = random_kv2(random, records.size());
        FileBytes kv1 = kv1_made, kv2 = kv2_made;
        every_pair_node_pass(kv1, kv2);
        TestFolder folder;
        write_set(folder, kv1_made, kv2_made);
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        ASSERT_EQ(run.status, 0) << "seed " << seed << run.err;
        ASSERT_EQ(folder.read("town.kv1"), kv1) << "seed " << seed;
        ASSERT_EQ(folder.read("town.kv2"), kv2) << "seed " << seed;
        cuts += long(kv1.size() - kv1_made.size()) / 14;
    }
    EXPECT_GT(cuts, 5000);
}

TEST(KvNode, FollowsAStreetThatACutLengthens) {
    // Each tooth of the comb passes one unit beyond the west end of street 0, so each cut lengthens it by a
    // unit. The grid's cells are 64 units wide from x = 34, where the last street begins: the third tooth lies
    // in a column that street 0 reaches only through the first two cuts.
    const std::vector<StreetBytes> streets = {{100, 100, 200, 100, 0}, {99, 50, 99, 150, 1}, {98, 50, 98, 150, 1},
                                              {97, 50, 97, 150, 1},    {96, 50, 96, 150, 1}, {34, 5000, 40, 5000, 1}};
    TestFolder folder;
    write_set(folder, kv1_bytes(streets), kv2_bytes({}));
    const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
    EXPECT_EQ(run.status, 0);
    FileBytes kv1 = kv1_bytes(streets), kv2 = kv2_bytes({});
    // After two cuts street 0 begins at x = 98, and its box grown by one reaches 97, the last x of
    // the first column (34 to 97). Before them its box ended at 99, in the next column.
    every_pair_node_pass(kv1, kv2);
    EXPECT_EQ(folder.read("town.kv1"), kv1);
    // Shows that the reference really cuts the third tooth; otherwise two results that both missed
    // it would agree.
    const Bytes third_tooth_cut = street_bytes({97, 50, 97, 100, 1});
    EXPECT_TRUE(std::equal(third_tooth_cut.begin(), third_tooth_cut.end(), kv1.begin() + 300 + 3 * 14));
}

struct FailureCase {
    const char* name;
    Bytes kv1;
    std::string err;
};

TEST(KvNode, RefusesAMissingOrDamagedSetAndLeavesItAsItWas) {
    const Bytes good = kv1_bytes({{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}});
    // Overlays a few bytes on a fresh copy of the sound file, so each case has a single fault.
    auto with = [&](size_t at, std::initializer_list<std::uint8_t> bytes) {
        Bytes kv1 = good;
        std::copy(bytes.begin(), bytes.end(), kv1.begin() + static_cast<std::ptrdiff_t>(at));
        return kv1;
    };
    Bytes unterminated = good;
    // Fills the bytes behind the identification, so that no NUL ends it there.
    for (size_t at = 12; at < 25; ++at) unterminated[at] = 'X';
    // Counts are little-endian: four FF bytes are -1, and 41 42 0F is 1000001, one more than a set
    // may hold. A count of 3 fails because only two streets are stored.
    const std::vector<FailureCase> cases = {
        {"a header cut short", Bytes(good.begin(), good.begin() + 200), NOT_A_STREET_FILE},
        {"a wrong identification", with(11, {'2'}), NOT_A_STREET_FILE},
        {"an identification without its end", unterminated, NOT_A_STREET_FILE},
        {"a wrong version", with(27, {'1'}),
         "\nThe input file is not a version 3.0 street file. \n*** 100 Read/Write Error on file: (.KV1 header version) "
         "***\n"},
        {"a negative street count", with(124, {0xFF, 0xFF, 0xFF, 0xFF}), NOT_A_STREET_FILE},
        {"a negative sort count", with(120, {0xFF, 0xFF, 0xFF, 0xFF}), NOT_A_STREET_FILE},
        {"more streets counted than stored", with(124, {3}), NOT_A_STREET_FILE},
        {"more streets counted than a set holds", with(124, {0x41, 0x42, 0x0F}), NOT_A_STREET_FILE},
    };
    for (const FailureCase& c : cases) {
        TestFolder folder;
        write_set(folder, c.kv1, kv2_bytes({}));
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        // The refusal comes before any progress text: output stops right behind the file name,
        // without a line break.
        EXPECT_EQ(run.out, BANNER + "\n\nfile in: town") << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(folder.read("town.kv1"), c.kv1) << c.name;
        // No working file may stay behind, and none of the three files may be lost.
        EXPECT_EQ(folder.files(), (std::vector<std::string>{"town.kv1", "town.kv2", "town.kv3"})) << c.name;
    }
}

// A file that is there but cannot be opened for update is not reported as not found.
TEST(KvNode, NeedsAllThreeFilesOpenForUpdate) {
    const Bytes kv1 = kv1_bytes({{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}});
    const std::string cannot_open = "\n*** 100 Read/Write Error on file: (input file(s) ) ***\n";
    const std::vector<std::pair<const char*, std::function<void(const TestFolder&)>>> cases = {
        {"no .kv1", [](const TestFolder& f) { std::filesystem::remove(f / "town.kv1"); }},
        {"no .kv2", [](const TestFolder& f) { std::filesystem::remove(f / "town.kv2"); }},
        {"no .kv3", [](const TestFolder& f) { std::filesystem::remove(f / "town.kv3"); }},
        {"a read-only .kv1", [](const TestFolder& f) { ::chmod((f / "town.kv1").c_str(), 0444); }},
        {"a read-only .kv2", [](const TestFolder& f) { ::chmod((f / "town.kv2").c_str(), 0444); }},
        {"a read-only .kv3", [](const TestFolder& f) { ::chmod((f / "town.kv3").c_str(), 0444); }},
        {"a .kv3 that is a folder",
         [](const TestFolder& f) {
             std::filesystem::remove(f / "town.kv3");
             std::filesystem::create_directory(f / "town.kv3");
         }},
    };
    // Each case spoils a complete set in one way, so the message can come only from that file.
    for (const auto& [name, spoil] : cases) {
        TestFolder folder;
        write_set(folder, kv1, kv2_bytes({}));
        spoil(folder);
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        EXPECT_EQ(run.status, 1) << name;
        // The case's text chooses the expected message: those starting with "no " mean a missing
        // file. A new case must be worded to fit.
        EXPECT_EQ(run.err, std::string(name).starts_with("no ") ? NOT_FOUND : cannot_open) << name;
        // One case removes the .kv1 itself, and there is then nothing to compare.
        if (folder.has("town.kv1")) {
            EXPECT_EQ(folder.read("town.kv1"), kv1) << name;
        }
    }

    TestFolder folder;
    const ProgramRun usage = run_program("kv-node", {}, folder.path());
    EXPECT_EQ(usage.status, 1);
    EXPECT_EQ(usage.out, BANNER +
                             "\nThis utility will create a street endpoint (node)\nat EVERY intersection of two "
                             "streets.\n\nYou must specify an input file\nExample:\n     C:> KV-NODE  FILENAME  "
                             "<RETURN> \n");
}

namespace {

// Streets far from the X that take no part in it, to give the files their size.
std::vector<StreetBytes> x_and_far_streets(int far, bool far_have_length) {
    std::vector<StreetBytes> streets = {{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}};
    // The far streets stand 10 units apart and are at most 5 long, so a few dozen of them cross
    // nothing. Without length they cannot be cut at all.
    for (int k = 0; k < far; ++k)
        streets.push_back({5000 + 10 * k, 5000, 5000 + 10 * k, far_have_length ? 5005 : 5000, 0});
    return streets;
}

// Runs with the files it writes held to 1024 bytes; a write beyond fails as on a full disk.
ProgramRun run_with_small_disk(const TestFolder& folder) {
    // POSIX sh counts ulimit -f in 512-byte blocks, so 2 means 1024 bytes. Without the trap the
    // signal XFSZ would end the program at the first write too far; ignored, which lasts through
    // exec, it lets the write fail with an error the program can report. The limit binds only this
    // child, so the test can still write larger files.
    return run_program("kv-node", {"town"}, folder.path(),
                       {"sh", "-c", "ulimit -f 2; trap '' XFSZ; exec \"$0\" \"$@\""});
}

struct WriteFailureCase {
    const char* name;
    Bytes kv1;
    Bytes kv2;
    std::string err;
};

}  // namespace

TEST(KvNode, EndsWithItsOwnMessageWhenAFileCannotBeWritten) {
    // The sizes choose which file breaks the 1024 bytes. 62 streets already take 300 + 62 * 14 =
    // 1168. With 22 streets the .kv1 ends at 300 + 24 * 14 = 636 and fits, so the .kv2 fails: 22
    // addresses must grow to 24, or 1116 bytes, while 30 addresses take 1320 and have room for
    // both new records. Only the growing file gives the message about extending.
    const std::vector<WriteFailureCase> cases = {
        {"the .kv1", kv1_bytes(x_and_far_streets(60, true)), kv2_bytes({}), "\n disk write error\n"},
        {"the .kv2 where it grows", kv1_bytes(x_and_far_streets(20, false)),
         kv2_bytes(std::vector<AddressBytes>(22, AddressBytes{1, 9})),
         "\nProblem extending address file -out of disk space?\n"},
        {"the .kv2 where it keeps its length", kv1_bytes(x_and_far_streets(20, false)),
         kv2_bytes(std::vector<AddressBytes>(30, AddressBytes{1, 9})), "\n disk write error\n"},
    };
    for (const WriteFailureCase& c : cases) {
        TestFolder folder;
        write_set(folder, c.kv1, c.kv2);
        // An index that must survive: it may go only once the set has been replaced.
        folder.write("town.kv4", companion_header_bytes("STREET FILE4"));
        const ProgramRun run = run_with_small_disk(folder);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        // The totals belong to success and must not be printed before the writing has worked.
        EXPECT_THAT(run.out, Not(HasSubstr("total"))) << c.name;
        EXPECT_EQ(folder.read("town.kv1"), c.kv1) << c.name;
        EXPECT_EQ(folder.read("town.kv2"), c.kv2) << c.name;
        EXPECT_EQ(folder.files(), (std::vector<std::string>{"town.kv1", "town.kv2", "town.kv3", "town.kv4"})) << c.name;
    }
}

TEST(KvNode, HoldsASetUpToTheLimitOfAMillionStreets) {
    // The X brings two streets and its cut adds two more. 999998 streets thus end at exactly
    // 1000000, the limit. A full million passes the check of the header, unlike 1000001 above, but
    // has no room for the new pieces.
    for (const int far : {999'998 - 2, 1'000'000 - 2}) {
        TestFolder folder;
        const Bytes kv1 = kv1_bytes(x_and_far_streets(far, false));
        write_set(folder, kv1, kv2_bytes({}));
        const ProgramRun run = run_program("kv-node", {"town"}, folder.path());
        if (far + 2 == 999'998) {
            EXPECT_EQ(run.status, 0);
            EXPECT_THAT(run.out, HasSubstr("\n ending   street total: 1000000 \n"));
            EXPECT_EQ(folder.read("town.kv1").size(), 300u + 14u * 1'000'000u);
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "\nNot enough memory (too many streets).\n");
            // The refusal comes while cutting, so this shows that nothing has been written by
            // then.
            EXPECT_EQ(folder.read("town.kv1"), kv1);
        }
    }
}
