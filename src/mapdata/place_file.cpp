/*
 * Turns a text file of places into records and writes the records back without losing the text
 * kept under each place. A record holds its coordinates, type, name and the byte offset of its
 * marker line; the free text stays on disk and is found again through that offset. Loading sets
 * these offsets, saving copies the old texts through them into a new image of the file, and
 * reading one place's text opens the file anew. The offsets therefore hold only for the file named
 * in place_file_name, and a save to that file must renew them.
 */
#include "mapdata/place_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/base/file_helpers.h"
#include "mapdata/store_dialogue.h"
#include "platform/files/appending.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::size_t WRITE_PROGRESS_STEP = 10;
// Longest notice about a file that can't be opened, in characters; a long path loses its end and
// the closing asterisks.
constexpr std::size_t OPEN_NOTICE_LENGTH = 85;

// The range from tab to carriage return also takes in line feed, vertical tab and form feed, the
// blanks that "%d" skips.
bool is_scan_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The cast makes bytes from 0x80 up count as visible; where char is signed they would compare as
// negative and be stripped from the end of a name.
bool is_visible(char c) { return static_cast<unsigned char>(c) > ' ' && c != '\x7f'; }

void skip_scan_blanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && is_scan_blank(text[at])) ++at;
}

// A number as "%d" reads it: blanks, an optional sign, at least one digit. Its value saturates far outside the
// 16 bits that a coordinate may have.
std::optional<std::int64_t> scan_number(std::string_view text, std::size_t& at) {
    // Works on a copy of the position, so a failed scan leaves `at` where it was.
    std::size_t p = at;
    skip_scan_blanks(text, p);
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    if (p >= text.size() || text[p] < '0' || text[p] > '9') return std::nullopt;
    constexpr std::int64_t SATURATED = 1'000'000'000;
    std::int64_t value = 0;
    // Capping at each digit keeps the product within 64 bits however long the number is, while the
    // remaining digits are still consumed. 99999999999 ends as 1000000000, which fits_16_bits then
    // refuses.
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) value = std::min(SATURATED, value * 10 + (text[p] - '0'));
    at = p;
    return negative ? -value : value;
}

bool fits_16_bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// Where the n-th blank-separated word (0 = the first) starts; the end of the text when there are fewer.
std::size_t word_start(std::string_view text, int n) {
    // In "  120   -45 T Old Mill" word 0 starts at 2, word 1 at 8, word 2 at 12 and word 3 at 14.
    // Asking for word 4 gives 21 or 22 as the text ends there, never a position beyond the end, so
    // substr accepts the result.
    std::size_t at = 0;
    for (int word = 0;; ++word) {
        skip_scan_blanks(text, at);
        if (word == n || at >= text.size()) return at;
        while (at < text.size() && !is_scan_blank(text[at])) ++at;
    }
}

std::string_view word_at(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && !is_scan_blank(text[end])) ++end;
    return text.substr(start, end - start);
}

void append_bytes(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void append_range(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to) {
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// A copied line keeps its own bytes; the last line of a file, which may have no line end, gets one when more
// follows it.
void append_whole_line(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes, const PlaceFileLine& line) {
    append_range(out, bytes, line.start, line.next);
    if (line.next == line.start || bytes[line.next - 1] != '\n') append_bytes(out, LINE_END);
}

// Where the first line holding a marker starts: the end of the head.
std::size_t head_end(std::span<const std::uint8_t> bytes) {
    // A file without a marker is all head, and an empty one gives 0.
    for (std::size_t at = 0;;) {
        const std::optional<PlaceFileLine> line = place_file_line_at(bytes, at);
        if (!line) return bytes.size();
        if (line_holds_place_marker(line->text)) return line->start;
        at = line->next;
    }
}

// The place's old text lines, after its marker and place lines, up to the next line holding a marker.
void append_old_text(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> old, std::int32_t offset) {
    // A negative offset, or one at or past the end of the old file, adds nothing: the place is
    // then written with its marker and place lines alone.
    if (offset < 0 || static_cast<std::size_t>(offset) >= old.size()) return;
    std::size_t at = static_cast<std::size_t>(offset);
    for (int skipped = 0; skipped < 2; ++skipped) {
        const std::optional<PlaceFileLine> line = place_file_line_at(old, at);
        if (!line) return;
        at = line->next;
    }
    for (std::optional<PlaceFileLine> line = place_file_line_at(old, at); line && !line_holds_place_marker(line->text);
         line = place_file_line_at(old, line->next))
        append_whole_line(out, old, *line);
}

std::string cannot_open_for_writing_notice(std::string_view path) {
    std::string notice = "*** Can't read/write file: " + with_upper_case_file_name(path) + " ***";
    // The min lets resize only shorten; a shorter notice would otherwise be padded with null
    // characters.
    notice.resize(std::min(notice.size(), OPEN_NOTICE_LENGTH));
    return notice;
}

// Offsets are stored as signed 32-bit numbers, so both a file to load and an image to write must
// stay within 2147483647 bytes.
bool offset_fits(std::size_t position) { return position <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()); }

}  // namespace

