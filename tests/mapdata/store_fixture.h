// A machine with the console on EGA in a folder of the test's own, street file sets written there byte by
// byte, and the notices that an operation shows, each answered in turn.
#pragma once

#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "common/console/console_fixture.h"
#include "common/console/keys.h"
#include "mapdata/areas.h"
#include "support/set_bytes.h"

// Holds writes beyond the given file size to fail, as on a full disk, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

struct SetFiles {
    std::vector<StreetBytes> streets;
    StreetHeaderBytes header;
    std::vector<AddressBytes> addresses;
    std::vector<std::string> names;
    Bytes kv4 = companion_header_bytes("STREET FILE4");
    Bytes kv5 = companion_header_bytes("STREET FILE5");
};

class StoreMachine {
public:
    StoreMachine() {
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
    }
    ~StoreMachine() {
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
    }

    // Writes base.kv1 to base.kv5 (lower case: the names match without regard to case).
    void write_set(const std::string& base, const SetFiles& set) const {
        folder().write(base + ".kv1", kv1_bytes(set.streets, set.header));
        folder().write(base + ".kv2", kv2_bytes(set.addresses));
        folder().write(base + ".kv3", kv3_bytes(set.names));
        folder().write(base + ".kv4", set.kv4);
        folder().write(base + ".kv5", set.kv5);
    }

    // Runs the action as the program; each time it waits, records the message line and answers with the
    // next key of `answers` ('x' when they have run out). The lines seen, in order.
    std::vector<std::string> notices_of(std::function<void()> action, const std::string& answers = "") {
        if (!program_started_) start_program();
        std::vector<std::string> seen;
        pending_ = std::move(action);
        action_running_ = true;
        console.machine.type("!");
        size_t next = 0;
        while (action_running_ && !console.machine.program_ended()) {
            seen.push_back(console.trimmed_row(24));
            const char key = next < answers.size() ? answers[next++] : 'x';
            console.machine.type(std::string(1, key));
        }
        return seen;
    }

    // Opens the set into the area, answering in turn; true when it loaded.
    bool open(AreaNumber area, const std::string& name, const std::string& answers = "") {
        area_descriptor(area).base_name = name;
        bool loaded = false;
        last_notices = notices_of([&] { loaded = open_street_set(area); }, answers);
        return loaded;
    }

    [[nodiscard]] const TestFolder& folder() const { return console.folder; }

    ConsoleMachine console{VideoMode::ega};
    std::vector<std::string> last_notices;

private:
    // The program waits for a key, runs the action handed over, and ends when the machine asks it to quit.
    void start_program() {
        program_started_ = true;
        console.machine.run_program([this] {
            while (wait_key() != KEY_ESC) {
                if (pending_) std::exchange(pending_, nullptr)();
                action_running_ = false;
            }
        });
    }

    bool program_started_ = false;
    std::function<void()> pending_;
    bool action_running_ = false;
};

// A notice as the message line shows it, to compare with its start.
inline ::testing::Matcher<const std::string&> notice(const std::string& text) { return ::testing::StartsWith(text); }
