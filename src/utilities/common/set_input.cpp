/*
 * Settles interrupted replacements before a set is read, and tests the counts and name numbers of
 * a set in memory, so that loops driven by them stay inside the records. The count tests come
 * first, since the name number test reads records by index.
 */
#include "utilities/common/set_input.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/files/replacement_journal.h"
#include "utilities/common/parallel_work.h"

void settle_input_files(std::string_view base, std::string_view label) {
    if (!settle_interrupted_replacements(base)) fatal_file_error(label);
}

bool street_count_is_sound(const StreetFileHeader& header, const StreetFile& file) {
    return header.street_max >= 0 && header.sort_max >= 0 && header.street_max <= AREA_STREET_LIMIT &&
           file.record_count() >= static_cast<size_t>(header.street_max);
}

bool name_count_is_sound(const CompanionFileHeader& header, const NameFile& file) {
    return header.name_max >= 0 && file.record_count() >= static_cast<size_t>(header.name_max);
}

bool name_numbers_are_sound(const StreetFile& file, std::int32_t street_count, std::int32_t name_max) {
    // street_count must not exceed the records of the file, since i goes straight to record(i). A
    // negative count gives no chunks and so true.
    const std::vector<WorkChunk> chunks = work_chunks(static_cast<size_t>(std::max(street_count, 0)));
    std::atomic<bool> sound{true};
    run_in_parallel(chunks.size(), [&](size_t c) {
        // One bad number clears sound, which stops the other chunks at their next street.
        for (size_t i = chunks[c].begin; i < chunks[c].end && sound; ++i) {
            const StreetRecord street = decode_street_record(file.record(i));
            if (!street.deleted() && (street.name_number < 0 || street.name_number >= name_max)) sound = false;
        }
    });
    return sound;
}
