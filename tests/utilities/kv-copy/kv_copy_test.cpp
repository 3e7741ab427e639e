/*
 * Runs kv-copy on small street sets built byte by byte in a TestFolder, then compares exit status,
 * printed texts and the files left behind with exact expectations. A set shares one base name:
 * .kv1 holds the streets, .kv2 address records matched to streets by position, .kv3 the names that
 * streets refer to by number, and .kv4 and .kv5 are an index that a copy makes stale. Copying
 * therefore renumbers names and moves addresses along with their streets, and the expected bytes
 * spell out both. The table tests take a new folder for each case, so no case sees the files of
 * another. The failure tests snapshot the folder after preparing it and demand the same contents
 * after the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "support/program_run.h"
#include "support/set_bytes.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// These texts are compared whole, so their blanks and line breaks are part of the expectation.
const std::string BANNER = "\n--- Street Copy Utility ---\n    Version 1.02\n";
const std::string BORDER_ERROR = "\nIncorrect or missing border value.\n";
const std::string INPUT_FILES_ERROR = "\n*** 100 Read/Write Error on file: (input file(s) ) ***\n";
const std::string OUTPUT_FILES_ERROR = "\n*** 100 Read/Write Error on file: (output file(s) ) ***\n";

// The sort_max of 3 says that the first three streets form the sorted part. The sub_filename and
// the threshold differ from what a copy into a new set should write, so a header copied over
// unchanged would be noticed.
const StreetHeaderBytes CITY_HEADER{.title = "Old Town", .sort_max = 3, .mile_scale = 2.5, .parallel_1 = 37.1,
                                    .parallel_2 = 38.2, .origin_latitude = 37.7, .origin_longitude = -122.4,
                                    .borders = {1, 2, 3, 4}, .threshold = 2000, .sub_filename = "xyz"};

// Six streets, three of them in the sorted part, and ten names N0..N9. Within the box 0 0 1000 1000 lie
// all but street 1: street 3 (deleted) only with its end on the edge, street 4 (deleted) with a name
// number that names nothing. Only the first three streets have address records.
void write_city(const TestFolder& folder, const std::string& base = "city") {
    // Each entry gives the two ends, the name number and the type; the final true marks a deleted
    // street. Streets 0 and 3 share name 5, streets 2 and 5 share name 9, so the five streets in
    // the box need only two names.
    folder.write(base + ".kv1", kv1_bytes({{100, 100, 200, 200, 5, 1},
                                           {5000, 5000, 6000, 6000, 2},
                                           {900, 900, 2000, 2000, 9},
                                           {1000, 1000, 3000, 3000, 5, 3, 0, 3, 0, 0, true},
                                           {10, 10, 20, 20, 77, 3, 0, 3, 0, 0, true},
                                           {50, 50, 60, 60, 9, 4}},
                                          CITY_HEADER));
    // The blanks inside these texts test the clean-up on copying. The zip "9 4110" is first cut to
    // "9 411" and then loses its blank, which gives "9411" and not "94110"; a text of blanks alone
    // becomes empty.
    folder.write(base + ".kv2", kv2_bytes({{.left_a = 1, .left_b = 99, .right_a = 2, .right_b = 98,
                                            .left_direction = "N W", .right_direction = "",
                                            .left_zip = "9 4110", .right_zip = "  "},
                                           {.left_a = 5},
                                           {.right_b = 7, .right_direction = "S", .left_zip = "94110"}}));
    // The text of each name carries its old number, so the expected .kv3 shows at once which input
    // names were taken over.
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("N" + std::to_string(i));
    folder.write(base + ".kv3", kv3_bytes(names));
}

// The city's addresses as copied: each text cut to its field before its blanks are removed.
const AddressBytes STREET_0_ADDRESS{.left_a = 1, .left_b = 99, .right_a = 2, .right_b = 98,
                                    .left_direction = "N", .left_zip = "9411"};
// Street 2 has its own address so that a copy which left out street 1 but not its address record
// would shift the wrong data onto this street.
const AddressBytes STREET_2_ADDRESS{.right_b = 7, .right_direction = "S", .left_zip = "94110"};

using FolderState = std::map<std::string, Bytes>;

// Builds the end of the output of a successful run. The numbers are the totals of the output set
// after the run, not of what was copied: appending six streets to three gives street_max = 9.
std::string counts_text(long sort_max, long street_max, long name_max) {
    return "\nwriting streets [ done]    \nsort_max = " + std::to_string(sort_max) + ", street_max = " +
           std::to_string(street_max) + " \nwriting street names [ done]  \nname_max = " + std::to_string(name_max) +
           "\nupdating street pointers [ done]  \n\nComplete.\n";
}

}  // namespace

// Both file arguments carry an extension here, city.kv1 and new.x, and the expected texts and
// files show that only the base names count.
TEST(KvCopy, CopiesTheStreetsOfABoxAndTheNamesTheyUseIntoANewSet) {
    TestFolder folder;
    write_city(folder);
    // The extension is in capitals while the new files get small letters, so the removal has to
    // find the file whatever its case.
    folder.write("new.KV4", companion_header_bytes("STREET FILE4"));  // stale, of an earlier set
    const ProgramRun run =
        run_program("kv-copy", {"city.kv1", "new.x", "0", "0", "1000", "1000", "/sub"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, BANNER + "\n\nFilein : city,  Fileout:new\nBorders: 0, 0, 1000, 1000\nSub-filename: [city]" +
                           counts_text(2, 5, 2));

    // Names 5 and 9 become 0 and 1; the deleted street keeps its number 77, which names nothing.
    StreetHeaderBytes header = CITY_HEADER;
    // Of the sorted streets 0, 1 and 2 only 0 and 2 lie in the box, so the sorted part shrinks to
    // 2. The sub-filename comes from the input's base name because /sub was given.
    header.sort_max = 2, header.threshold = 1000, header.sub_filename = "city";
    // Streets keep their order, and the numbers in the fifth place are the new name numbers. Input
    // street 3 has name 5 like street 0, so both point to 0.
    EXPECT_EQ(folder.read("new.kv1"), kv1_bytes({{100, 100, 200, 200, 0, 1},
                                                 {900, 900, 2000, 2000, 1},
                                                 {1000, 1000, 3000, 3000, 0, 3, 0, 3, 0, 0, true},
                                                 {10, 10, 20, 20, 77, 3, 0, 3, 0, 0, true},
                                                 {50, 50, 60, 60, 1, 4}},
                                                header));
    // There is one record for each of the five copied streets. The last three had no address
    // record in the input and get an empty one.
    EXPECT_EQ(folder.read("new.kv2"), kv2_bytes({STREET_0_ADDRESS, STREET_2_ADDRESS, {}, {}, {}}));
    EXPECT_EQ(folder.read("new.kv3"), kv3_bytes({"N5", "N9"}));
    // This check has to come before the second run, which adds the files of the set "plain" to the
    // same folder.
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"city.kv1", "city.kv2", "city.kv3", "new.kv1", "new.kv2",
                                                        "new.kv3"}));

    // The same copy without /sub, to show what the header holds when no sub-filename is asked for.
    const ProgramRun plain = run_program("kv-copy", {"city", "plain", "0", "0", "1000", "1000"}, folder.path());
    EXPECT_EQ(plain.status, 0);
    const Bytes plain_kv1 = folder.read("plain.kv1");
    // The header is the first 300 bytes. It is built alone here, without streets to go with it, so
    // the street_max of 5 is given by hand, and the sub_filename stays at the default of
    // StreetHeaderBytes.
    EXPECT_EQ(Bytes(plain_kv1.begin(), plain_kv1.begin() + 300),
              street_header_bytes({.title = "Old Town", .sort_max = 2, .street_max = 5, .mile_scale = 2.5,
                                   .parallel_1 = 37.1, .parallel_2 = 38.2, .origin_latitude = 37.7,
                                   .origin_longitude = -122.4, .borders = {1, 2, 3, 4}, .threshold = 1000}));
}

// The output is named OUT while its files are called out.*, so the set must be found without
// regard to case and written back under the names it already has. With no box given, all six city
// streets are copied, including street 1.
TEST(KvCopy, AppendsToAnExistingSetAndRemovesItsNameIndex) {
    TestFolder folder;
    write_city(folder);
    // A title that fills its field without a NUL is written back as it was.
    const StreetHeaderBytes out_header{.title = std::string(50, 'K'), .sort_max = 1, .threshold = 3000,
                                       .sub_filename = "keep"};
    folder.write("out.kv1", kv1_bytes({{1, 1, 2, 2, 0}, {3, 3, 4, 4, 1}, {5, 5, 6, 6, 1}}, out_header));
    // One record for three streets: the missing two must be filled in before the first new
    // address, or street 3 would get its address at position 1.
    folder.write("out.kv2", kv2_bytes({{.left_a = 11}}));  // shorter than its streets
    folder.write("out.kv3", kv3_bytes({"A", "B"}));
    folder.write("out.kv4", companion_header_bytes("STREET FILE4"));
    // The two index files differ in case from each other, and both must be gone afterwards, since
    // they know nothing of the added streets and names.
    folder.write("OUT.KV5", companion_header_bytes("STREET FILE5"));
    const ProgramRun run = run_program("kv-copy", {"city", "OUT", "/SUB"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, BANNER + "\n\nFilein : city,  Fileout:OUT\nBorders: 0, 0, 32000, 32000\nSub-filename: [city]"
                                "\n-->Data will be added to the existing output file." +
                           counts_text(1, 9, 5));

    // The new streets are numbered from 3, their names (2, 5 and 9 of the input) from 2; the sorted part
    // and the header's own values stay; .kv2 is filled up with zero records to the first new street.
    EXPECT_EQ(folder.read("out.kv1"),
              kv1_bytes({{1, 1, 2, 2, 0}, {3, 3, 4, 4, 1}, {5, 5, 6, 6, 1},
                         {100, 100, 200, 200, 3, 1}, {5000, 5000, 6000, 6000, 2}, {900, 900, 2000, 2000, 4},
                         {1000, 1000, 3000, 3000, 3, 3, 0, 3, 0, 0, true},
                         {10, 10, 20, 20, 77, 3, 0, 3, 0, 0, true}, {50, 50, 60, 60, 4, 4}},
                        out_header));
    // Records are 34 bytes long. One old record and two of zeros make up the three old streets, so
    // the six new ones start at position 3.
    EXPECT_EQ(folder.read("out.kv2"), concat({kv2_bytes({{.left_a = 11}}), Bytes(2 * 34, 0),
                                              address_bytes(STREET_0_ADDRESS), address_bytes({.left_a = 5}),
                                              address_bytes(STREET_2_ADDRESS), address_bytes({}),
                                              address_bytes({}), address_bytes({})}));
    // Old names keep their numbers 0 and 1, so the old streets need no change. The added names
    // follow in the order of the input's list, not in the order in which streets use them: street
    // 0 uses N5, yet N2 comes first.
    EXPECT_EQ(folder.read("out.kv3"), kv3_bytes({"A", "B", "N2", "N5", "N9"}));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"city.kv1", "city.kv2", "city.kv3", "out.kv1", "out.kv2",
                                                        "out.kv3"}));
}

// One way of choosing streets. The options follow the input and output names on the command line,
// and the case passes only if both the printed selection and the copied streets agree.
struct SelectionCase {
    const char* name;
    std::vector<std::string> options;
    std::string shown;              // the lines that describe the selection
    std::vector<size_t> copied;     // the grid's streets that are copied
};

// A street belongs to the box if either end lies in it, edges included. An inverse box, asked for
// by a minus sign on the first value, takes exactly the others. A type list narrows the choice
// further, so a street must satisfy both.
TEST(KvCopy, ChoosesStreetsByBoxInverseBoxAndType) {
    // One name; the box 1000 1000 2000 3000 holds an end of streets 0 (on the edge), 2 and 3 (at a corner).
    const std::vector<StreetBytes> grid = {{1000, 1000, 1500, 1500, 0, 1},
                                           {500, 500, 600, 600, 0, 2},
                                           {1500, 2000, 1600, 2100, 0, 3},
                                           {2000, 3000, 9000, 9000, 0, 12},
                                           {5000, 5000, 5100, 5100, 0, 2}};
    // In the case with box and type list, the box admits streets 0, 2 and 3 with types 1, 3 and
    // 12; the list (2,3) leaves only street 2. Type 12 also guards against matching a single digit
    // of a longer number.
    const std::vector<SelectionCase> cases = {
        {"a box given in any order", {"2000", "3000", "1000", "1000"}, "\nBorders: 1000, 1000, 2000, 3000\n",
         {0, 2, 3}},
        {"an inverse box", {"-1000", "1000", "2000", "3000"},
         "\nBorders: 1000, 1000, 2000, 3000   (inverse box mode)\n", {1, 4}},
        {"-0 is no inverse box", {"-0", "1000", "2000", "3000"}, "\nBorders: 0, 1000, 2000, 3000\n", {0, 2, 3}},
        {"a type list alone", {"(2)"}, "\nBorders: 0, 0, 32000, 32000\nExtract Street Type Mode.\n", {1, 4}},
        {"a type list over two arguments", {"(1,", "12)"}, "\nBorders: 0, 0, 32000, 32000\nExtract Street Type Mode.\n",
         {0, 3}},
        {"12 is neither 1 nor 2", {"(12)"}, "\nBorders: 0, 0, 32000, 32000\nExtract Street Type Mode.\n", {3}},
        {"a box and a type list", {"1000", "1000", "2000", "3000", "(2,3)"},
         "\nBorders: 1000, 1000, 2000, 3000\nExtract Street Type Mode.\n", {2}},
        {"a box after the type list is not read", {"(2)", "1000", "1000", "2000", "3000"},
         "\nBorders: 0, 0, 32000, 32000\nExtract Street Type Mode.\n", {1, 4}},
        {"/SUB in place of the box", {"/sUb"}, "\nBorders: 0, 0, 32000, 32000\nSub-filename: [grid]\n",
         {0, 1, 2, 3, 4}},
        {"a ) before any ( ends the type list empty", {"/SUB", "2)", "(2)"},
         "\nBorders: 0, 0, 32000, 32000\nExtract Street Type Mode.\nSub-filename: [grid]\n", {}},
    };
    for (const SelectionCase& c : cases) {
        TestFolder folder;
        folder.write("grid.kv1", kv1_bytes(grid));
        folder.write("grid.kv2", kv2_bytes({}));
        folder.write("grid.kv3", kv3_bytes({"MAIN ST"}));
        std::vector<std::string> arguments = {"grid", "out"};
        // The options are handed over as separate arguments, which is what lets a type list be
        // split as "(1," and "12)".
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_program("kv-copy", arguments, folder.path());
        EXPECT_EQ(run.status, 0) << c.name;
        // The text shown begins right after the output name, so a line printed in between would
        // fail the case.
        EXPECT_THAT(run.out, HasSubstr("Fileout:out" + c.shown)) << c.name;
        // The header serves only as a stand for the first 300 bytes, which are skipped on both
        // sides of the comparison. The streets can be compared unchanged because the sole name has
        // number 0 before and after copying.
        Bytes expected = street_header_bytes({});
        for (size_t i : c.copied) expected = concat({expected, street_bytes(grid[i])});
        const Bytes copied = folder.read("out.kv1");
        EXPECT_EQ(Bytes(copied.begin() + 300, copied.end()), Bytes(expected.begin() + 300, expected.end())) << c.name;
    }
}

// One run that must fail. The folder holds only the city at first; a case that needs an existing
// output set puts it there as part of its damage.
struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(const TestFolder&)> damage;  // done to the folder of the city and an output set "out"
    std::string err;
};

// Every case must end with status 1, its exact message and no "Complete.", and must leave the
// folder's contents as they were before the run.
TEST(KvCopy, RefusesBadArgumentsAndDamagedSetsAndChangesNothing) {
    // These helpers return the damage to be done later, so they capture their arguments by value;
    // references to the parameters would dangle by the time a case is run.
    const auto put = [](const std::string& name, Bytes bytes) {
        return [name, bytes](const TestFolder& folder) { folder.write(name, bytes); };
    };
    const auto cut = [](const std::string& name, size_t size) {
        return [name, size](const TestFolder& folder) { std::filesystem::resize_file(folder / name, size); };
    };
    // Runs two steps in order. The order matters where both write the same file: out_set must come
    // first, or it would overwrite the damaged out.kv1 with a sound one.
    const auto chain = [](auto first, auto second) {
        return [first, second](const TestFolder& folder) { first(folder), second(folder); };
    };
    const auto read_only = [](const std::string& name) {
        return [name](const TestFolder& folder) {
            std::filesystem::permissions(folder / name, std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read);
        };
    };
    const auto nothing = [](const TestFolder&) {};
    Bytes negative_streets = kv1_bytes({});
    // Bytes 124 to 127 hold the street count; all bits set makes it -1.
    negative_streets[124] = negative_streets[125] = negative_streets[126] = negative_streets[127] = 0xFF;
    Bytes negative_names = kv3_bytes({});
    // Byte 53 carries the sign bit of the name count, so this turns the count of 0 into a negative
    // number.
    negative_names[53] = 0x80;
    const Bytes out_set_kv1 = kv1_bytes({{1, 1, 2, 2, 0}});
    const Bytes out_set_kv3 = kv3_bytes({"A"});
    const auto out_set = chain(put("out.kv1", out_set_kv1),
                               chain(put("out.kv2", kv2_bytes({})), put("out.kv3", out_set_kv3)));
    const std::string long_folder = "a-folder-whose-name-is-long";  // with "/city", 32 characters

    // The cuts remove whole records but leave the counts alone: 300 + 5 * 14 bytes keep five of
    // six streets, and 300 + 9 * 30 keep nine of ten names. Name number 10 is the first beyond N0
    // to N9; it is refused for a street in use, while the deleted street's 77 in the city is
    // accepted.
    const std::vector<RefusalCase> cases = {
        {"two box values", {"city", "out", "1", "2"}, nothing, BORDER_ERROR},
        {"a box value that is no number", {"city", "out", "1", "x", "3", "4"}, nothing, BORDER_ERROR},
        {"a box value beyond 16 bits", {"city", "out", "1", "2", "3", "40000"}, nothing, BORDER_ERROR},
        {"a type list among the box values", {"city", "out", "0", "0", "100", "(1)"}, nothing, BORDER_ERROR},
        {"no input .kv2", {"city", "out"}, [](const TestFolder& f) { std::filesystem::remove(f / "city.kv2"); },
         INPUT_FILES_ERROR},
        {"an input of a wrong version", {"city", "out"}, put("city.kv1", kv1_bytes({}, {.version = "V2.0"})),
         "\nThe input file is not a version 3.0 street file. "
         "\n*** 100 Read/Write Error on file: (.KV1 header version) ***\n"},
        {"an output that is no street file", {"city", "out"},
         chain(out_set, put("out.kv1", kv1_bytes({}, {.identification = "STREET FILE3"}))),
         "\nThe input file (.KV1) is not a valid street file. \n*** 100 Read/Write Error on file: (.KV1 header) ***\n"},
        {"70000 names", {"city", "out"}, put("city.kv3", companion_header_bytes("STREET FILE3", 70000)),
         "\n The name list is too large to process.\n"},
        {"a negative street count", {"city", "out"}, put("city.kv1", negative_streets), "\n filein1 input error.\n"},
        {"fewer streets than counted", {"city", "out"}, cut("city.kv1", 300 + 5 * 14), "\n filein1 input error.\n"},
        {"a .kv1 cut within its header", {"city", "out"}, cut("city.kv1", 299), "\n filein1 input error.\n"},
        {"a negative name count", {"city", "out"}, put("city.kv3", negative_names), "\n filein3 input error.\n"},
        {"fewer names than counted", {"city", "out"}, cut("city.kv3", 300 + 9 * 30), "\n filein3 input error.\n"},
        {"a street that names no name", {"city", "out"},
         put("city.kv1", kv1_bytes({{1, 1, 2, 2, 3}, {1, 1, 2, 2, 10}})), "\n filein1 input error.\n"},
        {"the input as output", {"city", "./CITY.KV1"}, nothing, OUTPUT_FILES_ERROR},
        {"an output with more streets than counted", {"city", "out"},
         chain(out_set, put("out.kv1", concat({out_set_kv1, street_bytes({3, 3, 4, 4, 0})}))),
         "\n fileout1 output error.\n"},
        {"an output with a part of a name after its names", {"city", "out"},
         chain(out_set, put("out.kv3", concat({out_set_kv3, Bytes(10, 'x')}))), "\n fileout3 output error.\n"},
        {"an output .kv3 shorter than counted", {"city", "out"}, chain(out_set, cut("out.kv3", 300)),
         "\n fileout3 output error.\n"},
        {"an output .kv2 cut within its header", {"city", "out"}, chain(out_set, cut("out.kv2", 100)),
         "\n fileout2 output error.\n"},
        {"an output without .kv3", {"city", "out"}, put("out.kv1", out_set_kv1), OUTPUT_FILES_ERROR},
        {"an output .kv1 that cannot be read", {"city", "out"},
         [](const TestFolder& f) { std::filesystem::create_directory(f / "out.kv1"); }, OUTPUT_FILES_ERROR},
        {"a read-only output .kv2", {"city", "out"}, chain(out_set, read_only("out.kv2")), OUTPUT_FILES_ERROR},
        {"a read-only stale name index", {"city", "out"},
         chain(put("out.kv5", companion_header_bytes("STREET FILE5")), read_only("out.kv5")), OUTPUT_FILES_ERROR},
        {"a folder that does not exist", {"city", "nowhere/out"}, nothing, OUTPUT_FILES_ERROR},
        {"a sub-filename too long for its field", {long_folder + "/city", "out", "/SUB"},
         [&](const TestFolder& f) {
             // The folder has to exist before the second city can be written into it. The capture
             // by reference holds because the cases are run within the same test as long_folder.
             std::filesystem::create_directory(f / long_folder);
             write_city(f, long_folder + "/city");
         },
         OUTPUT_FILES_ERROR},
    };
    for (const RefusalCase& c : cases) {
        TestFolder folder;
        write_city(folder);
        c.damage(folder);
        // Taken after the damage, so that only changes made by the program itself count as a
        // difference.
        const FolderState before = folder.contents();
        const ProgramRun run = run_program("kv-copy", c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_THAT(run.out, Not(HasSubstr("Complete."))) << c.name;
        EXPECT_EQ(folder.contents(), before) << c.name;
    }
}

TEST(KvCopy, AFailedWriteEndsWithTheFilesMessageAndLeavesTheOldSet) {
    // A folder where the new contents or the old file set aside would go makes that step fail, even for root.
    // New contents that cannot be made at all are an output file that was not created.
    const std::string not_created = "\n*** 100 Read/Write Error on file: (output file(s) ) ***\n";
    // Each entry names a path to be created as a folder, and the message expected. For
    // out.kv3.old/x the parent is made too, so out.kv3.old is a folder that is not empty, which
    // can be neither replaced by a renamed file nor removed as an empty one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"out.kv1.new", not_created},
        {"out.kv2.new", not_created},
        {"out.kv3.new", not_created},
        {"out.kv3.old/x", "\n fileout3 output error.\n"},
    };
    for (const auto& [in_the_way, err] : cases) {
        TestFolder folder;
        write_city(folder);
        folder.write("out.kv1", kv1_bytes({{1, 1, 2, 2, 0}}));
        folder.write("out.kv2", kv2_bytes({}));
        folder.write("out.kv3", kv3_bytes({"A"}));
        // The index must survive a failed run, because it still belongs to the old set.
        folder.write("out.kv4", companion_header_bytes("STREET FILE4"));
        std::filesystem::create_directories(folder / in_the_way);
        const FolderState before = folder.contents();
        const ProgramRun run = run_program("kv-copy", {"city", "out"}, folder.path());
        EXPECT_EQ(run.status, 1) << in_the_way;
        EXPECT_EQ(run.err, err) << in_the_way;
        // All progress texts have appeared by then and "Complete." has not, so the failure falls
        // in the last stage, when the files are put in place.
        EXPECT_THAT(run.out, EndsWith("updating street pointers [ done]  ")) << in_the_way;
        // In the last case only the step for .kv3 is blocked, so .kv1 and .kv2 must also hold
        // their old contents, not the new ones.
        EXPECT_EQ(folder.contents(), before) << in_the_way;
    }
}
