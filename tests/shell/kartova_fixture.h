// KARTOVA as a person starts it: the whole program on a scripted machine, in a folder of the test's own, with
// the arguments of its command line. What it writes to the terminal (after the window is gone) is kept.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mapdata/areas.h"
#include "shell/kartova_program.h"
#include "support/program_run.h"
#include "support/scripted_machine.h"
#include "support/set_bytes.h"

class Kartova {
public:
    explicit Kartova(ScriptedMachineOptions options = {}) : machine(options) {
        std::filesystem::current_path(folder.path());
    }
    ~Kartova() {
        if (started_ && !machine.program_ended()) machine.end_program();
        std::error_code error;
        std::filesystem::current_path(old_folder_, error);
    }
    Kartova(const Kartova&) = delete;
    Kartova& operator=(const Kartova&) = delete;

    // Writes base.kv1 to base.kv5 with the streets, all sorted, and one name.
    void write_set(const std::string& base, const std::vector<StreetBytes>& streets, StreetHeaderBytes header = {}) {
        header.sort_max = static_cast<std::int32_t>(streets.size());
        folder.write(base + ".kv1", kv1_bytes(streets, header));
        folder.write(base + ".kv2", kv2_bytes(std::vector<AddressBytes>(streets.size())));
        folder.write(base + ".kv3", kv3_bytes({"MAIN ST"}));
        folder.write(base + ".kv4", companion_header_bytes("STREET FILE4"));
        folder.write(base + ".kv5", companion_header_bytes("STREET FILE5"));
    }
    void write_small_town(const std::string& base = "town") {
        write_set(base, {{15200, 15200, 15800, 15800, 0}, {15200, 15800, 15800, 15200, 0}});
    }

    // Runs the program until it first waits with no step left, or ends.
    void start(std::vector<std::string> arguments) {
        started_ = true;
        arguments_ = std::move(arguments);
        machine.run_program([this] { status_ = run_kartova(arguments_); });
    }

    [[nodiscard]] std::string row(int text_row) const {
        std::string text = machine.screen_row(text_row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    [[nodiscard]] std::optional<int> status() const { return machine.program_ended() ? status_ : std::nullopt; }
    // What the terminal shows after the steps: the program writes there only once its window is gone.
    template <typename Steps>
    [[nodiscard]] std::string terminal_after(Steps steps) {
        ::testing::internal::CaptureStdout();
        steps();
        return ::testing::internal::GetCapturedStdout();
    }

    TestFolder folder;
    ScriptedMachine machine;

private:
    std::filesystem::path old_folder_ = std::filesystem::current_path();
    std::vector<std::string> arguments_;
    std::optional<int> status_;
    bool started_ = false;
};
