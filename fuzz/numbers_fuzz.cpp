// Any text through the conversions that read numbers and words from lines and arguments: each either
// gives a value in range and moves forward, or gives nothing and stays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "utilities/common/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t position = 0;
    while (position < text.size()) {
        const size_t before = position;
        if (scan_int16(text, position) || scan_int32(text, position) || scan_double(text, position) ||
            scan_word(text, position)) {
            if (position <= before || position > text.size()) std::abort();
            continue;
        }
        if (position != before) std::abort();
        ++position;
    }
    (void)leading_int16(text);
    return 0;
}
