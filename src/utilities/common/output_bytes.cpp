#include "utilities/common/output_bytes.h"

#include <sys/mman.h>

OutputBytes::OutputBytes(size_t size) : data_(new std::uint8_t[size]), size_(size) {
    constexpr size_t LARGE_PAGE = size_t{2} << 20;
    if (size < 2 * LARGE_PAGE) return;
    // The whole large pages inside the room; a refusal only costs speed.
    const auto start = reinterpret_cast<std::uintptr_t>(data_.get());
    const std::uintptr_t first = (start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t last = (start + size) & ~(LARGE_PAGE - 1);
    if (last > first) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
