// Texts in the fixed fields of the program's records: NUL-terminated, and a field of width w holds at most
// w - 1 characters, even when its bytes carry no NUL.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

[[nodiscard]] inline std::string get_fixed_text(std::span<const std::uint8_t> bytes, size_t at, size_t width) {
    std::string text;
    for (size_t i = 0; i + 1 < width && bytes[at + i] != 0; ++i) text += static_cast<char>(bytes[at + i]);
    return text;
}

// Writes the text and its NUL, cut to the field; the field's bytes behind the NUL stay as they were.
inline void put_fixed_text(std::span<std::uint8_t> bytes, size_t at, size_t width, std::string_view text) {
    const size_t length = std::min(text.size(), width - 1);
    std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    bytes[at + length] = 0;
}
