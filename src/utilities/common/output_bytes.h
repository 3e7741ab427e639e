// Room for the bytes of a large output file, left unset until they are written, so that the threads that
// fill it take its pages as they write them, on every core at once, instead of one thread clearing it all
// first. Large pages are asked for where the room is large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class OutputBytes {
public:
    explicit OutputBytes(size_t size);

    // Every byte must be written before it is read.
    [[nodiscard]] std::span<std::uint8_t> bytes() { return {data_.get(), size_}; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<std::uint8_t[]> data_;
    size_t size_ = 0;
};
