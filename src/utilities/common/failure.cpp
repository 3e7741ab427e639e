/*
 * Ends a utility with a message on standard error and status 1 when a file, header or disk request
 * fails. The specific errors build their text and go through fail_with, so a caller that gets a
 * value back can use it without a check.
 */
#include "utilities/common/failure.h"

#include "platform/files/path.h"
#include "utilities/common/console.h"

namespace {

// DOS's codes for a failed search: no such file, or no such folder.
constexpr int FILE_NOT_FOUND = 2;
constexpr int PATH_NOT_FOUND = 3;

[[noreturn]] void disk_io_error(int code) { fail_with(text_format("\n*** %d Disk I/O Error ***", code)); }

}  // namespace

void fail_with(std::string_view message) {
    say_error(message);
    end_program(1);
}

void fatal_file_error(std::string_view label, int code) {
    // The label is a view that need not end in a null character, so its length is passed along
    // with it.
    fail_with(text_format("\n*** %d Read/Write Error on file: %.*s ***", code, static_cast<int>(label.size()),
                          label.data()));
}

void end_unless_street_file_header(const StreetFileHeader& header) {
    switch (check_street_file_header(header)) {
        case StreetHeaderCheck::Valid: return;
        case StreetHeaderCheck::WrongIdentification:
            say_error("\nThe input file (.KV1) is not a valid street file. ");
            // Does not return, so this case cannot run on into the next one.
            fatal_file_error("(.KV1 header)");
        case StreetHeaderCheck::WrongVersion:
            say_error("\nThe input file is not a version 3.0 street file. ");
            fatal_file_error("(.KV1 header version)");
    }
}

void copy_file_error(int code) { fail_with(text_format("\n*** [%d] Filecopy Output Error  ***", code)); }

FindData find_first_file(std::string_view path) {
    if (const std::optional<FindData> found = try_find_first_file(path)) return *found;
    // For "maps/town.kv1" the folder is "maps/". A bare file name leaves it empty, which counts as
    // an existing folder and gives code 2 rather than 3.
    const std::string_view folder = path.substr(0, path.size() - last_path_component(path).size());
    disk_io_error(folder.empty() || resolve_existing_path(folder) ? FILE_NOT_FOUND : PATH_NOT_FOUND);
}

std::int32_t get_file_size(std::string_view path) { return parse_find_data(find_first_file(path)).size; }

std::int32_t disk_free_bytes(std::string_view path) {
    const std::optional<std::int32_t> free = try_disk_free_bytes(path);
    if (!free) disk_io_error(-1);
    return *free;
}

bool disk_has_room(std::string_view path, std::int64_t byte_count) { return try_disk_has_room(path, byte_count); }
