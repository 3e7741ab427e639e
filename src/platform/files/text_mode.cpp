#include "platform/files/text_mode.h"

#include <cstring>

std::string decode_text_mode(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t END_OF_TEXT = 0x1A;
    const auto* begin = reinterpret_cast<const char*>(bytes.data());
    const void* stop = std::memchr(begin, END_OF_TEXT, bytes.size());
    const char* end = stop ? static_cast<const char*>(stop) : begin + bytes.size();
    std::string text;
    text.reserve(static_cast<size_t>(end - begin));
    // Copies the runs between carriage returns whole; a CR is dropped only where LF follows it.
    for (const char* at = begin; at < end;) {
        const void* found = std::memchr(at, '\r', static_cast<size_t>(end - at));
        const char* cr = found ? static_cast<const char*>(found) : end;
        text.append(at, cr);
        if (cr == end) break;
        if (cr + 1 == end || cr[1] != '\n') text.push_back('\r');
        at = cr + 1;
    }
    return text;
}

void append_text_mode(std::vector<std::uint8_t>& out, std::string_view text) {
    // Copies the runs up to each LF whole, the LF with the CR before it.
    for (const char* at = text.data(), *end = text.data() + text.size(); at < end;) {
        const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
        const char* lf = found ? static_cast<const char*>(found) : end;
        out.insert(out.end(), at, lf);
        if (lf == end) break;
        out.push_back('\r');
        out.push_back('\n');
        at = lf + 1;
    }
}
