// Every file call of every utility that writes a set fails in turn, fails from then on, and cuts the run
// short by a kill in turn. A failed run leaves the old set, a run that says it succeeded the new one. Then a
// reader of the set runs, and finds the old set or the new one, whole, with nothing of the interrupted
// replacement left beside it: never a mix, never nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>

#include "support/program_run.h"
#include "support/set_bytes.h"

namespace {

struct Scenario {
    std::string program;
    std::vector<std::string> arguments;
    std::function<void(const TestFolder&)> setup;
    std::vector<std::string> group;  // the files replaced together
    std::string reader;              // a program that reads the group, with its arguments
    std::vector<std::string> reader_arguments;
};

using GroupState = std::map<std::string, std::optional<Bytes>>;

GroupState state_of(const TestFolder& folder, const std::vector<std::string>& group) {
    GroupState state;
    for (const std::string& name : group)
        state[name] = folder.has(name) ? std::optional<Bytes>(folder.read(name)) : std::nullopt;
    return state;
}

std::string describe(const Scenario& scenario, const std::string& call, int n, const std::string& how) {
    return scenario.program + ": " + how + " at " + call + " #" + std::to_string(n);
}

// What an interrupted replacement leaves beside its files until a reader puts them right.
std::vector<std::string> leftovers(const TestFolder& folder) {
    std::vector<std::string> left;
    for (const std::string& name : folder.files())
        if (name.ends_with(".new") || name.ends_with(".old") || name.ends_with(".jnl")) left.push_back(name);
    return left;
}

// Streets that cross, duplicate names, a deleted street and addresses: work for every utility.
void write_input_set(const TestFolder& folder, const std::string& base) {
    folder.write(base + ".kv1", kv1_bytes({{100, 100, 200, 200, 0},
                                           {100, 200, 200, 100, 1},
                                           {300, 50, 300, 400, 2},
                                           {150, 120, 160, 130, 0, 3, 0, 3, 0, 0, true}}));
    folder.write(base + ".kv2", kv2_bytes({{.left_a = 1, .left_b = 99, .left_zip = "94110"}, {}, {.right_a = 2}}));
    folder.write(base + ".kv3", kv3_bytes({"MAIN ST", "OAK AVE", "main st "}));
}

// An old set of the same name that each run must either keep whole or replace whole.
void write_old_set(const TestFolder& folder, const std::string& base) {
    folder.write(base + ".kv1", kv1_bytes({{1, 1, 2, 2, 0}}, {.title = "OLD"}));
    folder.write(base + ".kv2", kv2_bytes({{.left_a = 7}}));
    folder.write(base + ".kv3", kv3_bytes({"OLD ROAD"}));
    folder.write(base + ".KV4", concat({companion_header_bytes("STREET FILE4"), Bytes(8, 0)}));
    folder.write(base + ".KV5", concat({companion_header_bytes("STREET FILE5"), Bytes(4, 0)}));
}

// A text pair that KV-T2S reads.
void write_text_pair(const TestFolder& folder, const std::string& base, const std::string& title) {
    folder.write_text(base + ".tx1", title + "\r\n0 2 5.0\r\n0 0 0 0\r\n1 1 9 9\r\n1000\r\n.\r\n"
                                             "1 1 2 2\t0\t3 0 3 0 0\t1 9 2 8 N . 94110 .\r\n"
                                             "5 5 6 9\t1\t2 0 1 0 0\t0 0 0 0 . . . .\r\n");
    folder.write_text(base + ".tx2", "2\r\n0 MAIN ST\r\n1 OAK AVE\r\n");
}

// The index files as KV-INDEX leaves them, in upper case: the other writers find them by name without case.
const std::vector<std::string> OUT_SET = {"out.kv1", "out.kv2", "out.kv3", "out.KV4", "out.KV5"};
const std::vector<std::string> CITY_SET = {"city.kv1", "city.kv2", "city.kv3", "city.KV4", "city.KV5"};

std::vector<Scenario> scenarios() {
    const auto with_old_index = [](const TestFolder& f) {
        write_input_set(f, "city");
        f.write("city.KV4", concat({companion_header_bytes("STREET FILE4"), Bytes(24, 0)}));
        f.write("city.KV5", concat({companion_header_bytes("STREET FILE5"), Bytes(16, 0)}));
    };
    return {
        {"kv-t2s", {"text", "out"},
         [](const TestFolder& f) {
             write_text_pair(f, "text", "Town");
             write_old_set(f, "out");
         },
         OUT_SET, "kv-stat", {"out"}},
        {"kv-s2t", {"city", "out"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             write_text_pair(f, "out", "Old Town");
         },
         {"out.tx1", "out.tx2"}, "kv-t2s", {"out", "again"}},
        {"kv-sort", {"city", "out"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             write_old_set(f, "out");
         },
         OUT_SET, "kv-stat", {"out"}},
        {"kv-index", {"city"}, with_old_index, {"city.KV4", "city.KV5"}, "kv-stat", {"city"}},
        {"kv-name", {"city"}, with_old_index, CITY_SET, "kv-stat", {"city"}},
        {"kv-node", {"city"}, with_old_index, CITY_SET, "kv-stat", {"city"}},
        {"kv-copy", {"city", "out", "0", "0", "250", "250"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             write_old_set(f, "out");
         },
         OUT_SET, "kv-stat", {"out"}},
    };
}

// The file calls that the utilities make, on whichever of their threads, each of which is made to fail and to
// be killed in turn.
const std::vector<std::string> FILE_CALLS = {"openat",     "read",     "pread64", "write",  "pwrite64", "close", "sync_file_range",
                                             "fsync",      "rename",   "link",   "unlink",   "fchmod",
                                             "newfstatat", "getdents64", "statfs", "lseek",  "flock",
                                             "ftruncate"};

class FaultInjection : public ::testing::TestWithParam<size_t> {};

TEST_P(FaultInjection, LeavesTheOldSetOrTheNewNeverAMix) {
    const Scenario scenario = scenarios()[GetParam()];

    TestFolder clean;
    scenario.setup(clean);
    const GroupState old_state = state_of(clean, scenario.group);
    const ProgramRun clean_run = run_program(scenario.program, scenario.arguments, clean.path());
    ASSERT_EQ(clean_run.status, 0) << clean_run.out << clean_run.err;
    const GroupState new_state = state_of(clean, scenario.group);
    ASSERT_NE(old_state, new_state);

    // One call fails; every call from one on fails; the run is killed at one call.
    for (const std::string how : {"error=EIO", "error=EIO+", "signal=SIGKILL"}) {
        const bool killed = how == "signal=SIGKILL";
        const bool from_then_on = how.ends_with('+');
        const std::string injection = from_then_on ? how.substr(0, how.size() - 1) : how;
        for (const std::string& call : FILE_CALLS) {
            for (int n = 1;; ++n) {
                TestFolder folder;
                scenario.setup(folder);
                const std::string log = (folder.path().parent_path() / (folder.path().filename().string() + ".log"));
                const ProgramRun run = run_program(
                    scenario.program, scenario.arguments, folder.path(),
                    {"strace", "-f", "-o", log, "-e", "trace=" + call, "-e",
                     "inject=" + call + ":" + injection + ":when=" + std::to_string(n) + (from_then_on ? "+" : "")});
                std::ifstream trace(log);
                const std::string traced((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
                std::filesystem::remove(log);
                const bool injected = traced.find("INJECTED") != std::string::npos ||
                                      traced.find("+++ killed by SIGKILL") != std::string::npos;
                const std::string where = describe(scenario, call, n, how);
                if (run.status == 0) {
                    EXPECT_EQ(state_of(folder, scenario.group), new_state) << where << " claimed success";
                } else if (!killed && !from_then_on) {
                    EXPECT_EQ(state_of(folder, scenario.group), old_state) << where << "\n" << run.err;
                }
                const ProgramRun reader = run_program(scenario.reader, scenario.reader_arguments, folder.path());
                EXPECT_EQ(reader.status, 0) << where << ": " << scenario.reader << " could not read the set\n"
                                            << reader.err;
                const GroupState state = state_of(folder, scenario.group);
                if (killed) {
                    EXPECT_TRUE(state == old_state || state == new_state) << where;
                } else {
                    EXPECT_EQ(state, run.status == 0 ? new_state : old_state) << where << "\n" << run.err;
                }
                EXPECT_EQ(leftovers(folder), std::vector<std::string>{}) << where;
                if (!injected || n > 400) break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingUtility, FaultInjection, ::testing::Range<size_t>(0, 7),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             std::string name = scenarios()[param.param].program;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