// Returns the line that starts at `start`, or nothing at the end of the bytes. `next` is greater
// than `start` for each line returned, which is what ends the loops that step through a file. For
// "ab\r\ncd", start 0 gives text "ab" and next 4, start 4 gives "cd" and next 6, and start 6 gives
// nothing. The text is a view into `bytes` and must not outlive them.
std::optional<PlaceFileLine> place_file_line_at(std::span<const std::uint8_t> bytes, std::size_t start) {
    if (start >= bytes.size()) return std::nullopt;
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    const std::string_view rest(begin + start, bytes.size() - start);
    const std::size_t line_feed = rest.find('\n');
    PlaceFileLine line;
    line.start = start;
    line.next = line_feed == std::string_view::npos ? bytes.size() : start + line_feed + 1;
    line.text = rest.substr(0, line_feed == std::string_view::npos ? rest.size() : line_feed);
    if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    return line;
}

std::string_view without_trailing_invisibles(std::string_view text) {
    while (!text.empty() && !is_visible(text.back())) text.remove_suffix(1);
    return text;
}

bool line_holds_place_marker(std::string_view line) { return line.find(PLACE_MARKER) != std::string_view::npos; }

bool line_starts_place_marker(std::string_view line) { return line.starts_with(PLACE_MARKER); }

// Numbers are scanned from the front, while type and name are taken by word position, so the third
// word is the type even when a number could not be read. A coordinate that is missing keeps the
// value already in the record.
void parse_place_line(PlaceRecord& place, std::string_view line) {
    const std::string_view text = without_trailing_invisibles(line);
    std::size_t at = 0;
    const std::optional<std::int64_t> x = scan_number(text, at);
    const std::optional<std::int64_t> y = x ? scan_number(text, at) : std::nullopt;
    // One coordinate outside 16 bits clears both: "70000 12" gives 0 and 0, not 0 and 12.
    if ((x && !fits_16_bits(*x)) || (y && !fits_16_bits(*y))) {
        place.x = 0;
        place.y = 0;
    } else {
        if (x) place.x = static_cast<std::int16_t>(*x);
        if (y) place.y = static_cast<std::int16_t>(*y);
    }
    place.type = std::string(word_at(text, word_start(text, 2)).substr(0, PLACE_TYPE_LENGTH));
    // The name is everything from the fourth word on, blanks inside it included, cut to
    // PLACE_NAME_LENGTH.
    place.name = std::string(text.substr(word_start(text, 3)).substr(0, PLACE_NAME_LENGTH));
}

std::string format_place_line(const PlaceRecord& place) {
    // The widest 16-bit pair, "-32768 -32768 ", takes 14 characters and the terminating null, so
    // 16 are enough.
    char numbers[16];
    std::snprintf(numbers, sizeof numbers, "%5d %5d ", place.x, place.y);
    return numbers + place.type + " " + place.name;
}

