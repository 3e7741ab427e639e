/*
 * Walks the bytes of the help file with a reader that sees the text as text mode does but counts
 * positions in file bytes, so that a position can be stored and reading can start there later. One
 * pass notes where each marker line ends; another starts at such a position and gathers rows up to
 * the next marker. Nothing is kept between calls, so checking an offset scans the file again.
 */
#include "common/console/help_index.h"

#include <algorithm>

namespace {

constexpr std::uint8_t LINE_FEED = '\n';
constexpr std::uint8_t CARRIAGE_RETURN = '\r';
constexpr std::uint8_t END_OF_TEXT = 0x1A;  // Ctrl-Z

// Reads the file as text mode does, a piece at a time, keeping the file offset of what comes next.
class HelpTextReader {
public:
    HelpTextReader(std::span<const std::uint8_t> file, std::size_t offset) : file_(file), at_(offset) {
        // Without a Ctrl-Z this is the file's length. It is sought from the start of the file, so
        // a reader that starts beyond it is at its end at once.
        end_ = static_cast<std::size_t>(std::find(file.begin(), file.end(), END_OF_TEXT) - file.begin());
    }

    [[nodiscard]] bool at_end() const { return at_ >= end_; }
    [[nodiscard]] std::size_t offset() const { return at_; }

    // Up to 79 characters, and the line end when it follows; at_end() must be false.
    [[nodiscard]] std::string next_piece() {
        // A line of 80 characters gives a piece of 79, after which there is no line end to skip,
        // and then a piece of 1 that takes it.
        std::string piece;
        while (piece.size() < HELP_PIECE_LENGTH && !at_end() && !at_line_end())
            piece += static_cast<char>(file_[at_++]);
        skip_line_end();
        return piece;
    }

    // The rest of the line, line end included.
    void skip_line() {
        while (!at_end() && !at_line_end()) ++at_;
        skip_line_end();
    }

    // Compares only the bytes at the current position; the caller must know that a line starts
    // there.
    [[nodiscard]] bool at_marker() const {
        for (std::size_t i = 0; i < HELP_MARKER.size(); ++i)
            if (at_ + i >= end_ || file_[at_ + i] != static_cast<std::uint8_t>(HELP_MARKER[i])) return false;
        return true;
    }

private:
    [[nodiscard]] std::size_t line_end_length() const {
        if (file_[at_] == LINE_FEED) return 1;
        // A carriage return without a line feed after it is an ordinary character of the line.
        if (file_[at_] == CARRIAGE_RETURN && at_ + 1 < end_ && file_[at_ + 1] == LINE_FEED) return 2;
        return 0;
    }
    [[nodiscard]] bool at_line_end() const { return line_end_length() > 0; }
    void skip_line_end() {
        if (!at_end()) at_ += line_end_length();
    }

    std::span<const std::uint8_t> file_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

std::vector<std::int32_t> help_marker_offsets(std::span<const std::uint8_t> file) {
    std::vector<std::int32_t> offsets;
    HelpTextReader reader(file, 0);
    while (!reader.at_end()) {
        // Tested before skip_line moves on; the offset is taken after it. For "*---\r\nText" at
        // the start of the file that is 6.
        const bool marker = reader.at_marker();
        reader.skip_line();
        if (marker) offsets.push_back(static_cast<std::int32_t>(reader.offset()));
    }
    return offsets;
}

HelpTopicIndex build_help_topic_index(std::span<const std::uint8_t> file) {
    HelpTopicIndex index = unset_help_topic_index();
    const std::vector<std::int32_t> offsets = help_marker_offsets(file);
    std::copy_n(offsets.begin(), std::min(offsets.size(), index.size()), index.begin());
    return index;
}

bool help_offset_starts_topic(std::span<const std::uint8_t> file, std::int32_t offset) {
    const std::vector<std::int32_t> offsets = help_marker_offsets(file);
    return std::find(offsets.begin(), offsets.end(), offset) != offsets.end();
}

std::vector<std::string> help_topic_rows(std::span<const std::uint8_t> file, std::int32_t offset) {
    std::vector<std::string> rows;
    // The sign is tested before the cast, which would make a negative offset huge.
    if (offset < 0 || static_cast<std::size_t>(offset) > file.size()) return rows;
    HelpTextReader reader(file, static_cast<std::size_t>(offset));
    bool line_start = true;
    while (!reader.at_end() && !(line_start && reader.at_marker())) {
        // Compared with the piece's length to see whether a line end was taken: "ab\r\n" moves 4
        // bytes for 2 characters. In the middle of a long line both are 79, so a "*---" that
        // follows there is text and not a marker.
        const std::size_t before = reader.offset();
        std::string piece = reader.next_piece();
        // A piece that ended at a line end leaves the reader at the start of a line.
        line_start = reader.offset() - before > piece.size() || reader.at_end();
        rows.push_back(piece.empty() ? " " : std::move(piece));
    }
    return rows;
}
