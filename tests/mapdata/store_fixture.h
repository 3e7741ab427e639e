// The data store without a screen, in a folder of the test's own: street file sets written there byte by
// byte, and what an operation says and asks through the store's dialogue, each answered in turn.
#pragma once

#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mapdata/areas.h"
#include "mapdata/store_dialogue.h"
#include "support/program_run.h"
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

// The data store's dialogue as a test holds it: what was said and asked, each in turn answered with the next
// key of a script ('y' is yes; 'x' once the script has run out), the note or progress text that stays, and
// ESC found at one chosen ask.
class RecordingDialogue {
public:
    RecordingDialogue() {
        recording = this;
        store_dialogue = {
            .notice = [](std::string_view text) { recording->answer(text); },
            .ask_yes_no = [](std::string_view question) { return recording->answer(question) == 'y'; },
            .show_note = [](std::string_view text) { recording->line = text; },
            .show_progress = [](std::string_view text) { recording->line = text; },
            .clear_note = [] { recording->line.clear(); },
            .escape_pressed = [] { return ++recording->escape_asks_ == recording->escape_at_ask_; },
        };
    }
    ~RecordingDialogue() {
        store_dialogue = {};
        recording = nullptr;
    }
    RecordingDialogue(const RecordingDialogue&) = delete;
    RecordingDialogue& operator=(const RecordingDialogue&) = delete;

    // The texts said and asked while the action ran, in order.
    std::vector<std::string> said_during(const std::function<void()>& action, const std::string& answers) {
        said_.clear();
        answers_ = answers;
        next_answer_ = 0;
        action();
        return said_;
    }
    // The n-th ask from now (1 = the next) finds ESC.
    void press_escape_at_ask(int n) {
        escape_asks_ = 0;
        escape_at_ask_ = n;
    }

    std::string line;  // the note or progress text now shown; empty once cleared

private:
    char answer(std::string_view text) {
        said_.emplace_back(text);
        return next_answer_ < answers_.size() ? answers_[next_answer_++] : 'x';
    }

    static inline RecordingDialogue* recording = nullptr;
    std::vector<std::string> said_;
    std::string answers_;
    size_t next_answer_ = 0;
    int escape_asks_ = 0;
    int escape_at_ask_ = -1;
};

// The data store alone, without a screen, in a folder of the test's own.
class StoreMachine {
public:
    StoreMachine() {
        std::filesystem::current_path(folder_.path());
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
    }
    ~StoreMachine() {
        for (const AreaNumber area : ALL_AREAS) close_street_set(area);
        std::error_code error;
        std::filesystem::current_path(old_folder_, error);
    }
    StoreMachine(const StoreMachine&) = delete;
    StoreMachine& operator=(const StoreMachine&) = delete;

    // Writes base.kv1 to base.kv5 (lower case: the names match without regard to case).
    void write_set(const std::string& base, const SetFiles& set) const {
        folder().write(base + ".kv1", kv1_bytes(set.streets, set.header));
        folder().write(base + ".kv2", kv2_bytes(set.addresses));
        folder().write(base + ".kv3", kv3_bytes(set.names));
        folder().write(base + ".kv4", set.kv4);
        folder().write(base + ".kv5", set.kv5);
    }

    // Runs the action, answering each notice and question with the next key of `answers`; the texts said and
    // asked, in order.
    std::vector<std::string> notices_of(const std::function<void()>& action, const std::string& answers = "") {
        return dialogue.said_during(action, answers);
    }

    // Opens the set into the area, answering in turn; true when it loaded.
    bool open(AreaNumber area, const std::string& name, const std::string& answers = "") {
        area_descriptor(area).base_name = name;
        bool loaded = false;
        last_notices = notices_of([&] { loaded = open_street_set(area); }, answers);
        return loaded;
    }

    [[nodiscard]] const TestFolder& folder() const { return folder_; }

    RecordingDialogue dialogue;
    std::vector<std::string> last_notices;

private:
    TestFolder folder_;
    std::filesystem::path old_folder_ = std::filesystem::current_path();
};

// A notice as it was said, to compare with its start.
inline ::testing::Matcher<const std::string&> notice(const std::string& text) { return ::testing::StartsWith(text); }
