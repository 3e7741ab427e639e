// Every file call of a place file write and of a text save fails in turn, and is then cut short by a kill in
// turn: afterwards the place file is the old one or the new one, whole, never a part of either, and a write
// that reported success left the new one. The writing runs in a child process of this test program, under strace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/place_text_update.h"
#include "support/program_run.h"

namespace {

const std::string OLD_FILE = "head\r\n*---\r\n    1     1 A One\r\none's text\r\n*---\r\n    2     2 B Two\r\ntwo's text\r\n";

// The children, each run by the test below in a folder holding OLD_FILE as places.pl.
TEST(PlaceFileChild, DISABLED_WritesTheChangedTable) {
    ASSERT_TRUE(load_place_file("places.pl"));
    place_table[0].x = 99;
    places_changed = true;
    EXPECT_TRUE(write_place_file("places.pl"));
}

TEST(PlaceFileChild, DISABLED_SavesAText) {
    ASSERT_TRUE(load_place_file("places.pl"));
    const std::vector<std::string> lines = {"    1     1 A One", "a longer text for one", "and a second line"};
    EXPECT_TRUE(save_place_text(0, lines).saved);
}

struct FaultCase {
    const char* child;
    const char* call;
    const char* how;
};

std::string run_child(const TestFolder& folder, const std::string& child, const std::vector<std::string>& wrapper,
                      int& status) {
    folder.write_text("places.pl", OLD_FILE);
    const ProgramRun run = run_program("mapdata_tests",
                                       {"--gtest_also_run_disabled_tests", "--gtest_filter=PlaceFileChild." + child},
                                       folder.path(), wrapper);
    status = run.status;
    return folder.has("places.pl") ? folder.read_text("places.pl") : "(missing)";
}

TEST(PlaceFileFaults, TheFileIsTheOldOrTheNewWholeAfterAnyFailedOrKilledCall) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    for (const char* child : {"DISABLED_WritesTheChangedTable", "DISABLED_SavesAText"}) {
        TestFolder clean;
        int status = -1;
        const std::string new_file = run_child(clean, child, {}, status);
        ASSERT_EQ(status, 0) << child;
        ASSERT_NE(new_file, OLD_FILE) << child;
        for (const char* how : {"error=EIO", "signal=SIGKILL"}) {
            for (const char* call : {"openat", "read", "write", "fsync", "close", "rename", "link", "unlink",
                                     "newfstatat", "statfs"}) {
                for (int n = 1;; ++n) {
                    TestFolder folder;
                    const std::string log = folder.path().string() + ".log";
                    const std::string file = run_child(
                        folder, child,
                        {"strace", "-f", "-o", log, "-e", std::string("trace=") + call, "-e",
                         std::string("inject=") + call + ":" + how + ":when=" + std::to_string(n)},
                        status);
                    std::ifstream trace(log);
                    const std::string traced((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
                    std::filesystem::remove(log);
                    const std::string where = std::string(child) + ": " + how + " at " + call + " #" + std::to_string(n);
                    if (status == 0)
                        EXPECT_EQ(file, new_file) << where << " claimed success";
                    else
                        EXPECT_TRUE(file == OLD_FILE || file == new_file) << where << "\n" << file;
                    const bool injected = traced.find("INJECTED") != std::string::npos ||
                                          traced.find("+++ killed by SIGKILL") != std::string::npos;
                    if (!injected || n > 400) break;
                }
            }
        }
    }
}

}  // namespace
