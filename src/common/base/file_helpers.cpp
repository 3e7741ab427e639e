/*
 * Imitates the DOS directory search on top of the host's file functions, and answers questions
 * about free space. A first search stores the complete list of matches in one static state, from
 * which later calls take one entry at a time. Each entry is packed into DOS attribute, date and
 * time fields, which the parsing step unpacks into text. Since that state is shared by all
 * callers, only one search can be under way.
 */
#include "common/base/file_helpers.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "common/base/strings.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"

namespace {

// The state of the directory search, as DOS keeps it in the disk transfer area.
struct Search {
    std::vector<FoundFile> files;
    size_t next = 0;
    FindData last;
};
Search& search() {
    static Search state;
    return state;
}

FindData find_data_of(const FoundFile& file) {
    FindData data;
    data.attribute = file.read_only ? 0x01 : 0x00;
    data.size = file.size > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                      : static_cast<std::uint32_t>(file.size);
    data.name = file.name;
    std::tm local{};
    localtime_r(&file.modified, &local);
    const int year = local.tm_year + 1900 < 1980 ? 0 : local.tm_year + 1900 - 1980;
    // Year since 1980 goes in the top 7 bits, month in 4, day in 5: 15 March 2024 gives 44 << 9 |
    // 3 << 5 | 15 = 0x586F. A year before 1980 becomes 0 but keeps its month and day.
    data.date = static_cast<std::uint16_t>((year & 0x7F) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    // Five bits are left for the seconds, so they are stored halved: 13:45:30 gives 13 << 11 | 45
    // << 5 | 15 = 0x6DAF.
    data.time = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    return data;
}

std::optional<FindData> take_next_found() {
    Search& state = search();
    if (state.next >= state.files.size()) return std::nullopt;
    // The last entry is replaced only on a hit, so after the list runs out copy_find_data still
    // returns the final match.
    state.last = find_data_of(state.files[state.next++]);
    return state.last;
}

}  // namespace

std::string with_upper_case_file_name(std::string_view path) {
    std::string name(path);
    const std::size_t folder_length = name.size() - last_path_component(name).size();
    for (std::size_t i = folder_length; i < name.size(); ++i) name[i] = upper_case_letter(name[i]);
    return name;
}

bool file_exists(std::string_view path) { return file_can_be_read(path); }

std::optional<FindData> try_find_first_file(std::string_view pattern) {
    search().files = find_matching_files(pattern);
    search().next = 0;
    return take_next_found();
}

std::optional<FindData> try_find_next_file() { return take_next_found(); }

FindData copy_find_data() { return search().last; }

ParsedFindData parse_find_data(const FindData& data) {
    ParsedFindData parsed;
    parsed.name = data.name;
    parsed.size = static_cast<std::int32_t>(data.size);
    char text[32];
    std::snprintf(text, sizeof text, "%02u-%02u-%02u", (data.date >> 5) & 0x0Fu, data.date & 0x1Fu,
                  ((data.date >> 9) & 0x7Fu) + 80u);
    parsed.date = text;
    std::snprintf(text, sizeof text, "%02u:%02u", (data.time >> 11) & 0x1Fu, (data.time >> 5) & 0x3Fu);
    parsed.time = text;
    return parsed;
}

std::optional<std::int32_t> try_get_file_size(std::string_view path) {
    // This starts a new search, so a walk with try_find_next_file that was under way loses its
    // place.
    if (!try_find_first_file(path)) return std::nullopt;
    return parse_find_data(copy_find_data()).size;
}

std::optional<std::int32_t> try_disk_free_bytes(std::string_view path) {
    const std::optional<std::uint64_t> free = free_bytes_for_path(path);
    if (!free) return std::nullopt;
    constexpr auto INT32_LIMIT = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(*free > INT32_LIMIT ? INT32_LIMIT : *free);
}

bool try_disk_has_room(std::string_view path, std::int64_t byte_count) {
    const std::optional<std::uint64_t> free = free_bytes_for_path(path);
    // The sign is tested before the cast, which would turn -1 into a huge count. Free space must
    // exceed the request, so an exact fit is refused, as is a path whose free space is unknown.
    return free && (byte_count < 0 || *free > static_cast<std::uint64_t>(byte_count));
}
