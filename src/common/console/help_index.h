// The help file's text and its index of topics, without a screen. The help file is a text read in text mode
// (CR LF as LF, ended by Ctrl-Z). A line beginning with "*---" is a marker: topic 0 is the text after the
// first marker, topic 1 after the second, and so on, each running to the next marker or the end of the text.
// Lines are read in pieces of at most 79 characters; a piece of exactly 79 characters takes the line end
// that follows it, so such a line shows once, with no empty row after it.
//
// The index holds, for each topic, the file offset (in the file's bytes) just after its marker line. It is
// kept in the settings and so may come from an older help file: an offset counts only where it lies right
// after a marker line of this file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/console/console_settings.h"

inline constexpr std::string_view HELP_MARKER = "*---";
inline constexpr std::size_t HELP_PIECE_LENGTH = 79;

// The offsets just after every marker line, in order (also those beyond the index's 50 entries).
[[nodiscard]] std::vector<std::int32_t> help_marker_offsets(std::span<const std::uint8_t> file);

// The first 50 of them; the entries of topics that the file lacks are unset.
[[nodiscard]] HelpTopicIndex build_help_topic_index(std::span<const std::uint8_t> file);

// True when the offset lies right after a marker line of the file.
[[nodiscard]] bool help_offset_starts_topic(std::span<const std::uint8_t> file, std::int32_t offset);

// The rows that the topic starting at the offset shows: its pieces up to the next marker line or the end of
// the text, line ends removed, an empty piece as one blank so that it still takes a row. A last line without
// a line end is shown.
[[nodiscard]] std::vector<std::string> help_topic_rows(std::span<const std::uint8_t> file, std::int32_t offset);
