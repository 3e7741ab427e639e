/*
 * Runs the kv-t2s program, which turns a pair of texts (.tx1 with a header and streets, .tx2 with
 * names) into the files .kv1, .kv2 and .kv3. The helpers write a small town as text and the same
 * town as expected bytes, plus an old set under the output's name. Tests of success compare the
 * new files byte for byte; tests of failure compare the whole folder before and after, since a
 * failed run must leave the old set as it was. Large texts and system calls made to fail under
 * strace cover reading in pieces and full disks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string BANNER = "\n--- Text to Street  Translator ---\n    Version 1.0";

// Text mode: every line ends in CR LF.
std::string dos_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::vector<std::string> TOWN_HEADER = {"  Small Town by the Bay ", "1 2 5.000000", "37.5 38.5 38 -122.25",
                                              "15000 14000 16000 17000", "2000", "."};
// A street line has 18 items: four coordinates, the name number, five type and flag values, four
// address numbers, two directions and two zips. Tabs and blanks both separate them.
const std::string FIRST_STREET = "100 100 200 100\t0\t3 0 3 0 0\t1 9 2 10 N . 94110 94110";
// Values too wide for their field keep their low bits: 17 becomes 1 in a field of four bits, and 5
// becomes 1 in one of two bits.
const std::string SECOND_STREET = "300 300 300 400 1 17 2 5 1 2 0 0 0 0 . . . .";

// Two streets, the second with every flag field beyond its width and blanks for tabs; two names.
void write_town_text(const TestFolder& folder, const std::string& base = "town") {
    std::vector<std::string> lines = TOWN_HEADER;
    lines.push_back(FIRST_STREET);
    lines.push_back(SECOND_STREET);
    folder.write_text(base + ".tx1", dos_text(lines));
    // The number before a name is read and dropped: the names are stored in the order of their
    // lines, so 7 and 0 have no effect.
    folder.write_text(base + ".tx2", dos_text({"2", "7 ELM ROAD", "0   MAIN ST"}));
}

StreetHeaderBytes town_header() {
    StreetHeaderBytes header{.title = "Small Town by the Bay", .sort_max = 1, .mile_scale = 5.0, .parallel_1 = 37.5,
                             .parallel_2 = 38.5, .origin_latitude = 38.0, .origin_longitude = -122.25};
    // Only the second and fourth border are set; the text's 15000 and 16000 must equal what
    // StreetHeaderBytes holds by default.
    header.borders[1] = 14000;
    header.borders[3] = 17000;
    return header;
}

void expect_town_set(const TestFolder& folder, const std::string& base) {
    EXPECT_EQ(folder.read(base + ".kv1"),
              kv1_bytes({{100, 100, 200, 100, 0}, {300, 300, 300, 400, 1, 1, 2, 1, 1, 2}}, town_header()));
    // Four zeros and four dots in the second street's text make a default address record.
    EXPECT_EQ(folder.read(base + ".kv2"), kv2_bytes({{1, 9, 2, 10, "N", ".", "94110", "94110"}, {}}));
    // The blanks before a name are dropped, but one blank stays behind it, where the line's end
    // was.
    EXPECT_EQ(folder.read(base + ".kv3"), kv3_bytes({"ELM ROAD ", "MAIN ST "}));
}

// An old set of the output's name, its name index spelt in upper case as KV-INDEX writes it.
void write_old_set(const TestFolder& folder) {
    folder.write("city.kv1", kv1_bytes({{1, 1, 2, 2, 0}}, {.title = "Old City"}));
    folder.write("city.kv2", kv2_bytes({{.left_a = 5}}));
    folder.write("city.kv3", kv3_bytes({"OLD ST"}));
    folder.write("city.KV4", Bytes(308, 4));
    folder.write("city.KV5", Bytes(304, 5));
}

}  // namespace

TEST(KvT2s, BuildsTheSetAndRemovesTheOldSetsStaleNameIndex) {
    TestFolder folder;
    write_town_text(folder);
    write_old_set(folder);
    // Neither extension is one the program uses. Both are cut off, and the program adds its own.
    const ProgramRun run = run_program("kv-t2s", {"town.txt", "city.xyz"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, BANNER + "\n\nfile in: town,  file out: city\nwriting streets [ done]    "
                                "\nwriting street names [ done] \nComplete.\n");
    expect_town_set(folder, "city");
    // city.KV4 and city.KV5 indexed the old names, so they must be gone once the new set stands.
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"city.kv1", "city.kv2", "city.kv3", "town.tx1", "town.tx2"}));
}

TEST(KvT2s, CutsOnlyTheLastComponentOfItsArguments) {
    TestFolder folder;
    // The dot in the folder's name is the point of the test: cutting at the first dot would leave
    // "v1". The folder must also exist beforehand, since the program does not create one.
    std::filesystem::create_directory(folder / "v1.2");
    write_town_text(folder, "v1.2/town");
    const ProgramRun run = run_program("kv-t2s", {"v1.2/town.tx1", "v1.2/city.kv1"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\n\nfile in: v1.2/town,  file out: v1.2/city\n"));
    expect_town_set(folder, "v1.2/city");
}

TEST(KvT2s, GivesHeadersOnlyForTextsThatDeclareNothing) {
    TestFolder folder;
    // With no streets declared, the line after the header is never needed and does not make the
    // run fail.
    folder.write_text("empty.tx1", dos_text({".", "0 0 0", "0 0 0 0", "0 0 0 0", "0", "."}) + "ignored\r\n");
    folder.write_text("empty.tx2", "0\r\n");
    const ProgramRun run = run_program("kv-t2s", {"empty", "new"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    // The defaults of StreetHeaderBytes are those of an ordinary map, so each value that the text
    // gives as 0 has to be set to 0 here.
    StreetHeaderBytes header{.mile_scale = 0};
    std::fill(std::begin(header.borders), std::end(header.borders), 0);
    header.threshold = 0;
    EXPECT_EQ(folder.read("new.kv1"), street_header_bytes(header));
    EXPECT_EQ(folder.read("new.kv2"), companion_header_bytes("STREET FILE2"));
    EXPECT_EQ(folder.read("new.kv3"), companion_header_bytes("STREET FILE3"));
}

TEST(KvT2s, ShowsItsUsageAndCreatesNothingWithOneArgument) {
    TestFolder folder;
    write_town_text(folder);
    const ProgramRun run = run_program("kv-t2s", {"town"}, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, BANNER +
                           "\n\nThis utility translates a set of 2 properly written text files,"
                           "\ninto a STREET file set (V3.0)."
                           "\nThe output files will have the same name with the extensions"
                           "\n\".KV1\",\".KV2, and \".KV3\"."
                           "\nRefer to your kartova owner's manual for details.\n"
                           "\n* Important: Make sure you have enough disk space for an output file"
                           "\n             as large as the input file.\n"
                           "\nYou must specify an input and output file:"
                           "\nExample:\n     C:> KV-T2S  FILEIN  FILEOUT <RETURN> \n");
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"town.tx1", "town.tx2"}));
}

TEST(KvT2s, StopsAtTheLineItCannotReadAndLeavesTheOldSetStanding) {
    struct Case {
        const char* name;
        std::vector<std::string> tx1;  // lines; empty: no file
        std::vector<std::string> tx2;
        std::string err;
    };
    auto with_streets = [](std::vector<std::string> streets) {
        std::vector<std::string> lines = TOWN_HEADER;
        lines.insert(lines.end(), streets.begin(), streets.end());
        return lines;
    };
    const std::vector<std::string> town_tx1 = with_streets({FIRST_STREET, SECOND_STREET});
    const std::vector<std::string> town_tx2 = {"2", "7 ELM ROAD", "0 MAIN ST"};
    // 14 numbers, two directions and one zip: one item short of a street.
    const std::string seventeen = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 N S 94110";
    // The line number counts from 1, as in the error messages. Two good streets follow the header,
    // so that the replaced line is the only thing wrong.
    auto header_with = [](size_t line, std::string text) {
        std::vector<std::string> lines = TOWN_HEADER;
        lines[line - 1] = std::move(text);
        lines.push_back(FIRST_STREET);
        lines.push_back(SECOND_STREET);
        return lines;
    };
    const std::vector<Case> cases = {
        {"no .tx1", {}, town_tx2, "\nFile \"town.tx1\" not found.\n"},
        {"no .tx2", town_tx1, {}, "\nFile \"town.tx2\" not found.\n"},
        {"a street line of 17 items", with_streets({FIRST_STREET, seventeen}), town_tx2,
         "\n\"" + seventeen + " \"\nError reading input text at line: 8.\n"},
        {"a first street line that is no street", with_streets({"x", SECOND_STREET}), town_tx2,
         "\n\"x \"\nError reading input text at line: 7.\n"},
        {"fewer street lines than counted", with_streets({FIRST_STREET}), town_tx2,
         "\n\"\"\nError reading input text at line: 8.\n"},
        {"a coordinate beyond 16 bits", with_streets({FIRST_STREET, "1 2 3 40000 1 1 1 1 1 1 1 1 1 1 . . . ."}),
         town_tx2, "\n\"1 2 3 40000 1 1 1 1 1 1 1 1 1 1 . . . . \"\nError reading input text at line: 8.\n"},
        {"a title over 49 characters", header_with(1, std::string(50, 'T')), town_tx2,
         "\n\"" + std::string(50, 'T') + " \"\nError reading input text at line: 1.\n"},
        {"more sorted streets than streets", header_with(2, "3 2 5.0"), town_tx2,
         "\n\"3 2 5.0 \"\nError reading input text at line: 2.\n"},
        {"a sub-filename over 29 characters", header_with(6, std::string(30, 'S')), town_tx2,
         "\n\"" + std::string(30, 'S') + " \"\nError reading input text at line: 6.\n"},
        {"a name count that is no number", town_tx1, {"two", "7 ELM ROAD", "0 MAIN ST"},
         "\n\"two \"\nError reading input text at line: 1.\n"},
        {"a name line of one word", town_tx1, {"2", "7 ELM ROAD", "0"},
         "\n\"0 \"\nError reading input text at line: 3.\n"},
        {"fewer name lines than counted", town_tx1, {"2", "7 ELM ROAD"},
         "\n\"\"\nError reading input text at line: 3.\n"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        write_old_set(folder);
        // An empty list means that the file is not written at all, which is how the first two
        // cases get a missing text.
        if (!c.tx1.empty()) folder.write_text("town.tx1", dos_text(c.tx1));
        if (!c.tx2.empty()) folder.write_text("town.tx2", dos_text(c.tx2));
        const auto before = folder.contents();
        const ProgramRun run = run_program("kv-t2s", {"town", "city"}, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_THAT(run.out, Not(HasSubstr("Complete."))) << c.name;
        EXPECT_TRUE(folder.contents() == before) << c.name;
    }
}

TEST(KvT2s, ReadsLongLinesWholeAndCountsLinesPast32767) {
    TestFolder folder;
    std::vector<std::string> lines = {"Long", "0 40000 1.0", "0 0 0 0", "0 0 0 0", "0", "."};
    for (int i = 0; i < 39999; ++i) lines.push_back("1 2 3 4 0 3 0 3 0 0 0 0 0 0 . . . .");
    // The first street line has 400 blanks inside it and 400 characters after its 18 items. It
    // must be read as one line, with the extra text ignored; a split would also shift the line
    // numbers after it.
    lines[6] = "1 2 3 4" + std::string(400, ' ') + "0 3 0 3 0 0 0 0 0 0 . . . . " + std::string(400, 'x');
    lines.push_back("1 2 3 4 0 3 0 3 0 0 0 0 0 0 . . .");
    folder.write_text("long.tx1", dos_text(lines));
    folder.write_text("long.tx2", dos_text({"1", "0 " + std::string(1000, 'N')}));
    const ProgramRun run = run_program("kv-t2s", {"long", "long"}, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("\nError reading input text at line: 40006.\n"));

    // The missing eighteenth item is added, and the same text must now pass.
    lines.back() += " .";
    folder.write_text("long.tx1", dos_text(lines));
    const ProgramRun fixed = run_program("kv-t2s", {"long", "long"}, folder.path());
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(folder.read("long.kv1").size(), 300u + 40000u * 14u);
    // The name of 1000 characters is cut to 29 and not refused, unlike a title that is too long.
    EXPECT_EQ(folder.read("long.kv3"), kv3_bytes({std::string(29, 'N')}));
}

// A text of several blocks, which the cores parse in pieces: every street lands at its line's place, each
// line read as text mode reads it, and a failing line is the first in the text, wherever the pieces were cut.
TEST(KvT2s, ReadsALargeTextInTheOrderOfItsLinesWhateverTheirEnds) {
    constexpr int STREETS = 300000;  // some 11 MB of lines
    const std::vector<std::string> header = {"Large", "0 " + std::to_string(STREETS) + " 1.0", "0 0 0 0", "0 0 0 0",
                                             "0", "."};
    // The first two numbers together identify the street while each stays within 16 bits: street
    // 250001 gets 10001 and 8. The name number carries i as a whole, so a street that lands in the
    // wrong place cannot match.
    auto street_line = [](int i) {
        return std::to_string(i % 30000) + " " + std::to_string(i / 30000) + " 1 2\t" + std::to_string(i) +
               "\t3 0 3 0 0\t" + std::to_string(i % 7) + " 0 0 0 . . . .";
    };
    // Lines end in CR LF, in LF, or in a CR and text after a NUL; a lone CR is a blank.
    auto text_with = [&](const std::map<int, std::string>& replaced) {
        std::string text;
        for (const std::string& line : header) text += line + "\r\n";
        for (int i = 0; i < STREETS; ++i) {
            const auto found = replaced.find(i);
            std::string line = found != replaced.end() ? found->second : street_line(i);
            // Turns the first blank into a lone CR in each third line. A replaced line without a
            // blank must not be at such a place: find would return npos and replace would throw.
            if (i % 3 == 1) line.replace(line.find(' '), 1, "\r");
            // The length 11 is given because the text starts with a NUL, at which a plain literal
            // would end. What follows the NUL belongs to the line but must not be read.
            text += line + (i % 5 == 0 ? "\n" : i % 5 == 1 ? std::string("\0 ignored\r\n", 11) : "\r\n");
        }
        return text;
    };
    std::vector<StreetBytes> streets;
    std::vector<AddressBytes> addresses;
    for (int i = 0; i < STREETS; ++i) {
        streets.push_back({i % 30000, i / 30000, 1, 2, i});
        addresses.push_back({.left_a = i % 7});
    }
    TestFolder folder;
    folder.write_text("large.tx1", text_with({}));
    folder.write_text("large.tx2", "0\r\n");
    const ProgramRun run = run_program("kv-t2s", {"large", "large"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(folder.read("large.kv1") == kv1_bytes(streets, {.title = "Large", .mile_scale = 1.0,
                                                                 .borders = {0, 0, 0, 0}, .threshold = 0}));
    EXPECT_TRUE(folder.read("large.kv2") == kv2_bytes(addresses));

    struct Case {
        std::map<int, std::string> replaced;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{{250001, "x"}, {290000, "y"}}, "\n\"x\"\nError reading input text at line: 250008.\n"},
        {{{299998, "1 2 3"}}, "\n\"1 2 3 \"\nError reading input text at line: 300005.\n"},
        {{{100000, street_line(100000) + "\x1A"}}, "\n\"\"\nError reading input text at line: 100008.\n"},
        {{{100003, "1 2 3 4\x1A"}}, "\n\"1 2 3 4\"\nError reading input text at line: 100010.\n"},
        {{{5, "z"}, {200000, "w"}}, "\n\"z \"\nError reading input text at line: 12.\n"},
    };
    for (const Case& c : cases) {
        folder.write_text("large.tx1", text_with(c.replaced));
        const ProgramRun failed = run_program("kv-t2s", {"large", "failed"}, folder.path());
        EXPECT_EQ(failed.status, 1);
        EXPECT_EQ(failed.err, c.err);
        EXPECT_FALSE(folder.has("failed.kv1"));
    }
}

TEST(KvT2s, RefusesAnOutputItCannotCreateBeforeReadingTheText) {
    TestFolder folder;
    // This text would fail at its first line. Since the error names an output file instead, the
    // outputs must have been tried before the text was read.
    folder.write_text("town.tx1", "not a header\r\n");
    folder.write_text("town.tx2", "0\r\n");
    write_old_set(folder);
    std::filesystem::permissions(folder / "city.kv2", std::filesystem::perms::owner_read);
    const auto before = folder.contents();
    const ProgramRun read_only = run_program("kv-t2s", {"town", "city"}, folder.path());
    EXPECT_EQ(read_only.status, 1);
    EXPECT_EQ(read_only.err, "\n*** 100 Read/Write Error on file: (.KV2 output file ) ***\n");
    EXPECT_TRUE(folder.contents() == before);

    const ProgramRun no_folder = run_program("kv-t2s", {"town", "nowhere/city"}, folder.path());
    EXPECT_EQ(no_folder.status, 1);
    // In a folder that does not exist the .kv1 is the first to fail; above, the read-only .kv2
    // gets its own label.
    EXPECT_EQ(no_folder.err, "\n*** 100 Read/Write Error on file: (.KV1 output file ) ***\n");
}

// Each failing file call ends with the label of the file it was writing, and the old set stands whole.
TEST(KvT2s, NamesTheOutputWhoseWriteFailedAndKeepsTheOldSet) {
    struct Case {
        std::string injection;
        std::string label;
    };
    // Each entry makes the n-th call of one system call fail without carrying it out. When the
    // second, third or fourth rename fails, earlier ones have already taken effect, and the folder
    // must still end up as it was, so the program has to undo them.
    const std::vector<Case> cases = {
        {"fsync:error=EIO:when=1", "(.KV1 output file )"}, {"fsync:error=EIO:when=2", "(.KV2 output file )"},
        {"fsync:error=EIO:when=3", "(.KV3 output file )"}, {"fsync:error=EIO:when=7", "(.KV1 output file )"},
        {"write:error=ENOSPC:when=2", "(.KV2 output file )"},
        {"rename:error=EIO:when=1", "(.KV1 output file )"}, {"rename:error=EIO:when=2", "(.KV2 output file )"},
        {"rename:error=EIO:when=3", "(.KV3 output file )"}, {"rename:error=EIO:when=4", "(.KV1 output file )"},
        {"unlink:error=EIO:when=2", "(.KV2 output file )"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        write_town_text(folder);
        write_old_set(folder);
        const auto before = folder.contents();
        // strace has to be installed for this. -f follows threads and child processes, and -o
        // /dev/null keeps the trace out of the error stream, which is checked below.
        const ProgramRun run = run_program("kv-t2s", {"town", "city"}, folder.path(),
                                           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + c.injection});
        EXPECT_EQ(run.status, 1) << c.injection;
        EXPECT_THAT(run.err, HasSubstr("\n*** 100 Read/Write Error on file: " + c.label + " ***\n")) << c.injection;
        EXPECT_TRUE(folder.contents() == before) << c.injection;
    }
}

// The .kv1 and the .kv2 of a large text are written at once, a run of records of each in turn: here writes 1,
// 5 and 8 go to the .kv1, 2 to 4, 6, 7 and 9 to the .kv2, 10 to the .kv3. A disk that is full from a write on
// (to the writes that follow, not those of the message) is told of the .kv1, which one file after another
// would fill first; one that fills at a piece of the .kv2 while the whole .kv1 fits is told of the .kv2; one
// that fills at the .kv1 while the .kv2 took room frees that room and writes the files again one after
// another, here with room for them all.
TEST(KvT2s, TellsAFullDiskOfTheFileThatOneFileAfterAnotherWouldFill) {
    // 120000 streets make a .kv1 of 1680300 bytes and a .kv2 of 4080300, enough for several writes
    // each. The numbers of the writes in the cases depend on this count and on the size of the
    // program's blocks, so a change to either means counting them again.
    constexpr int STREETS = 120000;
    std::string text = dos_text({"Large", "0 " + std::to_string(STREETS) + " 1.0", "0 0 0 0", "0 0 0 0", "0", "."});
    for (int i = 0; i < STREETS; ++i)
        text += std::to_string(i % 30000) + " 7 1 2\t" + std::to_string(i) + "\t3 0 3 0 0\t1 2 3 4 N . 94110 .\r\n";
    struct Case {
        std::string injection;
        std::string label;  // nothing when the set is made
    };
    // A single number fails one write and lets the later ones pass; a range such as 2..3 keeps the
    // disk full for the next write too. That is why 2 alone is told of the .kv2, but 2..3 of the
    // .kv1, which could not be completed either. Failing write 5 alone leaves room for the second
    // attempt, so that run succeeds.
    const std::vector<Case> cases = {
        {"write:error=ENOSPC:when=1", "(.KV1 output file )"},    {"write:error=ENOSPC:when=2..3", "(.KV1 output file )"},
        {"write:error=ENOSPC:when=5..6", "(.KV1 output file )"}, {"write:error=ENOSPC:when=2", "(.KV2 output file )"},
        {"write:error=ENOSPC:when=9", "(.KV2 output file )"},    {"write:error=ENOSPC:when=10", "(.KV3 output file )"},
        {"write:error=ENOSPC:when=5", ""},
    };
    // A run without injected errors gives the reference files for the case that recovers.
    TestFolder made;
    made.write_text("large.tx1", text);
    made.write_text("large.tx2", "0\r\n");
    ASSERT_EQ(run_program("kv-t2s", {"large", "city"}, made.path()).status, 0);
    for (const Case& c : cases) {
        TestFolder folder;
        folder.write_text("large.tx1", text);
        folder.write_text("large.tx2", "0\r\n");
        write_old_set(folder);
        const auto before = folder.contents();
        const ProgramRun run = run_program("kv-t2s", {"large", "city"}, folder.path(),
                                           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + c.injection});
        if (c.label.empty()) {
            ASSERT_EQ(run.status, 0) << c.injection << run.err;
            for (const std::string file : {"city.kv1", "city.kv2", "city.kv3"})
                EXPECT_TRUE(folder.read(file) == made.read(file)) << c.injection << " " << file;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.injection;
        EXPECT_THAT(run.err, HasSubstr("\n*** 100 Read/Write Error on file: " + c.label + " ***\n")) << c.injection;
        EXPECT_TRUE(folder.contents() == before) << c.injection;
    }
}

// Plain numbers are read eight bytes at a time, the others (signs, long runs of digits, numbers beyond their
// field, numbers that run into the line's end or into other bytes) as the C library reads them: each line
// gives the same records, or the same refusal, either way. A long line follows each, so that the eight
// bytes after every number can be read.
TEST(KvT2s, ReadsEveryNumberOfAStreetLineAsTheCLibraryDoes) {
    struct Case {
        std::string line;
        std::optional<std::pair<StreetBytes, AddressBytes>> records;  // nothing when refused
    };
    const AddressBytes plain_address{1, 2, 3, 4, "N", "S", "94110", "9411"};
    // The accepted lines try signs, the limits of 16 and 32 bits, eight and nine digits, leading
    // zeros and other kinds of white space; -1 in a field of four bits becomes 15. The refused
    // ones go one past a limit, as 32768 does, have a letter on a number, a lone minus sign or too
    // few items. A NUL ends the line: after 16 items the street is incomplete, after 18 it does no
    // harm.
    const std::vector<Case> cases = {
        {"1 2 3 4\t5\t1 2 3 0 0\t1 2 3 4 N S 94110 9411", {{{1, 2, 3, 4, 5, 1, 2, 3}, plain_address}}},
        {"-1 +2 -32768 32767\t-5\t17 -1 5 1 2\t1 2 3 4 N S 94110 9411",
         {{{-1, 2, -32768, 32767, -5, 1, 15, 1, 1, 2}, plain_address}}},
        {"1 2 3 4 12345678 0 0 0 0 0 99999999 123456789 2147483647 -2147483648 N S 94110 9411",
         {{{1, 2, 3, 4, 12345678, 0, 0, 0}, {99999999, 123456789, 2147483647, -2147483648, "N", "S", "94110", "9411"}}}},
        {"00000000012 2 3 4 5 1 2 3 0 0 1 2 3 4 N S 94110 9411", {{{12, 2, 3, 4, 5, 1, 2, 3}, plain_address}}},
        {"  1\t\t2 \v3\f4\r5 1 2 3 0 0 1 2 3 4\t N \tS 94110 9411 and more",
         {{{1, 2, 3, 4, 5, 1, 2, 3}, plain_address}}},
        {"1 2 3 4 2147483648 1 2 3 0 0 1 2 3 4 N S 94110 9411", std::nullopt},
        {"1 2 3 32768 5 1 2 3 0 0 1 2 3 4 N S 94110 9411", std::nullopt},
        {"1 2 3 -32769 5 1 2 3 0 0 1 2 3 4 N S 94110 9411", std::nullopt},
        {"1 2 3 4x 5 1 2 3 0 0 1 2 3 4 N S 94110 9411", std::nullopt},
        {"1 2 3 4 5 1 2 3 0 0 1 2 3 - N S 94110 9411", std::nullopt},
        {"1 2 3 4 5 1 2 3 0 0 1 2 3 4 N S 94110", std::nullopt},
        {"1 2 3 4 5 1 2 3 0 0 1 2 3 4", std::nullopt},
        {std::string("1 2 3 4 5 1 2 3 0 0 1 2 3 4 N S\0 94110 8", 40), std::nullopt},
        {std::string("1 2 3 4 5 1 2 3 0 0 1 2 3 4 N S 94110 9411\0 8", 43), {{{1, 2, 3, 4, 5, 1, 2, 3}, plain_address}}},
    };
    const std::string filler = "7 7 7 7\t7\t3 0 3 0 0\t7 7 7 7 . . . .                                         ";
    for (const Case& c : cases) {
        TestFolder folder;
        folder.write_text("plain.tx1", dos_text({"Plain", "0 2 1.0", "0 0 0 0", "0 0 0 0", "0", ".", c.line, filler}));
        folder.write_text("plain.tx2", "0\r\n");
        const ProgramRun run = run_program("kv-t2s", {"plain", "plain"}, folder.path());
        if (!c.records) {
            EXPECT_EQ(run.status, 1) << c.line;
            EXPECT_THAT(run.err, HasSubstr("Error reading input text at line: 7.")) << c.line;
            continue;
        }
        ASSERT_EQ(run.status, 0) << c.line << run.err;
        const Bytes streets = folder.read("plain.kv1");
        const Bytes expected = kv1_bytes({c.records->first, {7, 7, 7, 7, 7}},
                                         {.title = "Plain", .mile_scale = 1.0, .borders = {0, 0, 0, 0}, .threshold = 0});
        // The headers are left out, as this test is about the records. The filler street is
        // compared as well, which shows that reading the tested line did not run on into the next.
        EXPECT_TRUE(Bytes(streets.begin() + 300, streets.end()) == Bytes(expected.begin() + 300, expected.end()))
            << c.line;
        EXPECT_TRUE(folder.read("plain.kv2") == kv2_bytes({c.records->second, {7, 7, 7, 7}})) << c.line;
    }
}
