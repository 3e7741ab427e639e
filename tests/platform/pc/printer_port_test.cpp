// The printer port as the file lpt1.prn in the current folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/appending.h"
#include "platform/pc/printer_port.h"
#include "platform/pc/waiting.h"
#include "support/program_run.h"
#include "support/scripted_machine.h"

namespace {

// Each test works in its own folder, made the current one, so the relative name lpt1.prn lands
// there, and drives the port through its BIOS calls or by opening it by name. Bytes sent are held
// back until a status query, a flush or a wait for input writes them out, so the tests compare the
// file before and after those calls. TearDown leaves the folder before folder_ is destroyed.
class PrinterPort : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    void send(std::string_view bytes) {
        for (const char byte : bytes) ASSERT_EQ(printer_bios_write_byte(static_cast<std::uint8_t>(byte)), PRINTER_STATUS_READY);
    }

    ScriptedMachine machine_;
    TestFolder folder_;
    std::filesystem::path previous_;
};

TEST_F(PrinterPort, IsReadyWhenItsFileCouldBeWrittenAndAskingCreatesNothing) {
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_READY);
    EXPECT_EQ(printer_bios_status() & (PRINTER_IO_ERROR | PRINTER_OUT_OF_PAPER | PRINTER_ACKNOWLEDGE), 0);
    EXPECT_TRUE(folder_.files().empty());
}

TEST_F(PrinterPort, AppendsEveryByteToItsFile) {
    folder_.write_text("lpt1.prn", "old ");
    // The explicit length keeps the zero byte, at which a plain literal would end.
    send(std::string_view("AB\x1B\x00", 4));
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_READY);
    send("C");
    // The status query wrote out the first four bytes; the "C" sent after it is still held, so 4 +
    // 4 = 8 bytes.
    EXPECT_EQ(folder_.read_text("lpt1.prn"), std::string("old AB\x1B\x00", 8));
    EXPECT_TRUE(flush_printer_port());
    // The literal is split because \x00C would be read as the single byte 0Ch.
    EXPECT_EQ(folder_.read_text("lpt1.prn"), std::string("old AB\x1B\x00" "C", 9));
}

TEST_F(PrinterPort, WritesItsBytesOutBeforeTheProgramWaits) {
    machine_.type("x");
    send("waits");
    EXPECT_EQ(wait_for_input(), WaitOutcome::input);
    EXPECT_EQ(folder_.read_text("lpt1.prn"), "waits");
}

TEST_F(PrinterPort, IsNotReadyWhenItsFileIsReadOnlyAndReportsTheLostBytes) {
    folder_.write_text("lpt1.prn", "");
    std::filesystem::permissions("lpt1.prn", std::filesystem::perms::owner_read);
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_NOT_READY);
    // Each byte is still accepted as ready; the loss only shows when the flush tries the file.
    send("lost");
    EXPECT_FALSE(flush_printer_port());
    // The failure is reported once, then the status falls back to not ready.
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_WRITE_FAILED);
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_NOT_READY);
    EXPECT_EQ(folder_.read_text("lpt1.prn"), "");
}

TEST_F(PrinterPort, IsNotReadyWhenItsFileCannotBeCreated) {
    std::filesystem::create_directory("locked");
    std::filesystem::permissions("locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::filesystem::current_path("locked");
    EXPECT_EQ(printer_bios_status(), PRINTER_STATUS_NOT_READY);
    std::filesystem::current_path(folder_.path());
}

TEST_F(PrinterPort, IsTheFileThatTheNamesLpt1AndPrnOpen) {
    const std::uint8_t line[] = {'o', 'k', '\r', '\n'};
    for (const char* name : {"LPT1", "prn", "lpt1:", "C:\\PRN"}) EXPECT_TRUE(append_to_file(name, line)) << name;
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"lpt1.prn"});
    EXPECT_EQ(folder_.read_text("lpt1.prn"), "ok\r\nok\r\nok\r\nok\r\n");
    EXPECT_TRUE(append_to_file("prn.txt", line));  // a name that only begins like the printer's is a file
    EXPECT_TRUE(folder_.has("prn.txt"));
}

}  // namespace
