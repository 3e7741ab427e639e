// Appending to the end of a file, as the printer port and the send area do. Each append opens, writes and
// closes the file, so nothing stays open between two appends and every write and close is checked.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Appends the bytes, creating the file when it is missing. False when the file is read-only or a write or the
// close failed.
[[nodiscard]] bool append_to_file(std::string_view dos_path, std::span<const std::uint8_t> bytes);

// True when an append could write the file: it exists with a write bit and may be written, or it is missing
// and its folder may be written. Asking creates nothing.
[[nodiscard]] bool file_could_be_appended(std::string_view dos_path);
