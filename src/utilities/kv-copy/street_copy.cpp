/*
 * Copies selected streets behind those of an output set in three passes that must run in order.
 * append_selected_streets copies streets with their addresses and marks the names they use,
 * append_used_names copies the marked names and notes their new numbers, and renumber_new_streets
 * puts those numbers into the new streets. Until that last pass the new records still hold input
 * name numbers. CopiedStreets carries the range of new streets and the name marks from pass to
 * pass.
 */
#include "utilities/kv-copy/street_copy.h"

#include <string>


namespace {

bool end_inside(const Box& box, std::int16_t x, std::int16_t y) {
    return point_outside_box(box, Point{x, y}) == BoxSide::inside;
}

bool names_an_input_name(const CopiedStreets& copied, std::int32_t name_number) {
    return name_number >= 0 && static_cast<size_t>(name_number) < copied.used_names.size();
}

}  // namespace

OutputSet new_output_set(const StreetFileHeader& input_header, std::string_view sub_filename) {
    OutputSet output;
    output.header = new_street_file_header();
    output.header.map_title = input_header.map_title;
    output.header.mile_scale = input_header.mile_scale;
    output.header.parallel_1 = input_header.parallel_1;
    output.header.parallel_2 = input_header.parallel_2;
    output.header.origin_latitude = input_header.origin_latitude;
    output.header.origin_longitude = input_header.origin_longitude;
    output.header.main_map_borders = input_header.main_map_borders;
    output.header.threshold = NEW_OUTPUT_THRESHOLD;
    output.header.sub_filename = sub_filename;
    // Encoded once the fields above are set: replace_output_set later passes on only this image
    // and the counts, so a field changed afterwards would not reach the file.
    output.header.image = encode_street_file_header(output.header);
    output.addresses.set_header(encode_companion_file_header(new_companion_file_header(ADDRESS_FILE_IDENTIFICATION)));
    output.name_header = new_companion_file_header(NAME_FILE_IDENTIFICATION);
    output.name_header.image = encode_companion_file_header(output.name_header);
    return output;
}

bool street_selected(const StreetRecord& street, const StreetChoice& choice) {
    const bool a_inside = end_inside(choice.box, street.xa, street.ya);
    const bool b_inside = end_inside(choice.box, street.xb, street.yb);
    // One end inside is enough in normal mode, while inverse needs both outside. Only the ends are
    // tested, so a street crossing the box with both ends outside counts as outside.
    const bool in_area = choice.inverse ? !a_inside && !b_inside : a_inside || b_inside;
    return in_area && (!choice.by_type || choice.types[static_cast<size_t>(street.street_type())]);
}

AddressRecord read_copy_address(const std::optional<AddressFile>& addresses, size_t index) {
    if (!addresses || index >= addresses->record_count()) return empty_address_record();
    return cleaned_address_record(decode_address_record(addresses->record(index)));
}

std::optional<CopiedStreets> append_selected_streets(const InputSet& input, const StreetChoice& choice,
                                                     OutputSet& output, const PassProgress& progress) {
    CopiedStreets copied;
    copied.first_new_street = output.header.street_max;
    copied.used_names.assign(static_cast<size_t>(input.name_max), false);
    std::int32_t sorted_count = 0;
    for (std::int32_t i = 0; i < input.header.street_max; ++i) {
        progress(input.header.street_max - i);
        const StreetRecord street = decode_street_record(input.streets.record(static_cast<size_t>(i)));
        if (!street_selected(street, choice)) continue;
        // A name number outside the input's names is accepted only on a deleted street. Otherwise
        // the pass stops with records already appended but the counts not updated, so the caller
        // must drop the output.
        if (names_an_input_name(copied, street.name_number))
            copied.used_names[static_cast<size_t>(street.name_number)] = true;
        else if (!street.deleted())
            return std::nullopt;
        if (i < input.header.sort_max) ++sorted_count;
        encode_street_record(street, output.streets.append());
        // A .kv2 that ends before the street's index is filled up with zero records; one that reaches
        // beyond it is written over in place.
        const auto index = static_cast<size_t>(copied.first_new_street + copied.count);
        if (output.addresses.record_count() <= index) output.addresses.resize(index + 1);
        encode_address_record(read_copy_address(input.addresses, static_cast<size_t>(i)),
                              output.addresses.record(index));
        ++copied.count;
    }
    // Only in an empty output do the copied sorted streets lead the file; otherwise sort_max
    // stays. With input sort_max 3 and streets 0, 2 and 4 selected, it becomes 2. The test needs
    // street_max before it grows.
    if (output.header.sort_max == 0 && output.header.street_max == 0) output.header.sort_max = sorted_count;
    output.header.street_max += copied.count;
    return copied;
}

NameRemap append_used_names(const InputSet& input, const CopiedStreets& copied, OutputSet& output,
                            const PassProgress& progress) {
    NameRemap remap(copied.used_names.size(), -1);
    for (std::int32_t k = 0; k < input.name_max; ++k) {
        progress(input.name_max - k);
        const auto name = static_cast<size_t>(k);
        if (!copied.used_names[name]) continue;
        // The record goes to the end of the file, so its number is right only while the file holds
        // exactly name_max records. With name_max 10 and names 1 and 4 used, they become 10 and
        // 11.
        encode_name_record(decode_name_record(input.names.record(name)), output.names.append());
        remap[name] = output.name_header.name_max++;
    }
    return remap;
}

void renumber_new_streets(const CopiedStreets& copied, const NameRemap& remap, OutputSet& output,
                          const PassProgress& progress) {
    for (std::int32_t done = 0; done < copied.count; ++done) {
        progress(copied.count - done);
        const auto index = static_cast<size_t>(copied.first_new_street + done);
        StreetRecord street = decode_street_record(output.streets.record(index));
        if (!names_an_input_name(copied, street.name_number)) continue;  // deleted, and kept as it was
        // Not -1 here, since the first pass marked this name as used. A second run would take
        // output numbers for input ones.
        street.name_number = remap[static_cast<size_t>(street.name_number)];
        encode_street_record(street, output.streets.record(index));
    }
}
