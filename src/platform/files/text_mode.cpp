#include "platform/files/text_mode.h"

std::string decode_text_mode(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t END_OF_TEXT = 0x1A;
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte == END_OF_TEXT) break;
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

void append_text_mode(std::vector<std::uint8_t>& out, std::string_view text) {
    for (const char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(static_cast<std::uint8_t>(c));
    }
}
