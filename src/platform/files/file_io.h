// Whole-file reads and the facts about a file that the programs ask of DOS: existence, size, date,
// attributes, folder listings and free space. Every read of every program goes through here.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ReadStatus { Ok, NotFound, CannotOpen, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::NotFound;
    std::vector<std::uint8_t> bytes;
};

// Reads a whole file. NotFound when no file of that name exists, CannotOpen when one exists but cannot be
// opened (one without a read bit cannot, for root as well), Failed when it could not be read to its end (or
// its name could not be looked up).
[[nodiscard]] FileContents read_whole_file(std::string_view dos_path);

// True when the file exists and can be opened for reading: a regular file with a read bit.
[[nodiscard]] bool file_can_be_read(std::string_view dos_path);

// A file that DOS would list: its name as stored, size, modification time and whether it is read-only.
struct FoundFile {
    std::string name;
    std::uint64_t size = 0;
    std::time_t modified = 0;
    bool read_only = false;
};

// The ordinary files (no folders) whose names match a DOS pattern with "*" and "?" in its last component,
// without regard to case, sorted by name.
[[nodiscard]] std::vector<FoundFile> find_matching_files(std::string_view dos_pattern);

[[nodiscard]] std::optional<FoundFile> file_facts(std::string_view dos_path);

// Read-only means no write bit in the mode, for root as well.
[[nodiscard]] bool file_is_read_only(std::string_view dos_path);

// Free bytes on the drive that holds the path (its deepest existing folder); nothing for a drive that
// does not exist. Counted in 64 bits.
[[nodiscard]] std::optional<std::uint64_t> free_bytes_for_path(std::string_view dos_path);

// Removes a file; a file that is not there is no error.
[[nodiscard]] bool remove_file(std::string_view dos_path);
// The same for a file whose staying behind does no harm (a temporary file, a half-made one): a failure is not told.
void remove_file_if_present(std::string_view dos_path);
