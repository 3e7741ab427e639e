/*
 * Saves one edited text by building the new file in memory: the old bytes before the block, the
 * new block, then the old bytes after it. The result is staged and committed through
 * FileReplacement, and the table changes after the commit has succeeded, so a failed save leaves
 * offsets and fields as they were. Then the offsets behind the block move by the change in length,
 * and the saved place takes its new offset and the fields of its first line.
 */
#include "mapdata/place_text_update.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "common/base/file_helpers.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/store_dialogue.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"

namespace {

constexpr std::size_t BLOCK_LINE_LENGTH = 79;

// The name that a text save creates; nothing after the notice when it cannot be created (a file of that name
// is there already, or might be).
std::optional<std::string> new_place_file_for_text(std::string_view typed) {
    const std::string name = typed_place_file_name(typed, TEXT_SAVE_FILE_EXTENSION);
    if (look_up_existing_path(name).state != PathState::Absent || !resolve_new_path(name)) {
        store_dialogue.notice("*** Problem creating the new place file *** ");
        return std::nullopt;
    }
    return name;
}

// Every other block at or after the position moves by the change in length.
void move_offsets_from(std::size_t position, std::int64_t change, int saved_place) {
    const auto move = [&](std::int32_t& offset) {
        // NO_PLACE_TEXT is negative and stays. With position 150 and change 20, an offset of 150
        // becomes 170 and one of 149 stays.
        if (offset >= 0 && static_cast<std::size_t>(offset) >= position)
            offset = static_cast<std::int32_t>(offset + change);
    };
    for (int place = 0; place < place_count; ++place)
        if (place != saved_place) move(place_table[static_cast<std::size_t>(place)].text_offset);
    move(place_file_unloaded_offset);
}

}  // namespace

std::string place_text_block(std::span<const std::string> lines) {
    // Starting at 0 gives one line even when there are none. For "A", "", "B", "" last becomes 2:
    // the blank line between is kept, the trailing one dropped.
    std::size_t last = 0;
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (!without_trailing_invisibles(lines[line]).empty()) last = line;
    std::string block = std::string(PLACE_MARKER) + "\r\n";
    for (std::size_t line = 0; line <= last; ++line) {
        const std::string_view text = line < lines.size() ? without_trailing_invisibles(lines[line]) : "";
        block += text.substr(0, BLOCK_LINE_LENGTH);
        block += "\r\n";
    }
    return block;
}

PlaceTextSave save_place_text(int place_index, std::span<const std::string> lines, std::string_view new_file_name) {
    if (place_index < 0 || place_index >= place_count) return {};
    std::string file_name = place_file_name;
    const bool new_file = file_name.empty();
    if (new_file) {
        if (new_file_name.empty()) return {};
        const std::optional<std::string> created = new_place_file_for_text(new_file_name);
        if (!created) return {};
        file_name = *created;
    }
    FileContents old;
    if (!new_file) {
        old = read_whole_file(file_name);
        if (old.status != ReadStatus::Ok) {
            store_dialogue.notice("*** Can't read place file *** ");
            return {};
        }
    }
    if (!try_disk_has_room(file_name, static_cast<std::int64_t>(old.bytes.size()))) {
        store_dialogue.notice("Not enough disk space to EDIT file. ");
        return {};
    }
    store_dialogue.show_note(" Updating the place file (" + file_name + ")...");

    PlaceRecord& place = place_table[static_cast<std::size_t>(place_index)];
    const std::span<const std::uint8_t> bytes = old.bytes;
    const std::string block = place_text_block(lines);
    // An offset at or past the end of the bytes counts as no block, and the text is then inserted
    // as a new one.
    const bool has_block = place.text_offset >= 0 && static_cast<std::size_t>(place.text_offset) < bytes.size();
    std::vector<std::uint8_t> out;
    std::size_t block_start = 0;
    std::size_t old_end = 0;  // where the rest of the old file resumes after the new block
    std::string_view failure = "*** Not enough disk space to write place file *** ";
    if (has_block) {
        block_start = static_cast<std::size_t>(place.text_offset);
        old_end = place_block_end(bytes, place_index);
    } else {
        // A new block goes at the end of the loaded blocks, before those beyond the table's capacity.
        block_start = place_file_unloaded_offset >= 0 ? static_cast<std::size_t>(place_file_unloaded_offset) : bytes.size();
        old_end = block_start;
        failure = "*** Not enough disk space to write place file *** >";
    }
    out.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(block_start));
    // Without a line end before it, the marker would join the last line of the text in front.
    if (!has_block && block_start > 0 && bytes[block_start - 1] != '\n') {
        out.push_back('\r');
        out.push_back('\n');
    }
    const std::size_t new_offset = out.size();
    out.insert(out.end(), block.begin(), block.end());
    // Taken before the rest is appended, while out.size() is where the byte at old_end lands. A
    // block from 100 to 150 replaced by 70 bytes gives 170 - 150 = 20; an added CR LF is counted
    // too.
    const std::int64_t change = static_cast<std::int64_t>(out.size()) - static_cast<std::int64_t>(old_end);
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(old_end), bytes.end());

    FileReplacement replacement;
    // Offsets are 32-bit, so a longer file is refused before staging.
    const bool written = out.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) &&
                         replacement.stage(file_name, out);
    if (!written || !replacement.commit()) {
        store_dialogue.notice(failure);
        return {};
    }
    // For a new block old_end may be place_file_unloaded_offset itself, which thus moves behind
    // it, so the next new block follows this one.
    move_offsets_from(old_end, change, place_index);
    place.text_offset = static_cast<std::int32_t>(new_offset);
    if (new_file) place_file_name = file_name;

    // Kept because parsing overwrites x and y; an empty text has no numbers, so both stay and
    // moved is false.
    const Point before = place.point();
    parse_place_line(place, lines.empty() ? std::string_view() : std::string_view(lines.front()));
    return {.saved = true, .moved = place.point() != before};
}