bool load_place_file(std::string_view dos_path) {
    const FileContents contents = read_whole_file(dos_path);
    // Checked before clear_places, so a file that can't be read leaves the loaded places as they
    // were.
    if (contents.status != ReadStatus::Ok || !offset_fits(contents.bytes.size())) return false;
    const std::span<const std::uint8_t> bytes = contents.bytes;
    clear_places();
    for (std::optional<PlaceFileLine> line = place_file_line_at(bytes, 0); line;) {
        if (!line_holds_place_marker(line->text)) {
            line = place_file_line_at(bytes, line->next);
            continue;
        }
        if (place_count == PLACE_CAPACITY) {
            // Remembers where the first place without room begins; write_place_file copies
            // everything from there on unchanged, so a save does not drop the places that were
            // never loaded.
            place_file_unloaded_offset = static_cast<std::int32_t>(line->start);
            store_dialogue.notice(PLACE_MEMORY_FULL);
            break;
        }
        PlaceRecord place;
        place.text_offset = static_cast<std::int32_t>(line->start);
        // The line after a marker is taken as the place line whatever it holds. When the marker is
        // the last line, the place keeps its default fields and the loop ends.
        const std::optional<PlaceFileLine> place_line = place_file_line_at(bytes, line->next);
        if (place_line) parse_place_line(place, place_line->text);
        [[maybe_unused]] const bool appended = append_place(place);
        line = place_line ? place_file_line_at(bytes, place_line->next) : std::nullopt;
    }
    place_file_name = std::string(dos_path);
    places_changed = false;
    return true;
}

// Builds the whole new file in memory first and replaces the target last. The records and their
// offsets change only after the commit has succeeded, so each failure before it returns false with
// the places still marked as changed.
bool write_place_file(std::string_view target) {
    const bool has_current = !place_file_name.empty();
    // With no current file the target becomes the current one, so it is treated like a save to the
    // same file.
    const bool same = !has_current || paths_name_same_file(place_file_name, target);
    if (!free_bytes_for_path(target) || !file_could_be_appended(target)) {
        store_dialogue.notice(cannot_open_for_writing_notice(target));
        return false;
    }
    FileContents old;
    if (has_current) {
        old = read_whole_file(place_file_name);
        if (old.status != ReadStatus::Ok && old.status != ReadStatus::NotFound) {
            // A file that is there but cannot be read is not replaced by one without its texts.
            store_dialogue.notice(CANNOT_READ_PLACE_FILE);
            return false;
        }
        // A current file that has vanished does not stop the save: the places are written without
        // texts.
        if (old.status == ReadStatus::NotFound) old.bytes.clear();
    }
    const bool copy_texts = old.status == ReadStatus::Ok;
    if (copy_texts && !try_disk_has_room(target, static_cast<std::int64_t>(old.bytes.size()))) {
        store_dialogue.notice("Not enough disk space for new file - command cancelled.");
        return false;
    }

    std::vector<std::uint8_t> out;
    if (copy_texts) {
        const std::size_t head = head_end(old.bytes);
        append_range(out, old.bytes, 0, head);
        if (head > 0 && old.bytes[head - 1] != '\n') append_bytes(out, LINE_END);
    }
    // Marker positions in the new image, in table order. They are kept apart because
    // append_old_text still needs the old offsets in the records.
    std::vector<std::size_t> new_offsets;
    for (const PlaceRecord& place : places_in_use()) {
        new_offsets.push_back(out.size());
        append_bytes(out, PLACE_MARKER);
        append_bytes(out, LINE_END);
        append_bytes(out, format_place_line(place));
        append_bytes(out, LINE_END);
        if (copy_texts) append_old_text(out, old.bytes, place.text_offset);
        if (new_offsets.size() % WRITE_PROGRESS_STEP == 0)
            store_dialogue.show_progress("Writing places: " + std::to_string(new_offsets.size()) + "     ");
    }
    std::optional<std::size_t> new_unloaded_offset;
    // The unloaded rest goes last and byte for byte, after the places held in memory.
    if (copy_texts && place_file_unloaded_offset >= 0 &&
        static_cast<std::size_t>(place_file_unloaded_offset) < old.bytes.size()) {
        new_unloaded_offset = out.size();
        append_range(out, old.bytes, static_cast<std::size_t>(place_file_unloaded_offset), old.bytes.size());
    }

    FileReplacement replacement;
    if (!offset_fits(out.size()) || !replacement.stage(target, out)) {
        store_dialogue.notice("*** Problem writing to file ***");
        return false;
    }
    if (!replacement.commit()) {
        store_dialogue.notice("*** Can't write place file ***  ");
        return false;
    }
    // After a save under another name place_file_name still names the old file, so the records
    // must keep their offsets into that one.
    if (same) {
        const std::span<PlaceRecord> places = places_in_use();
        for (std::size_t i = 0; i < places.size(); ++i) places[i].text_offset = static_cast<std::int32_t>(new_offsets[i]);
        place_file_unloaded_offset =
            new_unloaded_offset ? static_cast<std::int32_t>(*new_unloaded_offset) : NO_PLACE_TEXT;
        if (!has_current) place_file_name = std::string(target);
    }
    store_dialogue.show_progress("  Total number of places written: " + std::to_string(place_count));
    places_changed = false;
    return true;
}

