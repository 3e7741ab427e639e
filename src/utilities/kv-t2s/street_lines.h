// The street lines of a .tx1 turned into the records of the .kv1 and the .kv2: the text is taken in blocks of
// whole lines, each block is cut at line ends into pieces that the cores parse at once, and every line's
// records go to the place of its line, so the files hold the text's order however the work was shared. Each
// line is read as the line reader reads it, text mode included: CR LF ends a line, Ctrl-Z ends the text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/files/text_file_reader.h"

// The line that could not be read: its number and its text as the line reader's buffer holds it.
struct StreetLineError {
    long line_number = 0;
    std::string line_as_read;
};

// Reads `street_max` street lines, the first of them line `first_line_number`, into the records: street k
// at streets[k * 14], its address at addresses[k * 34]. `on_lines(first, end)` stands for a call for every
// line k in [first, end), in increasing order once the lines before it are read, the line that fails
// included; together the calls cover the lines from 0 without gaps. `on_records(first, end)`
// is called on this thread for each run of lines whose records are complete, in order and without gaps
// from line 0, while the cores parse the lines after them, so that the records can be written meanwhile. The first line that is missing or cannot be read is given back; nothing
// when all were read.
[[nodiscard]] std::optional<StreetLineError> translate_street_lines(TextFileReader& file, long first_line_number,
                                                                    std::int32_t street_max,
                                                                    std::span<std::uint8_t> streets,
                                                                    std::span<std::uint8_t> addresses,
                                                                    const std::function<void(std::int32_t first, std::int32_t end)>& on_lines,
                                                                    const std::function<void(std::int32_t first, std::int32_t end)>& on_records);
