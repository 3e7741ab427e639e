// The small file routines that report failure by their result: existence, the directory search with its
// find data, file size and free space. None of them ends the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the directory search gives for one file, in the fields that DOS fills in.
struct FindData {
    std::uint8_t attribute = 0;
    std::uint16_t time = 0;  // hours in bits 11-15, minutes in bits 5-10, seconds / 2 in bits 0-4
    std::uint16_t date = 0;  // year - 1980 in bits 9-15, month in bits 5-8, day in bits 0-4
    std::uint32_t size = 0;
    std::string name;
};

struct ParsedFindData {
    std::string name;
    std::int32_t size = 0;
    std::string date;  // "%02u-%02u-%02u": month, day, year - 1900
    std::string time;  // "%02u:%02u": hours, minutes
};

// The path as the program shows a file: the folder as given, the last component in upper case.
[[nodiscard]] std::string with_upper_case_file_name(std::string_view path);

// True when the file can be opened for reading.
[[nodiscard]] bool file_exists(std::string_view path);

// Starts a search for the ordinary files that match the pattern; nothing when none does.
[[nodiscard]] std::optional<FindData> try_find_first_file(std::string_view pattern);
// The next file of the search that try_find_first_file began; nothing at its end.
[[nodiscard]] std::optional<FindData> try_find_next_file();
// The find data of the file that the search found last.
[[nodiscard]] FindData copy_find_data();
[[nodiscard]] ParsedFindData parse_find_data(const FindData& data);

// The size of the file that the path names, or nothing.
[[nodiscard]] std::optional<std::int32_t> try_get_file_size(std::string_view path);

// Free bytes of the path's drive, held where an int32 keeps it; nothing for an invalid drive.
[[nodiscard]] std::optional<std::int32_t> try_disk_free_bytes(std::string_view path);
// True when the drive of the path has strictly more free bytes than the count; counted in 64 bits.
[[nodiscard]] bool try_disk_has_room(std::string_view path, std::int64_t byte_count);
