// How a utility fails: the fatal file error and the disk helpers that end the program when DOS refuses.
// Every one of them closes the output with a line end and ends with status 1; files staged for a
// replacement that was not committed are removed, so the old set stands.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/file_helpers.h"
#include "mapdata/format/street_files.h"

inline constexpr int FILE_ERROR_CODE = 100;

// Says the message on standard error and ends with status 1.
[[noreturn]] void fail_with(std::string_view message);

// "\n*** %d Read/Write Error on file: %s ***" with the code and the label of the file.
[[noreturn]] void fatal_file_error(std::string_view label, int code = FILE_ERROR_CODE);

// Ends with the utilities' header messages and their fatal file errors, "(.KV1 header)" or "(.KV1 header
// version)", unless the header is that of a version 3.0 street file.
void end_unless_street_file_header(const StreetFileHeader& header);

// "\n*** [%d] Filecopy Output Error  ***": 4 source not opened, 5 target not created, 6 read, 7 write.
[[noreturn]] void copy_file_error(int code);

// The directory search on the path; a failure ends with "\n*** %d Disk I/O Error ***".
[[nodiscard]] FindData find_first_file(std::string_view path);
[[nodiscard]] std::int32_t get_file_size(std::string_view path);
// Free bytes of the path's drive; an invalid drive ends with the disk error -1.
[[nodiscard]] std::int32_t disk_free_bytes(std::string_view path);
[[nodiscard]] bool disk_has_room(std::string_view path, std::int64_t byte_count);
