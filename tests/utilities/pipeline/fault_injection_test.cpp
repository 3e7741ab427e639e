// Every file call of every utility that writes a set fails in turn, and is then cut short by a kill in
// turn: afterwards the old set stands untouched, or the new one stands whole, or (only after a kill) the
// set lacks the one file without which every reader refuses it while its complete old or new files lie
// beside it. Never a mix that opens.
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
    std::string keystone;            // the file without which every reader refuses the group
    std::string went_on_without = "";  // what a run says when it may go on without a file it could not open
};

using GroupState = std::map<std::string, std::optional<Bytes>>;

GroupState state_of(const TestFolder& folder, const std::vector<std::string>& group) {
    GroupState state;
    for (const std::string& name : group)
        state[name] = folder.has(name) ? std::optional<Bytes>(folder.read(name)) : std::nullopt;
    return state;
}

std::string describe(const Scenario& scenario, const std::string& call, int n, const char* how) {
    return scenario.program + ": " + how + " at " + call + " #" + std::to_string(n);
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
    folder.write(base + ".kv4", concat({companion_header_bytes("STREET FILE4"), Bytes(8, 0)}));
    folder.write(base + ".kv5", concat({companion_header_bytes("STREET FILE5"), Bytes(4, 0)}));
}

const std::vector<std::string> OUT_SET = {"out.kv1", "out.kv2", "out.kv3", "out.kv4", "out.kv5"};
const std::vector<std::string> CITY_SET = {"city.kv1", "city.kv2", "city.kv3", "city.kv4", "city.kv5"};

std::vector<Scenario> scenarios() {
    return {
        {"kv-t2s", {"text", "out"},
         [](const TestFolder& f) {
             f.write_text("text.tx1", "Town\r\n0 2 5.0\r\n0 0 0 0\r\n1 1 9 9\r\n1000\r\n.\r\n"
                                      "1 1 2 2\t0\t3 0 3 0 0\t1 9 2 8 N . 94110 .\r\n"
                                      "5 5 6 9\t1\t2 0 1 0 0\t0 0 0 0 . . . .\r\n");
             f.write_text("text.tx2", "2\r\n0 MAIN ST\r\n1 OAK AVE\r\n");
             write_old_set(f, "out");
         },
         OUT_SET, "out.kv1"},
        {"kv-s2t", {"city", "out"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             f.write_text("out.tx1", "old text 1\r\n");
             f.write_text("out.tx2", "old text 2\r\n");
         },
         {"out.tx1", "out.tx2"}, "out.tx1", "Address file .KV2 is missing"},
        {"kv-sort", {"city", "out"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             write_old_set(f, "out");
         },
         OUT_SET, "out.kv1"},
        {"kv-index", {"city"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             f.write("city.KV4", concat({companion_header_bytes("STREET FILE4"), Bytes(8, 0)}));
             f.write("city.KV5", concat({companion_header_bytes("STREET FILE5"), Bytes(4, 0)}));
         },
         {"city.KV4", "city.KV5"}, "city.KV5"},
        {"kv-name", {"city"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             f.write("city.kv4", concat({companion_header_bytes("STREET FILE4"), Bytes(24, 0)}));
             f.write("city.kv5", concat({companion_header_bytes("STREET FILE5"), Bytes(16, 0)}));
         },
         CITY_SET, "city.kv1"},
        {"kv-node", {"city"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             f.write("city.kv4", concat({companion_header_bytes("STREET FILE4"), Bytes(24, 0)}));
             f.write("city.kv5", concat({companion_header_bytes("STREET FILE5"), Bytes(16, 0)}));
         },
         CITY_SET, "city.kv1"},
        {"kv-copy", {"city", "out", "0", "0", "250", "250"},
         [](const TestFolder& f) {
             write_input_set(f, "city");
             write_old_set(f, "out");
         },
         OUT_SET, "out.kv1"},
    };
}

// The file calls that the utilities make, each of which is made to fail and to be killed in turn.
const std::vector<std::string> FILE_CALLS = {"openat", "read",     "write",  "close",      "fsync",
                                             "rename", "unlink",   "fchmod", "newfstatat", "getdents64",
                                             "statfs", "lseek"};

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

    for (const char* how : {"error=EIO", "signal=SIGKILL"}) {
        const bool killed = std::string(how) == "signal=SIGKILL";
        for (const std::string& call : FILE_CALLS) {
            for (int n = 1;; ++n) {
                TestFolder folder;
                scenario.setup(folder);
                const std::string log = (folder.path().parent_path() / (folder.path().filename().string() + ".log"));
                const ProgramRun run = run_program(
                    scenario.program, scenario.arguments, folder.path(),
                    {"strace", "-o", log, "-e", "trace=" + call,
                     "-e", "inject=" + call + ":" + how + ":when=" + std::to_string(n)});
                std::ifstream trace(log);
                const std::string traced((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
                std::filesystem::remove(log);
                const bool injected = traced.find("INJECTED") != std::string::npos ||
                                      traced.find("+++ killed by SIGKILL") != std::string::npos;
                const std::string where = describe(scenario, call, n, how);
                const GroupState state = state_of(folder, scenario.group);
                const bool went_on = !scenario.went_on_without.empty() &&
                                     run.out.find(scenario.went_on_without) != std::string::npos;
                if (run.status == 0) {
                    if (!went_on) {
                        EXPECT_EQ(state, new_state) << where << " claimed success";
                    }
                } else if (!killed || state.at(scenario.keystone)) {
                    EXPECT_TRUE(state == old_state || (killed && state == new_state)) << where << "\n" << run.err;
                } else {
                    // Without its keystone the group is refused; its complete old or new keystone lies beside.
                    const std::string& keystone = scenario.keystone;
                    const bool old_beside = folder.has(keystone + ".old") &&
                                            folder.read(keystone + ".old") == *old_state.at(keystone);
                    const bool new_beside = folder.has(keystone + ".new") &&
                                            folder.read(keystone + ".new") == *new_state.at(keystone);
                    EXPECT_TRUE(old_beside || new_beside) << where;
                    for (const auto& [name, bytes] : state) {
                        if (name == keystone) continue;
                        EXPECT_TRUE(bytes == old_state.at(name) || bytes == new_state.at(name)) << where << " " << name;
                    }
                }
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
