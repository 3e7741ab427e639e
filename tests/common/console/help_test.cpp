// The help reader: the index of topics, the rows of a topic, and help shown on the text page, also from a help
// file that changed or is damaged.
#include <gtest/gtest.h>

#include <fstream>

#include "common/console/help_index.h"
#include "common/console/help_reader.h"
#include "console_fixture.h"

namespace {

// The bytes come from a range, so the literal's characters are copied one for one, and line ends
// and the Ctrl-Z byte reach the index builder unchanged.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Three topics; worked out by hand, they start at offsets 16, 35 and 63.
constexpr std::string_view THREE_TOPICS =
    "Intro text\n*---\nZero line\n*--- one\nFirst line\n\nThird line\n*---\nLast topic no end";

// Fills the topics from 0 upward and leaves the rest unset, so a comparison also proves that no
// further topic was found. std::copy does not check the room, so the list must not be longer than
// the index.
HelpTopicIndex index_of(std::initializer_list<std::int32_t> offsets) {
    HelpTopicIndex index = unset_help_topic_index();
    std::copy(offsets.begin(), offsets.end(), index.begin());
    return index;
}

TEST(HelpIndex, HoldsTheOffsetAfterEachMarkerLine) {
    EXPECT_EQ(build_help_topic_index(bytes_of(THREE_TOPICS)), index_of({16, 35, 63}));
    // In text mode a CR LF is one line end, but the offsets count the file's bytes.
    std::string crlf;
    // Each line end grows by one byte, so an offset moves by the number of line ends before it: 16
    // + 2 = 18, 35 + 4 = 39 and 63 + 8 = 71.
    for (const char c : THREE_TOPICS) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(build_help_topic_index(bytes_of(crlf)), index_of({18, 39, 71}));
    // Ctrl-Z ends the text; a marker has to begin its line.
    EXPECT_EQ(build_help_topic_index(bytes_of("*---\nA\n x*---\n*---\x1a*---\n")), index_of({5, 18}));
    EXPECT_EQ(build_help_topic_index(bytes_of("no markers\n")), unset_help_topic_index());
}

// Each marker line is 5 bytes long, so topic i starts at 5 * (i + 1) and the last kept one, topic
// 49, at 250. The ten markers after it find no place in the index, while help_marker_offsets still
// lists all 60.
TEST(HelpIndex, KeepsFiftyTopics) {
    std::string many;
    for (int i = 0; i < 60; ++i) many += "*---\n";
    const HelpTopicIndex index = build_help_topic_index(bytes_of(many));
    EXPECT_EQ(index[0], 5);
    EXPECT_EQ(index[49], 250);
    EXPECT_EQ(help_marker_offsets(bytes_of(many)).size(), 60u);
}

// The near misses sit one byte beside a real start: 15 is the line end of the first marker line,
// and 17 and 36 are the second characters of their topics. Offset 80 equals the file's size, and 0
// has no marker line before it.
TEST(HelpIndex, AnOffsetCountsOnlyRightAfterAMarkerLine) {
    const std::vector<std::uint8_t> file = bytes_of(THREE_TOPICS);
    const std::pair<std::int32_t, bool> cases[] = {{16, true}, {35, true}, {63, true}, {0, false}, {15, false},
                                                   {17, false}, {36, false}, {80, false}, {5000, false}, {-1, false}};
    for (const auto& [offset, starts] : cases) EXPECT_EQ(help_offset_starts_topic(file, offset), starts) << offset;
}

TEST(HelpTopicRows, RunToTheNextMarkerOrTheEnd) {
    const std::vector<std::uint8_t> file = bytes_of(THREE_TOPICS);
    EXPECT_EQ(help_topic_rows(file, 16), std::vector<std::string>{"Zero line"});
    // An empty line comes back as one blank, not as an empty string. The blank also reaches the
    // printer, while on the screen it is trimmed away, so the page tests expect "" for the same
    // row.
    EXPECT_EQ(help_topic_rows(file, 35), (std::vector<std::string>{"First line", " ", "Third line"}));
    EXPECT_EQ(help_topic_rows(file, 63), std::vector<std::string>{"Last topic no end"});
}

// The topic starts at 5, right behind its marker line. A line of exactly 79 characters must not
// leave an empty row behind it; 80 characters give 79 and 1, and 158 give two full rows without a
// third. The CR of a CR LF is not part of the row.
TEST(HelpTopicRows, CutLongLinesInto79AndShowA79CharacterLineOnce) {
    const std::string x79(79, 'x');
    const std::vector<std::uint8_t> file = bytes_of("*---\n" + x79 + "\n" + x79 + "y\r\n" + x79 + x79 + "\nend\n");
    EXPECT_EQ(help_topic_rows(file, 5), (std::vector<std::string>{x79, x79, "y", x79, x79, "end"}));
}

// Help is looked for in two places here: console.folder, where write_help puts it, and the program
// folder, which is pointed at the empty folder elsewhere. Without that change the shipped help
// file could be found and the missing-file test would not see its notice.
class Help : public ::testing::Test {
protected:
    void SetUp() override {
        kept_program_folder_ = help_program_folder;
        help_program_folder = elsewhere.path().string();
    }
    // The program folder is a global that outlives the fixture. The ShippedHelp test that runs
    // without this fixture needs the original value back, whatever the order of the tests.
    void TearDown() override { help_program_folder = kept_program_folder_; }

