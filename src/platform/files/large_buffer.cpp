/*
 * Reserves the vector's room, then asks for large pages on the part of it that can hold them.
 */
#include "platform/files/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>

void reserve_large_buffer(std::vector<std::uint8_t>& buffer, size_t size) {
    constexpr size_t LARGE_PAGE = size_t{2} << 20;
    buffer.reserve(size);
    if (buffer.capacity() < 2 * LARGE_PAGE) return;
    // The whole large pages inside the room; a refusal only costs speed.
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    // The start rounds up and the end down: room from 3 to 9 MiB gives 4 to 8 MiB.
    const std::uintptr_t first = (start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t last = (start + buffer.capacity()) & ~(LARGE_PAGE - 1);
    if (last > first) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
