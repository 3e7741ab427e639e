// An output name that gives the files no name of their own is refused with the usage, as a missing one is,
// by every utility that writes a set or its text: nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/set_bytes.h"

namespace {

// Runs a utility with its input name alone to capture what it prints, then with each unusable
// output name, and compares status, printed text and folder contents. Both the binary set and the
// text pair are written, so one folder layout serves every program in the table.
void write_inputs(const TestFolder& folder) {
    folder.write("city.kv1", kv1_bytes({{100, 100, 200, 200, 0}, {300, 50, 300, 400, 1}}));
    folder.write("city.kv2", kv2_bytes({{.left_a = 1, .left_b = 99}, {}}));
    folder.write("city.kv3", kv3_bytes({"MAIN ST", "OAK AVE"}));
    folder.write_text("text.tx1", "Town\r\n0 1 5.0\r\n0 0 0 0\r\n1 1 9 9\r\n1000\r\n.\r\n"
                                  "1 1 2 2\t0\t3 0 3 0 0\t1 9 2 8 N . 94110 .\r\n");
    folder.write_text("text.tx2", "1\r\n0 MAIN ST\r\n");
}

TEST(EmptyOutputName, ShowsTheUsageEndsWithStatus1AndWritesNothing) {
    struct Case {
        std::string program;
        std::string input;
        std::vector<std::string> after;  // arguments after the output name
        // False leaves out the ".kv1" name, which is empty only when cut at its first dot.
        bool cuts_at_first_dot = true;
    };
    const std::vector<Case> cases = {{"kv-t2s", "text", {}},
                                     {"kv-s2t", "city", {}},
                                     {"kv-sort", "city", {}, false},
                                     {"kv-copy", "city", {"0", "0", "32000", "32000"}}};
    for (const Case& c : cases) {
        TestFolder folder;
        write_inputs(folder);
        const ProgramRun usage = run_program(c.program, {c.input}, folder.path());
        // This run is the baseline for the comparisons below, so a wrong status here ends the
        // whole test.
        ASSERT_EQ(usage.status, 1) << c.program;
        // The std::string loop variable makes the == tests below compare text, not pointers.
        for (const std::string output : {"", ".kv1", "sub/"}) {
            if (output == ".kv1" && !c.cuts_at_first_dot) continue;
            std::vector<std::string> arguments = {c.input, output};
            arguments.insert(arguments.end(), c.after.begin(), c.after.end());
            // Made before the snapshot, so the test's own folder can't count as something the
            // utility wrote.
            if (output == "sub/") std::filesystem::create_directory(folder / "sub");
            const auto with_folder = folder.contents();
            const ProgramRun run = run_program(c.program, arguments, folder.path());
            EXPECT_EQ(run.status, 1) << c.program << " \"" << output << "\"";
            EXPECT_EQ(run.out, usage.out) << c.program << " \"" << output << "\"";
            EXPECT_TRUE(folder.contents() == with_folder) << c.program << " \"" << output << "\"";
        }
    }
}

}  // namespace
