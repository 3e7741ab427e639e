/*
 * Keeps the file in one of two forms, chosen once at construction: records that can be read and
 * grown, or raw bytes that are only handed back.
 */
#include "utilities/kv-node/address_image.h"

AddressImage::AddressImage(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < HEADER_SIZE) {
        short_bytes_ = std::move(bytes);
        return;
    }
    file_ = AddressFile::from_bytes(std::move(bytes));
}

std::optional<AddressRecord> AddressImage::read(std::int32_t index) const {
    const auto at = static_cast<size_t>(index);
    if (!file_ || at >= file_->record_count()) return std::nullopt;
    return decode_address_record(file_->record(at));
}

void AddressImage::write(std::int32_t index, const AddressRecord& address) {
    if (!file_) return;
    const auto at = static_cast<size_t>(index);
    // With 3 whole records, a write at index 5 grows the file to 6, and records 3 and 4 stay zero
    // until written.
    if (at >= file_->record_count()) {
        file_->resize(at + 1);
        extended_ = true;
    }
    encode_address_record(address, file_->record(at));
    changed_ = true;
}

const std::vector<std::uint8_t>& AddressImage::bytes() const { return file_ ? file_->bytes() : short_bytes_; }
