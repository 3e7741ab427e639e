// Reading a printed page back into dots, as a printer would put them on paper, written from the printers'
// command languages alone: the bit-image graphics of a dot-matrix printer (ESC J n line feeds of n/216 inch,
// ESC L nL nH with n columns of eight pins, the top pin in the most significant bit) and PCL raster graphics
// (ESC *b nW with a row of n bytes, the leftmost dot in the most significant bit). Also writes the page as a
// PNG for a person to look at.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct PrintedPage {
    int width = 0;  // dots across the paper
    std::vector<std::vector<bool>> rows;  // from the top of the paper
    bool ended = false;  // the page's end sequence came last

    [[nodiscard]] bool dot(int x, int y) const {
        return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < static_cast<int>(rows[y].size()) &&
               rows[y][x];
    }
};

namespace printed_page_detail {

struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool take(std::string_view expected) {
        if (bytes.size() - at < expected.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (bytes[at + i] != static_cast<std::uint8_t>(expected[i])) return false;
        at += expected.size();
        return true;
    }
    std::optional<int> number_then(char end) {
        int value = 0;
        std::size_t digits = 0;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') value = value * 10 + (bytes[at++] - '0'), ++digits;
        if (digits == 0 || at >= bytes.size() || bytes[at] != end) return std::nullopt;
        ++at;
        return value;
    }
    bool left() const { return at < bytes.size(); }
};

}  // namespace printed_page_detail

// None when the bytes are not such a page (from its first byte to its last).
inline std::optional<PrintedPage> read_laser_page(const std::vector<std::uint8_t>& bytes) {
    printed_page_detail::Reader reader{bytes};
    if (!reader.take("\x1B" "E") || !reader.take("\x1B*t") || !reader.number_then('R') || !reader.take("\x1B*p0x0Y") ||
        !reader.take("\x1B*r1A"))
        return std::nullopt;
    PrintedPage page;
    while (reader.left()) {
        if (reader.take("\x1B*rB\x0C")) {
            page.ended = !reader.left();
            return page.ended ? std::optional(page) : std::nullopt;
        }
        if (!reader.take("\x1B*b")) return std::nullopt;
        const std::optional<int> count = reader.number_then('W');
        if (!count || bytes.size() - reader.at < static_cast<std::size_t>(*count)) return std::nullopt;
        std::vector<bool> row;
        for (int i = 0; i < *count; ++i) {
            const std::uint8_t byte = bytes[reader.at++];
            for (int bit = 7; bit >= 0; --bit) row.push_back(((byte >> bit) & 1) != 0);
        }
        page.width = std::max(page.width, static_cast<int>(row.size()));
        page.rows.push_back(std::move(row));
    }
    return page;
}

// Each line feed of 24/216 inch is taken as eight dot rows, the pitch of the pins.
inline std::optional<PrintedPage> read_dot_matrix_page(const std::vector<std::uint8_t>& bytes) {
    printed_page_detail::Reader reader{bytes};
    PrintedPage page;
    while (reader.left()) {
        if (reader.take("\x0D\x0A")) {
            page.ended = !reader.left();
            return page.ended ? std::optional(page) : std::nullopt;
        }
        if (!reader.take(std::string("\x1BJ\x18\x0D\x1BL", 6)) || bytes.size() - reader.at < 2) return std::nullopt;
        const int count = bytes[reader.at] + 256 * bytes[reader.at + 1];
        reader.at += 2;
        if (bytes.size() - reader.at < static_cast<std::size_t>(count)) return std::nullopt;
        std::vector<std::vector<bool>> pins(8, std::vector<bool>(static_cast<std::size_t>(count)));
        for (int column = 0; column < count; ++column) {
            const std::uint8_t byte = bytes[reader.at++];
            for (int pin = 0; pin < 8; ++pin) pins[pin][column] = ((byte >> (7 - pin)) & 1) != 0;
        }
        page.width = std::max(page.width, count);
        for (auto& row : pins) page.rows.push_back(std::move(row));
    }
    return page;
}

// The page as a PNG, black dots on white, through Netpbm's pnmtopng. False when it could not be written.
inline bool save_printed_page_png(const PrintedPage& page, const std::filesystem::path& path) {
    const std::string command = "pnmtopng > '" + path.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe) return false;
    std::fprintf(pipe, "P1\n%d %zu\n", page.width, page.rows.size());
    for (const auto& row : page.rows) {
        for (int x = 0; x < page.width; ++x) std::fputc(x < static_cast<int>(row.size()) && row[x] ? '1' : '0', pipe);
        std::fputc('\n', pipe);
    }
    return pclose(pipe) == 0;
}
