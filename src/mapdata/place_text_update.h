// Saving one place's text from the text editor: the place's block in the place file is replaced at once by the
// edited lines, the rest of the file kept byte for byte, and the file replaced whole or not at all. The first
// line is the place line, so the place also takes the position, type and name written there. The offsets of the
// blocks after it move by the change in length; a place without a block gets one at the end of the file. A text
// save leaves places_changed as it was: the file is already up to date.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct PlaceTextSave {
    bool saved = false;
    bool moved = false;  // the place line gave the place another x or y: the map is to be drawn again
};

// Writes the lines as the place's block: the marker line, then lines 0 up to the last one holding a visible
// character (at least line 0), each without its trailing blanks and control characters and cut to 79. The old
// block ends where place_block_end says, so no other place's block is taken into the new one.
//
// With no place file chosen, `new_file_name` (typed by the user; empty: nothing is saved and nothing said) cut at
// its first "." with TEXT_SAVE_FILE_EXTENSION is created and becomes place_file_name; a file of that name that
// exists already is refused, never truncated. Every failure is told through store_dialogue and leaves the file and
// the table as they were.
[[nodiscard]] PlaceTextSave save_place_text(int place_index, std::span<const std::string> lines,
                                            std::string_view new_file_name = {});

// The bytes of the block that save_place_text writes for the lines.
[[nodiscard]] std::string place_text_block(std::span<const std::string> lines);
