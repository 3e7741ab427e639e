// KV-NAME: merges the names of a set that differ only in case or in the blanks and control bytes around them,
// packs the name file to the names that remain and renumbers the streets; the name index must be built anew.
#include <string>
#include <string_view>

#include "platform/files/file_io.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/set_replacement.h"
#include "utilities/kv-name/name_merge.h"

namespace {

constexpr std::string_view INPUT_LABEL = "(input file(s) )";
constexpr long RECORD_STEP = 1000;

// The codes of a failed copy of the packed names over the .kv3: target not created, write error.
constexpr int COPY_TARGET_NOT_CREATED = 5;
constexpr int COPY_WRITE_ERROR = 7;

void show_usage() {
    say("\n\nThis utility removes duplicate names from the file .KV3");
    say("\n(to saves disk space). The file .KV2 is not needed.");
    say("\nYou must specify an input file:");
    say("\nExample:\n     C:> KV-NAME FILENAME       <RETURN> ");
}

struct SetPaths {
    std::string streets;
    std::string names;
    std::string name_index;
    std::string street_chains;
};

SetPaths set_paths(const std::string& base) {
    return SetPaths{set_file_path(base, SetFile::Streets), set_file_path(base, SetFile::Names),
                    set_file_path(base, SetFile::NameIndex), set_file_path(base, SetFile::StreetChains)};
}

struct NameInput {
    StreetFile streets;
    NameFile names;
    std::int32_t street_count = 0;
    std::int32_t name_count = 0;
};

// The packed names are written beside the .kv3, so that file's drive must hold another copy of it.
void check_room_for_names(const std::string& names_path) {
    if (!disk_has_room(names_path, get_file_size(names_path)))
        fail_with("\n Not enough disk space for a temporary copy of the name list.");
}

// The .kv1 is updated, so a read-only one cannot be opened. Files too short for their headers or counts, and
// a street that is not deleted but names no name, fail as reads of the set would.
NameInput load_name_input(const SetPaths& paths) {
    LoadedFile<STREET_RECORD_SIZE> streets = load_record_file<STREET_RECORD_SIZE>(paths.streets);
    if (streets.status != ReadStatus::Ok || file_is_read_only(paths.streets)) fatal_file_error(INPUT_LABEL);
    LoadedFile<NAME_RECORD_SIZE> names = load_record_file<NAME_RECORD_SIZE>(paths.names);
    if (names.status != ReadStatus::Ok) fatal_file_error(INPUT_LABEL);
    check_room_for_names(paths.names);
    if (!streets.file || !names.file) fatal_file_error(INPUT_LABEL);

    const StreetFileHeader street_header = decode_street_file_header(streets.file->header());
    end_unless_street_file_header(street_header);
    const CompanionFileHeader name_header = decode_companion_file_header(names.file->header());
    if (name_header.name_max >= NAME_MERGE_NAME_LIMIT) fail_with("\n The name list is too large to process.");
    if (!street_count_is_sound(street_header, *streets.file) || !name_count_is_sound(name_header, *names.file) ||
        !name_numbers_are_sound(*streets.file, street_header.street_max, name_header.name_max))
        fatal_file_error(INPUT_LABEL);
    return NameInput{std::move(*streets.file), std::move(*names.file), street_header.street_max,
                     name_header.name_max};
}

NameMerge merge_names_with_countdown(const NameInput& input) {
    say("\n");
    const Countdown countdown(RECORD_STEP);
    NameMerge merge = merge_equal_names(input.names, input.name_count,
                                        [&](long to_go) { countdown.show("names [%ld] ", to_go); });
    countdown.close("names [done]    ");
    return merge;
}

std::int32_t renumber_streets_with_countdown(NameInput& input, const NameMerge& merge) {
    say("\n");
    const Countdown countdown(RECORD_STEP);
    const std::int32_t updated = renumber_street_names(
        input.streets, input.street_count, merge, [&](long to_go) { countdown.show("writing streets [%ld] ", to_go); });
    countdown.close("writing streets [done]     ");
    return updated;
}

// The new .kv1 and .kv3 replace the old ones together; the name index, which no longer fits, goes with them.
void replace_names_and_streets(const std::string& base, const SetPaths& paths, const StreetFile& streets,
                               const NameFile& names) {
    const NewSetFile files[] = {{SetFile::Streets, streets.bytes()}, {SetFile::Names, names.bytes()}};
    const std::optional<SetReplacementFailure> failed = replace_set_without_name_index(base, files);
    if (!failed) return;
    if (failed->file != SetFile::Names) fatal_file_error(INPUT_LABEL);
    const bool not_created = !failed->created || file_is_read_only(paths.names);
    copy_file_error(not_created ? COPY_TARGET_NOT_CREATED : COPY_WRITE_ERROR);
}

}  // namespace

int main(int argc, char** argv) {
    say("\n--- Street Name Duplicate Extraction Utility V1.1 ---");
    if (argc < 2) {
        show_usage();
        end_program(1);
    }
    const std::string base = argv[1];
    say(text_format("\n\nfile: %s", base.c_str()));
    const SetPaths paths = set_paths(base);
    settle_input_files(base, INPUT_LABEL);
    NameInput input = load_name_input(paths);

    const NameMerge merge = merge_names_with_countdown(input);
    say(text_format("\nfound %ld name duplicate(s)", long{merge.duplicate_count()}));
    say("\nCalculating...");
    const NameFile packed = packed_name_file(input.names, merge);
    const std::int32_t updated = renumber_streets_with_countdown(input, merge);
    say(text_format("\nstreets updated = %ld", long{updated}));
    say(text_format("\ntotal names at start = %ld", long{input.name_count}));
    say(text_format("\ntotal names after packing = %ld", static_cast<long>(merge.kept_names.size())));

    replace_names_and_streets(base, paths, input.streets, packed);
    say("\nComplete.\n");
    say("\n*** Note: You must run KV-INDEX on this file before using. ***\n");
    end_program(0);
}
