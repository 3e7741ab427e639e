// The address file of a set that KV-NODE works on, held as the bytes that its reads, zero-record extensions
// and writes in place would leave on the disk.
//
// A record is read only where the file holds all of it. A record written beyond the end first extends the
// file with zero records up to its place, so a part of a record at the old end stays where it was, followed
// by zeros. A file shorter than its header is never read from, and so never written.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mapdata/format/street_files.h"

class AddressImage {
public:
    explicit AddressImage(std::vector<std::uint8_t> bytes);

    [[nodiscard]] std::optional<AddressRecord> read(std::int32_t index) const;
    void write(std::int32_t index, const AddressRecord& address);

    [[nodiscard]] bool changed() const { return changed_; }
    // True when a write went beyond the old end of the file.
    [[nodiscard]] bool extended() const { return extended_; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const;

private:
    std::vector<std::uint8_t> short_bytes_;  // a file shorter than its header, as it was
    std::optional<AddressFile> file_;
    bool changed_ = false;
    bool extended_ = false;
};