    void write_help(std::string_view text) { console.folder.write_text("kartova.hlp", std::string(text)); }
    // Shows the topic and leaves it with a key; the page stays on the screen for the caller to restore.
    void show_topic(int topic) {
        // The key is scripted before the call because show_help_topic returns only after its wait.
        // The check for steps left then proves that the topic took the key, and row 24 must be
        // empty because the prompt is cleared.
        console.machine.type(" ");
        // The cast lets a test ask for topic numbers that have no name in the enum, such as 50.
        show_help_topic(static_cast<HelpTopic>(topic));
        EXPECT_EQ(console.machine.steps_left(), 0u);
        EXPECT_EQ(console.trimmed_row(24), "");
    }
    // Reads the text rows between row 0 and the prompt in row 24. Empty rows at the end are
    // dropped but inner ones stay, so a blank line inside a topic is still checked, while blank
    // lines at its end would go unnoticed.
    std::vector<std::string> page_rows() {
        std::vector<std::string> rows;
        for (int row = 1; row <= 23; ++row) rows.push_back(console.trimmed_row(row));
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }

    ConsoleMachine console{VideoMode::ega};
    TestFolder elsewhere;

private:
    std::string kept_program_folder_;
};

TEST_F(Help, BuildsTheIndexOnceAndShowsATopic) {
    write_help(THREE_TOPICS);
    set_cursor_pos(5, 6);
    // run_program comes back while the topic waits for its key, so the page and the prompt can be
    // checked before the key clears the prompt. The index and the restored cursor are checked
    // after the program has ended.
    console.machine.run_program([] { show_help_topic(HelpTopic::keyboard); });
    EXPECT_EQ(page_rows(), (std::vector<std::string>{"First line", "", "Third line"}));
    EXPECT_EQ(console.trimmed_row(24), "strike any key to continue ...");
    console.machine.type(" ");
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(console_settings.help_topic_offsets, index_of({16, 35, 63}));
    EXPECT_EQ(get_cursor_pos(), (TextPosition{5, 6}));
}

TEST_F(Help, TheLastTopicRunsToTheEndWithoutALineEnd) {
    write_help(THREE_TOPICS);
    show_topic(2);
    EXPECT_EQ(page_rows(), std::vector<std::string>{"Last topic no end"});
}

// A page holds rows 1 to 23, so 30 lines split into 23 and 7. The second page has to start
// cleared: leftovers of the first would make page_rows longer than 7. The file has a single
// marker, so the topic asked for has to be number 0.
TEST_F(Help, ALongTopicPausesAndGoesOnOnANewPage) {
    std::string text = "*---\n";
    for (int i = 1; i <= 30; ++i) text += "row " + std::to_string(i) + "\n";
    write_help(text);
    console.machine.run_program([] { show_help_topic(HelpTopic::using_commands); });
    EXPECT_EQ(console.trimmed_row(23), "row 23");
    EXPECT_EQ(console.trimmed_row(24), "strike any key to continue ...");
    console.machine.type(" ");
    EXPECT_EQ(console.trimmed_row(1), "row 24");
    EXPECT_EQ(page_rows().size(), 7u);
    console.machine.type(" ");
    EXPECT_TRUE(console.machine.program_ended());
}

TEST_F(Help, WithThePrinterEchoOnATopicIsPrintedLineByLine) {
    write_help(THREE_TOPICS);
    console_settings.printer_echo = true;
    show_topic(1);
    // The exact text shows that the prompt of row 24 is not echoed to the printer, and that the
    // empty line goes out as one blank with its line end.
    EXPECT_EQ(console.folder.read_text("lpt1.prn"), "First line\r\n \r\nThird line\r\n");
}

// The notice waits for a key of its own, so Enter is scripted first. The index must stay unset, so
// that a later call can still build it once the file is there.
TEST_F(Help, AMissingHelpFileIsANotice) {
    console.machine.press(BIOS_KEY_ENTER);
    show_help_topic(HelpTopic::zoom);
    EXPECT_EQ(console.trimmed_row(24), " Help file: KARTOVA.HLP cannot be found.   strike any key");
    EXPECT_EQ(console_settings.help_topic_offsets, unset_help_topic_index());
}

TEST_F(Help, IsFoundBesideTheProgram) {
    elsewhere.write_text("KARTOVA.HLP", std::string(THREE_TOPICS));
    show_topic(0);
    EXPECT_EQ(page_rows(), std::vector<std::string>{"Zero line"});
}

// A plain TEST on purpose: the Help fixture would replace the program folder, and the file beside
// the built program would not be found.
TEST(ShippedHelp, IsFoundBesideTheBuiltProgram) {
    ConsoleMachine console{VideoMode::ega};
    console.machine.run_program([] { show_help_topic(HelpTopic::zoom); });
    EXPECT_EQ(console.trimmed_row(1), "                                ZOOM");
    console.machine.type(" ");
    EXPECT_TRUE(console.machine.program_ended());
}

// A help file that was changed, or damaged, since the index was built.
struct DamagedHelpCase {
    const char* what;
    // The index as it stands in console_settings before the call; index_after is what the call
    // must leave there.
    HelpTopicIndex index_before;
    int topic;
    HelpTopicIndex index_after;
    std::vector<std::string> shown;
};

// The offset of the asked topic is checked against the file, and if it does not follow a marker
// line the whole index is built anew. In the second case 30 lies inside the marker line at 26 to
// 34, so the rebuild puts 35 back. The stray 999 survives because topic 2, not topic 3, was asked
// for.
TEST_F(Help, SurvivesAChangedOrDamagedFile) {
    const HelpTopicIndex fresh = index_of({16, 35, 63});
    const DamagedHelpCase cases[] = {
        {"a sound index is used as it is", fresh, 1, fresh, {"First line", "", "Third line"}},
        {"an offset inside a line rebuilds", index_of({16, 30, 63}), 1, fresh, {"First line", "", "Third line"}},
        {"an offset past the end rebuilds", index_of({16, 5000, 63}), 1, fresh, {"First line", "", "Third line"}},
        {"a rebuild forgets topics the file lacks", index_of({16, 30, 63, 70, 200}), 1, fresh,
         {"First line", "", "Third line"}},
        {"a topic the file lacks shows an empty page", fresh, 5, fresh, {}},
        {"only the asked topic's offset counts", index_of({16, 35, 63, 999}), 2, index_of({16, 35, 63, 999}),
         {"Last topic no end"}},
        {"a topic beyond the index shows an empty page", fresh, 50, fresh, {}},
    };
    write_help(THREE_TOPICS);
    for (const DamagedHelpCase& c : cases) {
        // The settings keep their index from one case to the next, so each case has to set its own
        // starting index.
        console_settings.help_topic_offsets = c.index_before;
        show_topic(c.topic);
        EXPECT_EQ(page_rows(), c.shown) << c.what;
        EXPECT_EQ(console_settings.help_topic_offsets, c.index_after) << c.what;
    }
}

TEST_F(Help, AFileThatCannotBeReadShowsAnEmptyPageOrTheReadError) {
    std::filesystem::create_directory(console.folder / "kartova.hlp");  // opens, but every read fails
    // With an index already present, a failed read gives an empty page and leaves the index alone.
    // The next test starts without one and gets the error notice instead.
    console_settings.help_topic_offsets = index_of({16, 35, 63});
    show_topic(1);
    EXPECT_EQ(page_rows(), std::vector<std::string>{});
    EXPECT_EQ(console_settings.help_topic_offsets, index_of({16, 35, 63}));
}

TEST_F(Help, AReadErrorBeforeTheIndexIsBuiltIsReported) {
    std::filesystem::create_directory(console.folder / "kartova.hlp");
    console.machine.press(BIOS_KEY_ENTER);
    show_help_topic(HelpTopic::using_commands);
    EXPECT_EQ(console.trimmed_row(24), "*** Error reading help file. ***   strike any key");
    EXPECT_EQ(console_settings.help_topic_offsets, unset_help_topic_index());
}

// The help file that ships: every topic the menus show is there, with lines that fit the screen.
TEST(ShippedHelp, HasEveryTopicOfTheMenus) {
    std::ifstream in(std::string(KARTOVA_SOURCE_DIR) + "/data/kartova.hlp", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> file = bytes_of(text);
    const HelpTopicIndex index = build_help_topic_index(file);
    // The loop relies on view_menu being the last topic of the enum. The check after it wants the
    // following entry unset, so a topic added to the help file needs its enum value and this bound
    // changed along with it.
    for (int topic = 0; topic <= static_cast<int>(HelpTopic::view_menu); ++topic) {
        // ASSERT stops the test here, because the next line uses the offset as a position in the
        // file.
        ASSERT_GE(index[static_cast<std::size_t>(topic)], 0) << topic;
        const std::vector<std::string> rows = help_topic_rows(file, index[static_cast<std::size_t>(topic)]);
        EXPECT_GE(rows.size(), 3u) << topic;
        EXPECT_LE(rows.size(), 23u) << "topic " << topic << " fits one page";
    }
    EXPECT_EQ(index[static_cast<std::size_t>(HelpTopic::view_menu) + 1], HELP_TOPIC_UNSET);
    std::size_t line_start = 0;
    // The search start moves to the byte after the line end just found, so line_start always marks
    // the line being measured. The file was opened in binary mode, so a CR would count towards the
    // 79.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', line_start = end + 1))
        EXPECT_LE(end - line_start, 79u) << text.substr(line_start, end - line_start);
}

}  // namespace
