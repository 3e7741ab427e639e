#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/file_io.h"
#include "platform/files/open_file.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"
#include "platform/files/text_file_reader.h"
#include "platform/files/text_mode.h"
#include "support/program_run.h"

namespace {

// Runs the test body inside the folder, as the programs run inside theirs.
class InFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    TestFolder folder_;
    std::filesystem::path previous_;
};

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

using PathResolution = InFolder;

TEST_F(PathResolution, MatchesEveryComponentWithoutRegardToCaseExactSpellingFirst) {
    std::filesystem::create_directories("Maps/Old");
    folder_.write_text("Maps/Old/City.KV1", "a");
    folder_.write_text("Maps/Old/city.kv1", "b");
    folder_.write_text("Maps/Old/Town.kv1", "c");

    EXPECT_EQ(resolve_existing_path("maps\\old/CITY.kv1"), "Maps/Old/City.KV1");  // the first in sorted order
    EXPECT_EQ(resolve_existing_path("MAPS/OLD/city.kv1"), "Maps/Old/city.kv1");   // exact spelling first
    EXPECT_EQ(resolve_existing_path("./maps/old/TOWN.KV1"), "./Maps/Old/Town.kv1");
    EXPECT_EQ(resolve_existing_path("maps/new/town.kv1"), std::nullopt);
    EXPECT_EQ(resolve_existing_path("c:maps\\old\\town.kv1"), "Maps/Old/Town.kv1");
}

TEST_F(PathResolution, GivesANewFileTheSpellingOfACaseVariantThatStandsThere) {
    std::filesystem::create_directories("Maps");
    folder_.write_text("Maps/City.KV4", "");
    EXPECT_EQ(resolve_new_path("maps/city.kv4"), "Maps/City.KV4");
    EXPECT_EQ(resolve_new_path("maps/city.kv5"), "Maps/city.kv5");
    EXPECT_EQ(resolve_new_path("nowhere/city.kv5"), std::nullopt);
}

TEST_F(PathResolution, TakesADriveFromAFolderNamedForIt) {
    std::filesystem::create_directories("d:/maps");
    folder_.write_text("d:/maps/city.kv1", "");
    EXPECT_EQ(resolve_existing_path("D:\\MAPS\\CITY.KV1"), "d:/maps/city.kv1");
    EXPECT_EQ(resolve_existing_path("E:\\MAPS\\CITY.KV1"), std::nullopt);
    EXPECT_TRUE(free_bytes_for_path("d:\\maps\\city.kv1").has_value());
    EXPECT_FALSE(free_bytes_for_path("e:city.kv1").has_value());
    EXPECT_TRUE(free_bytes_for_path("12:city.kv1").has_value());  // no drive letter: the current drive
}

TEST(PathNames, CutTheLastComponentAtItsFirstDot) {
    EXPECT_EQ(cut_name_at_first_dot("../v1.2/city.kv1"), "../v1.2/city");
    EXPECT_EQ(cut_name_at_first_dot("city.txt.bak"), "city");
    EXPECT_EQ(cut_name_at_first_dot("C:\\maps.x\\city"), "C:\\maps.x\\city");
    EXPECT_EQ(cut_name_at_first_dot("./city"), "./city");
    EXPECT_EQ(path_drive_letter(" c :x"), 'C');
    EXPECT_EQ(path_drive_letter("city"), 0);
}

TEST_F(PathResolution, KnowsOneFileUnderEverySpelling) {
    folder_.write_text("map.kv1", "");
    EXPECT_TRUE(paths_name_same_file("./MAP.kv1", "map.kv1"));
    EXPECT_TRUE(paths_name_same_file("map.KV1", "MAP.kv1"));
    EXPECT_FALSE(paths_name_same_file("map.kv1", "other.kv1"));
    EXPECT_TRUE(paths_name_same_file("new.kv1", "./new.kv1"));
}

TEST(TextMode, ReadsCrLfOrLfAndStopsAtControlZ) {
    const std::string text = "one\r\ntwo\nthree\r four\r\n\x1A" "after";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(decode_text_mode(bytes), "one\ntwo\nthree\r four\n");
    std::vector<std::uint8_t> written;
    append_text_mode(written, "a\nb\n");
    EXPECT_EQ(written, bytes_of("a\r\nb\r\n"));
}

