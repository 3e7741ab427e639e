// Any bytes taken as each file of a set: the headers, records and soundness tests must neither crash nor
// read outside what they were given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/common/set_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::optional<StreetFile> streets = StreetFile::from_bytes(bytes);
    const std::optional<NameFile> names = NameFile::from_bytes(bytes);
    // Bytes that either type refuses end the run here, since everything below dereferences both
    // results.
    if (!streets || !names) return 0;
    const StreetFileHeader header = decode_street_file_header(streets->header());
    const CompanionFileHeader companion = decode_companion_file_header(names->header());
    (void)check_street_file_header(header);
    (void)encode_street_file_header(header);
    (void)encode_companion_file_header(companion);
    // The && runs the name number test only after both counts have passed, so the two maxima it
    // receives have already been held against the records present. Its result is dropped, as only
    // the call itself is under test.
    if (street_count_is_sound(header, *streets) && name_count_is_sound(companion, *names))
        (void)name_numbers_are_sound(*streets, header.street_max, companion.name_max);
    // The bound is the count of records held, not the header's street_max, so each record is
    // decoded even when the header's count was found unsound.
    for (size_t i = 0; i < streets->record_count(); ++i) (void)decode_street_record(streets->record(i));
    for (size_t i = 0; i < names->record_count(); ++i) (void)name_record_text(decode_name_record(names->record(i)));
    const std::optional<AddressFile> addresses = AddressFile::from_bytes(bytes);
    for (size_t i = 0; i < addresses->record_count(); ++i) {
        const AddressRecord address = decode_address_record(addresses->record(i));
        (void)address_text(address.left_zip, ZIP_WIDTH - 1);
    }
    return 0;
}
