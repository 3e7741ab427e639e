// Reads a text file a line at a time, as text mode reads it: CR LF becomes LF, and Ctrl-Z ends the text.
// Only a piece of the file is held at a time, so a text of any size costs little memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files/file_io.h"

class TextFileReader {
public:
    TextFileReader() = default;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    ~TextFileReader();

    [[nodiscard]] ReadStatus open(std::string_view dos_path);

    // The next line with its LF when it has one; valid until the next call. Nothing at the end of the
    // text, and nothing once a read has failed (then `failed` tells).
    [[nodiscard]] std::optional<std::string_view> next_line();
    [[nodiscard]] bool failed() const { return failed_; }

    // The next whole lines as the file holds them, `wanted` bytes of them or more where the file has that
    // many, the file's last line without its LF: CR LF is not turned into LF and Ctrl-Z is not looked for,
    // which is left to the caller (it may write over the bytes). Valid until the call after the next, so
    // that the next lines can be read while these are worked on; no other call may come between. The reads
    // are those that reading line by line makes, so a read that fails, or a failed close at the end, loses
    // the same line: the bytes after the last whole line given. Nothing at the end and once a read has failed.
    [[nodiscard]] std::optional<std::span<char>> next_raw_lines(size_t wanted);

    // The same lines read on several threads at once: plan_raw_lines() cuts the `wanted` bytes that follow
    // into `pieces` reads and gives how many it planned (none at the end or once a read has failed),
    // read_raw_piece() makes one of them, from any thread, every planned piece once, and then
    // finish_raw_lines() gives what next_raw_lines() would. A piece that comes back short or failed ends
    // what is given with the bytes before it; a line longer than the pieces is read on to its end.
    [[nodiscard]] size_t plan_raw_lines(size_t wanted, size_t pieces);
    void read_raw_piece(size_t piece);
    [[nodiscard]] std::optional<std::span<char>> finish_raw_lines();

private:
    struct PlannedRead {
        size_t into = 0;  // where in buffer_
        size_t size = 0;
        std::int64_t got = 0;  // the bytes read; -1 when the read failed
    };
    // Makes the lines given last stay where they are, what follows them at the front of the other buffer.
    void keep_raw_lines_given();
    [[nodiscard]] std::optional<std::span<char>> give_whole_lines();
    [[nodiscard]] bool read_more();
    // The bytes from start_ to end_ that follow the last LF among them: the line that is not yet whole.
    [[nodiscard]] size_t partial_line_size() const;
    [[nodiscard]] std::optional<std::string_view> take_line(size_t line_end);

    int fd_ = -1;
    std::uint64_t offset_ = 0;  // of the byte at end_ in the file
    std::vector<PlannedRead> planned_;
    std::vector<std::uint8_t> buffer_;
    std::vector<std::uint8_t> spare_;  // holds the lines that next_raw_lines gave last, while buffer_ reads on
    bool gave_raw_lines_ = false;      // buffer_ holds them
    size_t window_ = 0;  // what one read fills up to, counting the line not yet whole; doubled for a longer line
    size_t start_ = 0;  // the first byte not yet given out
    size_t end_ = 0;    // the end of what was read
    bool file_ended_ = false;
    bool text_ended_ = false;
    bool failed_ = false;
};