using TextFile = InFolder;

// Reads all lines of a file through the reader, each as it was given.
std::vector<std::string> lines_of(const std::string& name) {
    TextFileReader reader;
    EXPECT_EQ(reader.open(name), ReadStatus::Ok);
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.next_line()) lines.emplace_back(*line);
    EXPECT_FALSE(reader.failed());
    return lines;
}

TEST_F(TextFile, GivesTheLinesAsTextModeReadsThemAcrossEveryPieceOfTheFile) {
    // A CR LF split across the first piece's end, a lone CR, a line longer than a piece, no last line end.
    const size_t piece = size_t{1} << 20;
    const std::string first(piece - 1, 'a');
    const std::string longest(3 * piece, 'b');
    folder_.write_text("lines.txt", first + "\r\n" + "c\rd\r\n" + longest + "\n" + "last");
    EXPECT_EQ(lines_of("lines.txt"), (std::vector<std::string>{first + "\n", "c\rd\n", longest + "\n", "last"}));

    folder_.write_text("ended.txt", std::string("one\r\ntwo\x1A") + "three\n");
    EXPECT_EQ(lines_of("ended.txt"), (std::vector<std::string>{"one\n", "two"}));
    folder_.write_text("empty.txt", "");
    EXPECT_TRUE(lines_of("empty.txt").empty());
    TextFileReader missing;
    EXPECT_EQ(missing.open("nowhere.txt"), ReadStatus::NotFound);
}

// The lines of one call stay as they were while the next call reads on, so that they can be worked on
// meanwhile; together the calls give the whole file, each ending at a line end but the last. So too when the
// lines are read in pieces at once, out of order, a line longer than a piece among them.
TEST_F(TextFile, KeepsTheRawLinesGivenLastWhileTheNextAreRead) {
    std::string text;
    for (int i = 0; text.size() < 5 * (size_t{1} << 20); ++i) text += "line " + std::to_string(i) + "\r\n";
    text += std::string(3 << 20, 'x') + "\n";
    text += "last";
    folder_.write_text("raw.txt", text);
    for (const size_t pieces : {size_t{0}, size_t{1}, size_t{7}}) {
        TextFileReader reader;
        ASSERT_EQ(reader.open("raw.txt"), ReadStatus::Ok);
        std::string joined;
        std::optional<std::span<char>> previous;
        std::string previous_text;
        for (;;) {
            std::optional<std::span<char>> lines;
            if (pieces == 0) {
                lines = reader.next_raw_lines(size_t{1} << 20);
            } else {
                const size_t planned = reader.plan_raw_lines(size_t{1} << 20, pieces);
                for (size_t p = planned; p > 0; --p) reader.read_raw_piece(p - 1);
                lines = reader.finish_raw_lines();
            }
            if (previous) {
                EXPECT_TRUE(std::string_view(previous->data(), previous->size()) == previous_text) << pieces;
            }
            if (!lines) break;
            previous = lines;
            previous_text.assign(lines->data(), lines->size());
            joined += previous_text;
            if (joined.size() < text.size()) {
                EXPECT_EQ(previous_text.back(), '\n') << pieces;
            }
        }
        EXPECT_EQ(joined.size(), text.size()) << pieces;
        EXPECT_TRUE(joined == text) << pieces;
        EXPECT_FALSE(reader.failed());
    }
}

using Replacement = InFolder;

