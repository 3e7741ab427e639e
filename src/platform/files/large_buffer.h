// Room for the whole contents of a large file in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reserves room for `size` bytes. Where the room is large, it asks the host for large memory pages: a city
// of a million streets is read and written as buffers of tens of megabytes, and taking them a few
// kilobytes at a time costs more than the work on them.
void reserve_large_buffer(std::vector<std::uint8_t>& buffer, size_t size);