// Writes only when something has changed. Without a current file it asks for a name, and an empty
// answer leaves everything unsaved.
void update_place_file() {
    store_dialogue.clear_note();
    if (!places_changed) {
        store_dialogue.notice("Place file update isn't necessary. Nothing has changed.");
        return;
    }
    std::string target = place_file_name;
    if (!target.empty()) {
        store_dialogue.show_progress("Updating file: " + target);
    } else {
        store_dialogue.notice("A place filename has to be selected first.");
        store_dialogue.show_progress("Enter a place file name: ");
        const std::string typed = prompt_place_file_name();
        if (typed.empty()) return;
        target = typed_place_file_name(typed, PLACE_FILE_EXTENSION);
    }
    store_dialogue.show_progress("Writing Places...");
    if (write_place_file(target))
        store_dialogue.show_progress("Writing complete.");
    else
        store_dialogue.notice("Problem writing place file.");
}

std::string typed_place_file_name(std::string_view typed, std::string_view extension) {
    return cut_name_at_first_dot(typed) + std::string(extension);
}

std::string prompt_place_file_name() {
    return store_dialogue.ask_line("Enter the filename: ", PLACE_FILE_NAME_ENTRY_LENGTH);
}

// End of the bytes that belong to one place, for a valid index into the table. The first following
// line that begins with the marker sets a limit, then the known offsets may pull it closer: that
// also ends the block at a place whose marker stands further along its line.
std::size_t place_block_end(std::span<const std::uint8_t> file, int place_index) {
    const std::int32_t offset = place_table[static_cast<std::size_t>(place_index)].text_offset;
    if (offset < 0 || static_cast<std::size_t>(offset) >= file.size()) return file.size();
    std::size_t end = file.size();
    std::size_t at = static_cast<std::size_t>(offset);
    // The bound on `at` guarantees that a line exists, so the optional is never empty when it is
    // dereferenced.
    for (int skipped = 0; skipped < 2 && at < file.size(); ++skipped) at = place_file_line_at(file, at)->next;
    for (std::optional<PlaceFileLine> line = place_file_line_at(file, at); line; line = place_file_line_at(file, line->next)) {
        if (line_starts_place_marker(line->text)) {
            end = line->start;
            break;
        }
    }
    // Accepts only offsets between this place and the end found so far. With the place at 100 and
    // the end at 260, an offset of 180 moves the end to 180; 40, or a negative one for a place
    // without text, changes nothing.
    const auto before_end = [&](std::int32_t other) {
        if (other > offset && static_cast<std::size_t>(other) < end) end = static_cast<std::size_t>(other);
    };
    for (int other = 0; other < place_count; ++other)
        if (other != place_index) before_end(place_table[static_cast<std::size_t>(other)].text_offset);
    before_end(place_file_unloaded_offset);
    return end;
}

// An empty list means that the place has no text or the index is out of range; no value means that
// the file could not be read and the notice has been shown.
std::optional<std::vector<std::string>> read_place_text_lines(int place_index, std::string_view cannot_read_notice) {
    std::vector<std::string> lines;
    if (place_index < 0 || place_index >= place_count) return lines;
    const std::int32_t offset = place_table[static_cast<std::size_t>(place_index)].text_offset;
    if (offset < 0) return lines;
    const FileContents file = read_whole_file(place_file_name);
    if (file.status != ReadStatus::Ok) {
        store_dialogue.notice(cannot_read_notice);
        return std::nullopt;
    }
    const std::size_t end = place_block_end(file.bytes, place_index);
    std::size_t at = static_cast<std::size_t>(offset);
    for (int skipped = 0; skipped < 2 && at < end; ++skipped) at = place_file_line_at(file.bytes, at)->next;
    // Copies each line into its own string, since the views point into the file contents, which
    // are gone on return.
    for (std::optional<PlaceFileLine> line = place_file_line_at(file.bytes, at); line && line->start < end;
         line = place_file_line_at(file.bytes, line->next))
        lines.emplace_back(line->text);
    return lines;
}
