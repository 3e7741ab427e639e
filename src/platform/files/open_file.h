// A file held open between calls and read and written at given offsets, one record at a time: the street
// files of a loaded set, whose edits are written at once. Every read, write and close is checked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class OpenMode { ReadOnly, ReadWrite };

class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    // Opens an existing file. False when none of that name exists or it cannot be opened in the mode (a file
    // without a read bit cannot be opened, for root as well).
    [[nodiscard]] bool open_existing(std::string_view dos_path, OpenMode mode);
    // Creates a new, empty file for reading and writing. False when a file of that name (in any case)
    // already exists or it cannot be made: a file is never truncated here.
    [[nodiscard]] bool create_new(std::string_view dos_path);
    // Opens an existing file emptied, or creates it.
    [[nodiscard]] bool create_or_truncate(std::string_view dos_path);

    [[nodiscard]] bool is_open() const { return fd_ >= 0; }
    [[nodiscard]] bool writable() const { return writable_; }

    // The bytes read at the offset: fewer than asked at the end of the file; nothing on an error.
    [[nodiscard]] std::optional<std::size_t> read_at(std::uint64_t offset, std::span<std::uint8_t> bytes);
    // True when all the bytes were written at the offset.
    [[nodiscard]] bool write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::optional<std::uint64_t> size();
    // Cuts the file back to the length (putting back what a failed append left).
    [[nodiscard]] bool truncate(std::uint64_t length);

    // False when the close reported an error (a write that the system had kept back failed).
    bool close();

private:
    int fd_ = -1;
    bool writable_ = false;
};
