// The place file: a text of CR LF lines in which each place is a block, a marker line "*---", the place line
// ("%5d %5d %s %s": x, y, type, name) and free text lines up to the next marker. Text before the first marker is
// the file's head. Lines beginning with "@" are commands (a picture to show, a latitude and longitude).
//
// Reading fills the place table; writing puts the table back, each place with the text of its block, the head
// first and the blocks beyond the table's capacity last, and replaces the file whole or not at all. What they
// say goes through store_dialogue.
//
// Offsets are byte positions in the file as it lies on the disk, CR LF counted. Lines are whole lines however
// long. Two rules tell a marker line: the reader, the writer's copy and the text display take a line holding
// "*---" anywhere; the text editor, the text update and automatic placing take a line beginning with it, and a
// block then also ends where the next place's block begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapdata/place_table.h"

inline constexpr std::string_view PLACE_MARKER = "*---";
inline constexpr std::string_view PLACE_MEMORY_FULL = "Place memory is full.";
inline constexpr std::string_view CANNOT_READ_PLACE_FILE = "*** Can't read place file *** ";
// The extension that a typed name gets: the Update command's and the text save's.
inline constexpr std::string_view PLACE_FILE_EXTENSION = ".PL";
inline constexpr std::string_view TEXT_SAVE_FILE_EXTENSION = ".pl";
inline constexpr std::size_t PLACE_FILE_NAME_ENTRY_LENGTH = 50;

// One line of the file: its text without the line end, where it starts, and where the next line starts.
struct PlaceFileLine {
    std::string_view text;
    std::size_t start = 0;
    std::size_t next = 0;
};

// The line that starts at the byte position; nothing at or past the end of the bytes.
[[nodiscard]] std::optional<PlaceFileLine> place_file_line_at(std::span<const std::uint8_t> bytes, std::size_t start);

// The text without its trailing blanks and control characters.
[[nodiscard]] std::string_view without_trailing_invisibles(std::string_view text);

[[nodiscard]] bool line_holds_place_marker(std::string_view line);
[[nodiscard]] bool line_starts_place_marker(std::string_view line);

// Fills x, y, type and name of the place from a place line: the line's trailing blanks and control characters
// cut, x and y as "%d %d" reads them (an x or y that does not fit 16 bits makes the place 0,0; a number that is
// not there leaves that coordinate as it was), the type the third blank-separated word cut to 5 characters, the
// name the rest of the line from the fourth word cut to 29.
void parse_place_line(PlaceRecord& place, std::string_view line);

// The place line as it is written and as the text editor shows it.
[[nodiscard]] std::string format_place_line(const PlaceRecord& place);

// Reads the place file into the table from its first slot and makes it place_file_name; places_changed is
// cleared. A file with more places than the table holds loads the first PLACE_CAPACITY, says PLACE_MEMORY_FULL,
// and keeps the rest for every write. False, with the table and the name as they were, when the file cannot be
// read.
[[nodiscard]] bool load_place_file(std::string_view dos_path);

// Writes every place into the target, each with the text of its block in the current place file, and replaces
// the target whole. After a write to the current file (or when no file was current, which the target then
// becomes) the offsets point into the new file. False after a notice, with the target and the table as they were.
[[nodiscard]] bool write_place_file(std::string_view target);

// The Update command and the write at exit: writes the table back to place_file_name when it was changed, and
// asks for a name when there is none (that name, cut at its first "." with PLACE_FILE_EXTENSION, is then the
// place file).
void update_place_file();

// The name that a typed file name stands for: its last component cut at the first "." and the extension added.
[[nodiscard]] std::string typed_place_file_name(std::string_view typed, std::string_view extension);

// Asks "Enter the filename: " for at most PLACE_FILE_NAME_ENTRY_LENGTH characters; empty when cancelled.
[[nodiscard]] std::string prompt_place_file_name();

// Where a place's block ends for the text editor and the text update: at the next line beginning with the marker
// after its marker line, at the next place's block when that comes first, or at the end of the file.
[[nodiscard]] std::size_t place_block_end(std::span<const std::uint8_t> file, int place_index);

// The text lines of a place's block, after its marker and place lines, whole and without their line ends, ended
// as place_block_end ends it: for the text editor and automatic placing. Empty for a place without a block;
// nothing when the place file cannot be read (after the notice).
[[nodiscard]] std::optional<std::vector<std::string>> read_place_text_lines(
    int place_index, std::string_view cannot_read_notice = CANNOT_READ_PLACE_FILE);
