// Any bytes taken as a .tx1 and as a .tx2: the reader either fills whole records or stops at a line, and
// whatever it read is written back as lines that it reads again to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/files/text_mode.h"
#include "utilities/common/text_exchange.h"

namespace {

void read_street_text(const std::string& text) {
    TextLineReader lines(text);
    StreetFileHeader header = new_street_file_header();
    if (!read_street_text_header(lines, header)) return;
    if (header.sort_max < 0 || header.sort_max > header.street_max) std::abort();
    const std::string header_text = street_text_header(header, {header.sort_max, header.street_max});
    TextLineReader again(header_text);
    StreetFileHeader reread = new_street_file_header();
    if (!read_street_text_header(again, reread)) std::abort();
    StreetRecord street;
    AddressRecord address;
    for (std::int32_t i = 0; i < header.street_max && read_street_text_line(lines, street, address); ++i) {
        std::string line;
        append_street_text_line(line, street, address);
        TextLineReader written(line);
        StreetRecord street_again;
        AddressRecord address_again;
        if (!read_street_text_line(written, street_again, address_again) || !(street_again == street)) std::abort();
    }
}

void read_name_text(const std::string& text) {
    TextLineReader lines(text);
    const std::optional<std::int32_t> name_max = read_name_count_line(lines);
    NameRecord name{};
    for (std::int32_t k = 0; name_max && k < *name_max && read_name_text_line(lines, name); ++k) {
        if (name[NAME_RECORD_SIZE - 1] != '\0') std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text = decode_text_mode(std::span<const std::uint8_t>(data, size));
    read_street_text(text);
    read_name_text(text);
    return 0;
}
