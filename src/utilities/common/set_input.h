// Reading the files of a set into memory, with the tests that keep damaged input from doing harm:
// counts that are negative or larger than the records behind them, and name numbers outside the names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "mapdata/format/street_files.h"
#include "platform/files/file_io.h"
#include "utilities/common/failure.h"

template <size_t RecordSize>
struct LoadedFile {
    ReadStatus status = ReadStatus::NotFound;
    std::optional<RecordFile<RecordSize>> file;  // nothing when the file could not be read or is shorter than a header
};

template <size_t RecordSize>
[[nodiscard]] LoadedFile<RecordSize> load_record_file(std::string_view path) {
    FileContents contents = read_whole_file(path);
    LoadedFile<RecordSize> loaded;
    loaded.status = contents.status;
    if (contents.status == ReadStatus::Ok) loaded.file = RecordFile<RecordSize>::from_bytes(std::move(contents.bytes));
    return loaded;
}

// The record file read whole; one that cannot be read, or is shorter than a header, ends the run with the
// fatal file error of the label.
template <size_t RecordSize>
[[nodiscard]] RecordFile<RecordSize> load_record_file_or_fail(std::string_view path, std::string_view label) {
    LoadedFile<RecordSize> loaded = load_record_file<RecordSize>(path);
    if (!loaded.file) fatal_file_error(label);
    return std::move(*loaded.file);
}

// Finishes or undoes what a stopped program left of a replacement among the files named `base` (a set, or
// a text pair), before they are read. Where that could not be done or told, the run ends with the fatal
// file error of the label: the files would not read as either the old or the new ones.
void settle_input_files(std::string_view base, std::string_view label);

// A street count is sound when it is not negative, within the limit of a set and backed by as many records.
[[nodiscard]] bool street_count_is_sound(const StreetFileHeader& header, const StreetFile& file);
[[nodiscard]] bool name_count_is_sound(const CompanionFileHeader& header, const NameFile& file);

// True when every street that is not deleted, among the first `street_count`, names one of the names.
[[nodiscard]] bool name_numbers_are_sound(const StreetFile& file, std::int32_t street_count, std::int32_t name_max);
