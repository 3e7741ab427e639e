// Reads a text file a line at a time, as text mode reads it: CR LF becomes LF, and Ctrl-Z ends the text.
// Only a piece of the file is held at a time, so a text of any size costs little memory.
#pragma once

#include <cstdint>
#include <optional>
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

private:
    [[nodiscard]] bool read_more();
    [[nodiscard]] std::optional<std::string_view> take_line(size_t line_end);

    int fd_ = -1;
    std::vector<std::uint8_t> buffer_;
    size_t start_ = 0;  // the first byte not yet given out
    size_t end_ = 0;    // the end of what was read
    bool file_ended_ = false;
    bool text_ended_ = false;
    bool failed_ = false;
};
