// Text pages, the message area, tab expansion and the two echoes, with the printer and the send area as the
// files lpt1.prn and kartova.txt in the test's own folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/console/echoes.h"
#include "common/console/text_output.h"
#include "console_fixture.h"

namespace {

// The string helpers are checked directly, the page and message area by reading screen rows back
// on each adapter, and the echoes by comparing the exact contents of the two files. Page and
// message lines share the row counter text_row, so a test calls reset_text_page or
// reset_message_area before its first line. The echo tests switch on the setting they need before
// printing, and the same print call then feeds both screen and file.
TEST(ExpandTabs, FillsToTheNextStopOfEightAndCutsTo79) {
    // A tab adds at least one blank: after 8 characters it runs to column 16, eight blanks. The
    // cut counts expanded characters: 77 and a tab would reach 80, so only two blanks fit within
    // 79 and "xyz" is lost.
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb", "a       b"},
        {"\t", "        "},
        {"1234567\tx", "1234567 x"},
        {"12345678\tx", "12345678        x"},
        {"a\t\tb", "a               b"},
        {std::string(100, 'n'), std::string(100, 'n')},  // no tab: left whole
        {std::string(70, 'n') + "\tx", std::string(70, 'n') + "  x"},
        {std::string(77, 'n') + "\txyz", std::string(77, 'n') + "  "},
    };
    for (const auto& [text, expanded] : cases) {
        std::string line = text;
        // The line is changed in place, so each case works on a copy and keeps the original for
        // the failure message.
        expand_tabs(line);
        EXPECT_EQ(line, expanded) << text;
    }
}

TEST(PadWithBlanks, AppendsUpToTheLength) {
    std::string text = "abc";
    pad_with_blanks(text, 6);
    EXPECT_EQ(text, "abc   ");
    // A length below the text's own changes nothing; padding never cuts.
    pad_with_blanks(text, 2);
    EXPECT_EQ(text, "abc   ");
}

class TextPageOnAdapter : public ::testing::TestWithParam<VideoMode> {
protected:
    ConsoleMachine console{GetParam()};
};

TEST_P(TextPageOnAdapter, WritesLongLinesInPiecesOf78) {
    reset_text_page();
    // 200 characters make pieces of 78, 78 and 44. The letter changes exactly at each break, so a
    // split one column off would show.
    const std::string line = std::string(78, 'a') + std::string(78, 'b') + std::string(44, 'c');
    print_text_line(line);
    EXPECT_EQ(console.row(1), std::string(78, 'a') + "  ");
    EXPECT_EQ(console.row(2), std::string(78, 'b') + "  ");
    EXPECT_EQ(console.row(3), std::string(44, 'c') + std::string(36, ' '));
    print_text_line("");  // an empty line takes no row
    print_text_line("a\tb");
    EXPECT_EQ(console.trimmed_row(4), "a       b");
    // Three pieces and the tabbed line fill rows 1 to 4; text_row is the next free row.
    EXPECT_EQ(text_row, 5);
}

TEST_P(TextPageOnAdapter, AFullPageWaitsAndStartsAgainAtRowOne) {
    console.machine.run_program([] {
        reset_text_page();
        for (int i = 1; i <= 25; ++i) print_text_line("line " + std::to_string(i));
    });
    EXPECT_EQ(console.trimmed_row(1), "line 1");
    EXPECT_EQ(console.trimmed_row(23), "line 23");
    EXPECT_EQ(console.trimmed_row(24), "strike any key to continue ...");
    console.machine.type(" ");
    EXPECT_TRUE(console.machine.program_ended());
    EXPECT_EQ(console.trimmed_row(1), "line 24");
    EXPECT_EQ(console.trimmed_row(2), "line 25");
    // An empty row 3 shows that the old page was cleared and not merely written over.
    EXPECT_EQ(console.trimmed_row(3), "");
    EXPECT_EQ(console.trimmed_row(24), "");
}

TEST_P(TextPageOnAdapter, TheMessageAreaScrollsOnceFull) {
    reset_message_area();
    for (int i = 1; i <= 18; ++i) print_message_line("report " + std::to_string(i));
    EXPECT_EQ(console.row(3).substr(1, 10), "report 1  ");
    EXPECT_EQ(console.row(20).substr(1, 10), "report 18 ");
    print_message_line("report 19");
    print_message_line("report 20");
    // Rows 1 to 21 moved up twice: report 1 is on row 1, and row 21 holds the last line.
    EXPECT_EQ(console.row(1).substr(1, 10), "report 1  ");
    EXPECT_EQ(console.row(18).substr(1, 10), "report 18 ");
    // The scroll comes before the write. Row 21 was still blank when report 19 moved everything
    // up, and that blank row went to 20, then to 19 with report 20.
    EXPECT_EQ(console.row(19).substr(1, 10), "          ");
    EXPECT_EQ(console.row(20).substr(1, 10), "report 19 ");
    EXPECT_EQ(console.row(21).substr(1, 10), "report 20 ");
    EXPECT_EQ(text_row, 21);
    // A long message is cut, not split as on a text page: a second piece would have left only 22
    // letters on row 21.
    print_message_line(std::string(100, 'w'));
    EXPECT_EQ(console.row(21).substr(1, 78), std::string(78, 'w'));
    EXPECT_EQ(console.row(22).substr(1, 78), std::string(78, ' '));
}

