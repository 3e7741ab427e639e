// What a utility says when a file call fails tells what happened: a file that is there but cannot be opened
// is not reported as not found, a folder that takes no new file is no full disk, and a name index that is a
// folder is refused rather than moved aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/set_bytes.h"

namespace {

std::string file_error(const std::string& label) { return "\n*** 100 Read/Write Error on file: " + label + " ***\n"; }

void write_city(const TestFolder& folder) {
    folder.write("city.kv1", kv1_bytes({{100, 100, 200, 200, 0}, {100, 200, 200, 100, 1}}));
    folder.write("city.kv2", kv2_bytes({{.left_a = 1, .left_b = 99}, {}}));
    folder.write("city.kv3", kv3_bytes({"MAIN ST", "OAK AVE"}));
    folder.write_text("city.tx1", "Town\r\n0 1 5.0\r\n0 0 0 0\r\n1 1 9 9\r\n1000\r\n.\r\n"
                                  "1 1 2 2\t0\t3 0 3 0 0\t1 9 2 8 N . 94110 .\r\n");
    folder.write_text("city.tx2", "1\r\n0 MAIN ST\r\n");
}

// The program with every open of the named files refused, as the file system refuses one that it may not
// touch (the tests may run with the rights that pass over a file's mode). The names are given as the
// program spells them; the note in which strace tells how it resolved them is no part of the run's output.
ProgramRun run_refused(const TestFolder& folder, const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& refused) {
    std::vector<std::string> strace = {"strace", "-f", "-qq", "-o", "/dev/null"};
    for (const std::string& name : refused) strace.insert(strace.end(), {"-P", name});
    strace.insert(strace.end(), {"-e", "trace=openat", "-e", "inject=openat:error=EACCES"});
    ProgramRun run = run_program(program, arguments, folder.path(), strace);
    const std::string note = "strace: Requested path";
    for (size_t at = run.err.find(note); at != std::string::npos; at = run.err.find(note))
        run.err.erase(at, run.err.find('\n', at) + 1 - at);
    return run;
}

TEST(FileMessages, AFileThatCannotBeOpenedIsNotReportedAsNotFound) {
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::string refused;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"kv-t2s", {"city", "out"}, "city.tx1", file_error("(.TX1 input file )")},
        {"kv-s2t", {"city", "out"}, "city.kv1", file_error("(.KV1 input file )")},
        {"kv-s2t", {"city", "out"}, "city.kv2", file_error("(.KV2 input file )")},
        {"kv-stat", {"city"}, "city.kv1", file_error("(.KV1 input file )")},
        {"kv-node", {"city"}, "city.kv2", file_error("(input file(s) )")},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        write_city(folder);
        const auto before = folder.contents();
        const ProgramRun run = run_refused(folder, c.program, c.arguments, {c.refused});
        EXPECT_EQ(run.status, 1) << c.program << " " << c.refused;
        EXPECT_EQ(run.err, c.err) << c.program << " " << c.refused;
        EXPECT_TRUE(folder.contents() == before) << c.program << " " << c.refused;
    }
}

// A folder that takes no new file makes KV-INDEX say that its .KV4 was not created; a full disk still says so.
TEST(FileMessages, KvIndexTellsAFileItCannotCreateFromAFullDisk) {
    TestFolder folder;
    write_city(folder);
    const auto before = folder.contents();
    const ProgramRun refused =
        run_refused(folder, "kv-index", {"city"}, {"city.KV4.jnl", "city.KV4.new", "city.KV5.jnl", "city.KV5.new"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, file_error("(.KV4 output file )"));
    EXPECT_TRUE(folder.contents() == before);

    const ProgramRun full = run_program("kv-index", {"city"}, folder.path(),
                                        {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=write", "-e",
                                         "inject=write:error=ENOSPC:when=1"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "\n Not enough disk space for .KV4 output file.\n");
    EXPECT_TRUE(folder.contents() == before);
}

// A folder that takes no new file: the output was not created, whatever the utility would say of a failed
// write.
TEST(FileMessages, AnOutputThatCannotBeCreatedIsReportedSo) {
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::vector<std::string> refused;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"kv-s2t", {"city", "out"}, {"out.tx1.jnl", "out.tx1.new"}, file_error("(.TX1 output file )")},
        {"kv-copy", {"city", "out"}, {"out.kv1.jnl", "out.kv1.new"}, file_error("(output file(s) )")},
        {"kv-name", {"city"}, {"city.kv3.new"}, "\n*** [5] Filecopy Output Error  ***\n"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        write_city(folder);
        const auto before = folder.contents();
        const ProgramRun run = run_refused(folder, c.program, c.arguments, c.refused);
        EXPECT_EQ(run.status, 1) << c.program;
        EXPECT_EQ(run.err, c.err) << c.program;
        EXPECT_TRUE(folder.contents() == before) << c.program;
    }
}

// Every utility that removes a set's name index refuses one that is a folder, and leaves it where it was.
TEST(FileMessages, ANameIndexThatIsAFolderIsRefusedAndStays) {
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::string base;  // of the set whose name index goes
    };
    const std::vector<Case> cases = {{"kv-t2s", {"city", "out"}, "out"},
                                     {"kv-sort", {"city", "out"}, "out"},
                                     {"kv-copy", {"city", "out"}, "out"},
                                     {"kv-name", {"city"}, "city"},
                                     {"kv-node", {"city"}, "city"}};
    for (const Case& c : cases) {
        TestFolder folder;
        write_city(folder);
        if (c.base == "out") {
            folder.write("out.kv1", kv1_bytes({{1, 1, 2, 2, 0}}, {.title = "OLD"}));
            folder.write("out.kv2", kv2_bytes({{}}));
            folder.write("out.kv3", kv3_bytes({"OLD ROAD"}));
        }
        std::filesystem::create_directory(folder / (c.base + ".KV4"));
        folder.write(c.base + ".KV5", companion_header_bytes("STREET FILE5"));
        const auto before = folder.contents();
        const ProgramRun run = run_program(c.program, c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << c.program;
        EXPECT_TRUE(folder.contents() == before) << c.program << ": " << run.err;
    }
}

}  // namespace
