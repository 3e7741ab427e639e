// Runs one of the built programs in a folder of its own and captures what it printed and how it ended.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

// The path of a built program by its name ("kv-sort").
[[nodiscard]] std::filesystem::path program_path(const std::string& name);

// Runs the program with the arguments in the folder; `wrapper` (such as strace and its options) goes in front.
[[nodiscard]] ProgramRun run_program(const std::string& name, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& folder,
                                     const std::vector<std::string>& wrapper = {});

// An empty folder that is removed with everything in it when the test ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void write_text(const std::string& name, const std::string& text) const;
    [[nodiscard]] std::vector<std::uint8_t> read(const std::string& name) const;
    [[nodiscard]] std::string read_text(const std::string& name) const;
    [[nodiscard]] bool has(const std::string& name) const;
    // The names of the files in the folder, sorted.
    [[nodiscard]] std::vector<std::string> files() const;
    // Every file under the folder with its bytes (a folder counts as a file without bytes), to show that a
    // run changed nothing.
    [[nodiscard]] std::map<std::string, std::vector<std::uint8_t>> contents() const;

private:
    std::filesystem::path path_;
};