// Characters past row 24 are dropped, however long the text: nothing wraps to the top of the screen.
TEST_P(TextPageOnAdapter, TextBeyondTheMessageLineIsDropped) {
    set_cursor_pos(24, 75);
    // Columns 75 to 79 take five characters. The line break would lead to row 25, which does not
    // exist, so "again" is dropped too.
    draw_text_color("abcdefghijklmnopqrstuvwxyz\nagain", 14);
    EXPECT_EQ(console.row(24).substr(75), "abcde");
    for (int text_row_number = 0; text_row_number < 24; ++text_row_number)
        EXPECT_EQ(console.trimmed_row(text_row_number), "") << text_row_number;
}

ON_ALL_THREE_ADAPTERS(TextPageOnAdapter);

class Echoes : public ::testing::Test {
protected:
    void make_read_only(const std::string& name) {
        // The file must exist before its mode can be changed, and being empty it shows later that
        // nothing was written.
        console.folder.write_text(name, "");
        ASSERT_EQ(::chmod((console.folder / name).c_str(), 0444), 0);
    }
    ConsoleMachine console{VideoMode::ega};
};

TEST_F(Echoes, TheSendAreaGetsEachLineWholeEndedByABlank) {
    console_settings.send_area_echo = true;
    reset_text_page();
    const std::string long_line = std::string(200, 'z');
    print_text_line(long_line);
    print_text_line("two\nparts\rhere");
    print_text_line("a\tb");
    print_text_line("");
    // The 200 characters that take three rows on the screen stay one line here. Line breaks inside
    // a text become blanks, a tab is kept unexpanded, and an empty text still gives a line
    // although it takes no screen row.
    EXPECT_EQ(console.folder.read_text("kartova.txt"),
              long_line + " \r\ntwo parts here \r\na\tb \r\n \r\n");
    EXPECT_FALSE(console.folder.has("lpt1.prn"));
}

TEST_F(Echoes, ThePrinterGetsEachLineAsShown) {
    console_settings.printer_echo = true;
    reset_text_page();
    print_text_line("Travel Report");
    print_message_line("line\none");
    // Unlike the send area, the printer gets no blank before the line end. Message lines are
    // echoed as well as page lines.
    EXPECT_EQ(console.folder.read_text("lpt1.prn"), "Travel Report\r\nline one\r\n");
    EXPECT_FALSE(console.folder.has("kartova.txt"));
}

TEST_F(Echoes, APrinterThatIsNotReadyIsSkippedSilently) {
    make_read_only("lpt1.prn");
    console_settings.printer_echo = true;
    EXPECT_FALSE(printer_ready());
    reset_text_page();
    print_text_line("not printed");
    EXPECT_EQ(console.folder.read_text("lpt1.prn"), "");
    // Row 24 is where a failing send area puts its message; a printer that is not ready leaves it
    // empty.
    EXPECT_EQ(console.trimmed_row(24), "");
    EXPECT_EQ(console.trimmed_row(1), "not printed");
}

TEST_F(Echoes, ASendAreaThatCannotBeWrittenIsReported) {
    make_read_only("kartova.txt");
    console_settings.send_area_echo = true;
    reset_text_page();
    print_text_line("kept on the screen");
    EXPECT_EQ(console.trimmed_row(24), "Problem writing to file send area...");
    // The failed echo does not cost the screen its line.
    EXPECT_EQ(console.trimmed_row(1), "kept on the screen");
    EXPECT_EQ(console.folder.read_text("kartova.txt"), "");
}

TEST_F(Echoes, OutputLineGoesToOneDestination) {
    output_line(OutputDestination::printer, "to the printer");
    output_line(OutputDestination::send_area, "to the file");
    reset_text_page();
    output_line(OutputDestination::screen, "to the screen");
    // The exact comparison also proves that the screen's line reached neither file. The send area
    // adds its closing blank here too.
    EXPECT_EQ(console.folder.read_text("lpt1.prn"), "to the printer\r\n");
    EXPECT_EQ(console.folder.read_text("kartova.txt"), "to the file \r\n");
    EXPECT_EQ(console.trimmed_row(1), "to the screen");
}

TEST_F(Echoes, PrinterBytesGoOutUnchangedAndAFailedWriteIsReported) {
    // The bytes include a lone line feed, which must not gain a carriage return, and a zero, which
    // must not end the data early.
    const std::vector<std::uint8_t> bytes = {0x1B, '@', '\n', 0x00, 0xFF, 'x'};
    EXPECT_TRUE(printer_send_bytes(bytes));
    EXPECT_EQ(console.folder.read("lpt1.prn"), bytes);

    std::filesystem::remove(console.folder / "lpt1.prn");
    // A directory of that name cannot be opened for writing, so the send fails. The file has to be
    // removed first, as its name would be taken.
    std::filesystem::create_directory(console.folder / "lpt1.prn");  // a printer that takes nothing
    EXPECT_FALSE(printer_send_bytes(bytes));
    std::filesystem::remove(console.folder / "lpt1.prn");
    EXPECT_TRUE(printer_ready());  // the failure was reported once, and the printer works again
}

}  // namespace
