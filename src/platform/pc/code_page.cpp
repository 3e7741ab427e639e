/*
 * Converts Unicode to code page 437 one character at a time. The UTF-8 decoder takes each
 * character off the front of the caller's view, and the table search turns it into a byte or
 * nothing. Both kinds of failure simply add no byte, so the result can be shorter than the text
 * but conversion always runs to the end.
 */
#include "platform/pc/code_page.h"

#include <array>

namespace {

// Code page 437 from 80h to FFh.
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE = 0x7F;

// The next character of UTF-8 text, or nothing for a broken sequence (whose first byte is then skipped).
std::optional<char32_t> next_character(std::string_view& text) {
    // The text must not be empty here; the caller's loop sees to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x06 ? 2 : (lead >> 4) == 0x0E ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Length 0 is a byte that cannot lead a sequence. The size test keeps the loop below from
    // reading past a sequence cut off at the end.
    if (length == 0 || static_cast<int>(text.size()) < length) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload: 1Fh, 0Fh or 07h for lengths 2, 3 and 4. C3h A9h
    // gives 3, then 3 << 6 | 29h = E9h, which the table turns into 82h.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto follow = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((follow >> 6) != 0x02) {
            // Only the lead is dropped, so the byte that broke the sequence is tried as a lead
            // itself: C3h 41h still yields 'A'.
            text.remove_prefix(1);
            return std::nullopt;
        }
        character = character << 6 | (follow & 0x3F);
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    return character;
}

}  // namespace

std::optional<std::uint8_t> code_page_437_byte(char32_t character) {
    if (character >= FIRST_PRINTABLE && character < DELETE) return static_cast<std::uint8_t>(character);
    // Control characters and DELETE reach this search too, but the table holds none of them.
    for (std::size_t i = 0; i < upper_half.size(); ++i)
        if (upper_half[i] == character) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string utf8_to_code_page_437(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) {
        const std::optional<char32_t> character = next_character(utf8);
        if (!character) continue;
        if (const std::optional<std::uint8_t> byte = code_page_437_byte(*character)) bytes += static_cast<char>(*byte);
    }
    return bytes;
}
