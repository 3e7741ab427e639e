/*
 * Makes one pass over the street records, skips the deleted ones and those the box rules out, and
 * adds the rest to a tally. Streets and addresses are paired by index, and a street without an
 * address record is still counted by type and in the total.
 */
#include "utilities/kv-stat/street_tally.h"

#include <string>

#include "common/base/strings.h"

namespace {

// A zip text that counts: cut to its field, blanks removed, and not starting with ".".
bool zip_code_given(const std::array<char, ZIP_WIDTH>& field) {
    // Blanks go before the first character is tested, so " ." becomes "." and counts as no zip
    // code.
    std::string zip = address_text(field, ZIP_WIDTH - 1);
    remove_blanks(zip);
    return !zip.empty() && zip[0] != '.';
}

}  // namespace

bool street_in_tally_box(const StreetRecord& street, Box box, bool inverse) {
    const bool a_inside = point_outside_box(box, street.end_a()) == BoxSide::inside;
    const bool b_inside = point_outside_box(box, street.end_b()) == BoxSide::inside;
    // The two modes are exact opposites: a street with one end inside counts only in normal mode.
    return inverse ? !a_inside && !b_inside : a_inside || b_inside;
}

void classify_street(const StreetRecord& street, const AddressRecord& address, StreetTally& tally) {
    ++tally.by_type[static_cast<size_t>(street.street_type())];
    // One positive number is enough, and four still count the street once.
    if (address.left_a > 0 || address.left_b > 0 || address.right_a > 0 || address.right_b > 0)
        ++tally.with_addresses;
    if (zip_code_given(address.left_zip) || zip_code_given(address.right_zip)) ++tally.with_zip_codes;
}

StreetTally tally_streets(const StreetFile& streets, std::int32_t street_count, const AddressFile* addresses,
                          Box box, bool inverse) {
    StreetTally tally;
    for (std::int32_t i = 0; i < street_count; ++i) {
        const auto index = static_cast<size_t>(i);
        const StreetRecord street = decode_street_record(streets.record(index));
        if (street.deleted() || !street_in_tally_box(street, box, inverse)) continue;
        ++tally.total;
        AddressRecord address;  // zero numbers and empty zip texts
        if (addresses && index < addresses->record_count()) address = decode_address_record(addresses->record(index));
        classify_street(street, address, tally);
    }
    return tally;
}