TEST_F(Replacement, PutsTheWholeGroupInPlaceAndRemovesWhatItNoLongerHas) {
    folder_.write_text("city.kv1", "old 1");
    folder_.write_text("city.kv4", "old 4");
    ::chmod("city.kv1", 0640);
    {
        FileReplacement replacement;
        ASSERT_TRUE(replacement.stage("CITY.KV1", bytes_of("new 1")));
        ASSERT_TRUE(replacement.stage("city.kv2", bytes_of("new 2")));
        replacement.remove_on_commit("city.kv4");
        replacement.remove_on_commit("city.kv5");
        replacement.set_keystone("CITY.KV1");
        EXPECT_EQ(folder_.read_text("city.kv1"), "old 1");  // nothing changes before the commit
        ASSERT_TRUE(replacement.commit());
    }
    EXPECT_THAT(folder_.files(), ::testing::ElementsAre("city.kv1", "city.kv2"));
    EXPECT_EQ(folder_.read_text("city.kv1"), "new 1");
    EXPECT_EQ(folder_.read_text("city.kv2"), "new 2");
    struct stat info {};
    ::stat("city.kv1", &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(Replacement, LeavesNothingBehindWhenNotCommittedAndRefusesAReadOnlyTarget) {
    folder_.write_text("city.kv1", "old 1");
    {
        FileReplacement replacement;
        ASSERT_TRUE(replacement.stage("city.kv1", bytes_of("new 1")));
        EXPECT_FALSE(replacement.stage("missing/city.kv2", bytes_of("new 2")));
        EXPECT_EQ(replacement.failed_target(), "missing/city.kv2");
    }
    EXPECT_THAT(folder_.files(), ::testing::ElementsAre("city.kv1"));
    EXPECT_EQ(folder_.read_text("city.kv1"), "old 1");

    ::chmod("city.kv1", 0444);
    FileReplacement replacement;
    EXPECT_FALSE(replacement.stage("city.kv1", bytes_of("new 1")));
    EXPECT_TRUE(file_is_read_only("CITY.KV1"));
}

// A reader that comes while another replacement of the set is at work (here, in the same program) leaves
// its journal and staged files alone; after a run that was stopped while it staged, it removes what that
// run staged. A file that merely bears a journal's name is no journal.
TEST_F(Replacement, AReaderLeavesAReplacementAtWorkAloneAndClearsAStoppedOne) {
    folder_.write_text("city.kv1", "old 1");
    {
        FileReplacement replacement;
        ASSERT_TRUE(replacement.stage("city.kv1", bytes_of("new 1")));
        EXPECT_TRUE(settle_interrupted_replacements("CITY"));
        EXPECT_THAT(folder_.files(), ::testing::ElementsAre("city.kv1", "city.kv1.jnl", "city.kv1.new"));
        ASSERT_TRUE(replacement.commit());
    }
    EXPECT_THAT(folder_.files(), ::testing::ElementsAre("city.kv1"));
    EXPECT_EQ(folder_.read_text("city.kv1"), "new 1");

    // What a run stopped while it staged leaves; the journal names the staged file.
    std::filesystem::copy_file("city.kv1", "city.kv1.new");
    folder_.write_text("city.kv1.jnl", "KARTOVA REPLACEMENT JOURNAL 1\nstate S\nstaged 8 city.kv1\n");
    folder_.write_text("city.kv2.jnl", "notes of the user's own");
    EXPECT_TRUE(settle_interrupted_replacements("city.kv1"));
    EXPECT_THAT(folder_.files(), ::testing::ElementsAre("city.kv1", "city.kv2.jnl"));
}

TEST_F(Replacement, ReadsWholeFilesAndTellsAMissingFileFromAnUnreadableOne) {
    folder_.write_text("a.txt", std::string(200000, 'x'));
    const FileContents read = read_whole_file("A.TXT");
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.bytes.size(), 200000u);
    EXPECT_EQ(read_whole_file("b.txt").status, ReadStatus::NotFound);
    // A large file is read in parts at once; each part lands in its place, up to an odd last byte.
    std::string large(9 * (size_t{1} << 20) + 4097, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 131) >> 12);
    folder_.write_text("large.kv2", large);
    const FileContents large_read = read_whole_file("large.kv2");
    EXPECT_EQ(large_read.status, ReadStatus::Ok);
    EXPECT_TRUE(std::string(large_read.bytes.begin(), large_read.bytes.end()) == large);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(read_whole_file("folder").status, ReadStatus::Failed);
}

// A pipe or a device that stands where a file is looked for is refused at once: its open would wait for a
// writer, and its reading would never end.
TEST_F(Replacement, APipeOrADeviceInPlaceOfAFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("pipe.set", 0666), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.kv1");
    for (const char* name : {"pipe.set", "zero.kv1"}) {
        EXPECT_NE(read_whole_file(name).status, ReadStatus::Ok) << name;
        EXPECT_FALSE(file_can_be_read(name)) << name;
        for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            OpenFile file;
            EXPECT_FALSE(file.open_existing(name, mode)) << name;
        }
        TextFileReader text;
        EXPECT_NE(text.open(name), ReadStatus::Ok) << name;
    }
}
