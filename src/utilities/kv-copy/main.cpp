// KV-COPY: copies the streets of a box, with their addresses and the names they use, into another set,
// which is created or appended to. The output set is replaced whole or not at all; its name index is
// removed with it, since the copy makes it stale.
#include <string>
#include <string_view>
#include <vector>

#include "common/base/file_helpers.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/set_replacement.h"
#include "utilities/kv-copy/copy_options.h"
#include "utilities/kv-copy/street_copy.h"

namespace {

// An input with this many names or more is refused.
constexpr std::int32_t NAME_LIMIT = 70000;
constexpr long COUNTDOWN_STEP = 1000;

constexpr std::string_view INPUT_FILES_LABEL = "(input file(s) )";
constexpr std::string_view OUTPUT_FILES_LABEL = "(output file(s) )";
constexpr std::string_view INPUT_STREETS_ERROR = "\n filein1 input error.";
constexpr std::string_view INPUT_NAMES_ERROR = "\n filein3 input error.";
constexpr std::string_view OUTPUT_STREETS_ERROR = "\n fileout1 output error.";
constexpr std::string_view OUTPUT_ADDRESSES_ERROR = "\n fileout2 output error.";
constexpr std::string_view OUTPUT_NAMES_ERROR = "\n fileout3 output error.";

// The paths of the files of a set that KV-COPY reads and writes, and of its name index.
struct SetPaths {
    std::string streets, addresses, names, name_index, street_chains;
};

SetPaths set_paths(std::string_view base) {
    return {set_file_path(base, SetFile::Streets), set_file_path(base, SetFile::Addresses),
            set_file_path(base, SetFile::Names), set_file_path(base, SetFile::NameIndex),
            set_file_path(base, SetFile::StreetChains)};
}

void show_usage() {
    say("\nThis utility will copy a group of streets from one map");
    say("\nto another.\n");
    say("\nYou must specify an input file and output file followed ");
    say("\nby the box coordinates (optional) of the area desired.");
    say("\nIf the first box coordinate includes a minus sign, the area");
    say("\noutside of the box will be used (inverse mode).");
    say("\n\nIf the output file already exists, the new data will be appended.");
    say("\n\nUse  (0,1,2,3,...15)   to copy select street types only (optional)");
    say("\n\nAdding /SUB to the end of the line causes the input filename");
    say("\nto be selected as a Sub-filename.");
    say("\nRead your manual for more information.");
    say("\nExample:\n     C:> KV-COPY  FILEIN  FILEOUT  0 0 32000 32000 (1,2) /SUB <RETURN> ");
    say("\n");
}

void show_run(const std::string& input_base, const std::string& output_base, const CopyOptions& options) {
    const Box& box = options.choice.box;
    say(text_format("\n\nFilein : %s,  Fileout:%s", input_base.c_str(), output_base.c_str()));
    say(text_format("\nBorders: %d, %d, %d, %d", box.x1, box.y1, box.x2, box.y2));
    if (options.choice.inverse) say("   (inverse box mode)");
    if (options.choice.by_type) say("\nExtract Street Type Mode.");
    if (options.names_sub_filename) say(text_format("\nSub-filename: [%s]", input_base.c_str()));
}

// True when the file holds exactly the records its header counts, and nothing after them: only then can
// records be appended under the numbers that the counts give.
template <size_t RecordSize>
bool holds_exactly(const RecordFile<RecordSize>& file, std::int32_t count) {
    return file.bytes().size() == HEADER_SIZE + static_cast<size_t>(count) * RecordSize;
}

InputSet load_input_set(const SetPaths& paths) {
    LoadedFile<STREET_RECORD_SIZE> streets = load_record_file<STREET_RECORD_SIZE>(paths.streets);
    LoadedFile<ADDRESS_RECORD_SIZE> addresses = load_record_file<ADDRESS_RECORD_SIZE>(paths.addresses);
    LoadedFile<NAME_RECORD_SIZE> names = load_record_file<NAME_RECORD_SIZE>(paths.names);
    if (streets.status != ReadStatus::Ok || addresses.status != ReadStatus::Ok || names.status != ReadStatus::Ok)
        fatal_file_error(INPUT_FILES_LABEL);
    if (!streets.file) fail_with(INPUT_STREETS_ERROR);
    const StreetFileHeader header = decode_street_file_header(streets.file->header());
    end_unless_street_file_header(header);
    if (!names.file) fail_with(INPUT_NAMES_ERROR);
    const CompanionFileHeader name_header = decode_companion_file_header(names.file->header());
    if (name_header.name_max >= NAME_LIMIT) fail_with("\n The name list is too large to process.");
    if (!street_count_is_sound(header, *streets.file)) fail_with(INPUT_STREETS_ERROR);
    if (!name_count_is_sound(name_header, *names.file)) fail_with(INPUT_NAMES_ERROR);
    return InputSet{header, std::move(*streets.file), std::move(addresses.file), name_header.name_max,
                    std::move(*names.file)};
}

// The files that the replacement changes must be writable (or, when new, creatable), as opening them for
// update would require; a name index that cannot be removed would be left stale.
void check_output_can_be_replaced(const SetPaths& paths, bool existing) {
    for (const std::string* path : {&paths.streets, &paths.addresses, &paths.names}) {
        const bool openable = existing ? file_exists(*path) : resolve_new_path(*path).has_value();
        if (!openable || file_is_read_only(*path)) fatal_file_error(OUTPUT_FILES_LABEL);
    }
    if (file_is_read_only(paths.name_index) || file_is_read_only(paths.street_chains))
        fatal_file_error(OUTPUT_FILES_LABEL);
}

// An existing output set, refused when its counts do not match its files: the new streets and names
// would be numbered from counts that do not say where they lie.
OutputSet load_existing_output_set(const SetPaths& paths, LoadedFile<STREET_RECORD_SIZE> streets) {
    LoadedFile<ADDRESS_RECORD_SIZE> addresses = load_record_file<ADDRESS_RECORD_SIZE>(paths.addresses);
    LoadedFile<NAME_RECORD_SIZE> names = load_record_file<NAME_RECORD_SIZE>(paths.names);
    if (streets.status != ReadStatus::Ok || addresses.status != ReadStatus::Ok || names.status != ReadStatus::Ok)
        fatal_file_error(OUTPUT_FILES_LABEL);
    if (!streets.file) fail_with(OUTPUT_STREETS_ERROR);
    const StreetFileHeader header = decode_street_file_header(streets.file->header());
    end_unless_street_file_header(header);
    if (!addresses.file) fail_with(OUTPUT_ADDRESSES_ERROR);
    if (!names.file) fail_with(OUTPUT_NAMES_ERROR);
    const CompanionFileHeader name_header = decode_companion_file_header(names.file->header());
    if (!street_count_is_sound(header, *streets.file) || !holds_exactly(*streets.file, header.street_max))
        fail_with(OUTPUT_STREETS_ERROR);
    if (!name_count_is_sound(name_header, *names.file) || !holds_exactly(*names.file, name_header.name_max))
        fail_with(OUTPUT_NAMES_ERROR);
    return OutputSet{header, std::move(*streets.file), std::move(*addresses.file), name_header,
                     std::move(*names.file)};
}

OutputSet open_output_set(const SetPaths& paths, const InputSet& input, const std::string& input_base,
                          bool names_sub_filename) {
    // Only a .kv1 that is surely not there makes a new set: one that could not be read is not overwritten.
    LoadedFile<STREET_RECORD_SIZE> streets = load_record_file<STREET_RECORD_SIZE>(paths.streets);
    if (streets.status != ReadStatus::NotFound) {
        say("\n-->Data will be added to the existing output file.");
        check_output_can_be_replaced(paths, true);
        return load_existing_output_set(paths, std::move(streets));
    }
    check_output_can_be_replaced(paths, false);
    const std::string sub_filename = names_sub_filename ? input_base : "";
    // A name that does not fit the header's field is refused, not cut.
    if (sub_filename.size() >= SUB_FILENAME_WIDTH) fatal_file_error(OUTPUT_FILES_LABEL);
    return new_output_set(input.header, sub_filename);
}

// Runs one pass with its countdown, which shows the records still to go at the place where it began.
template <typename Pass>
auto run_counted_pass(const char* counter_text, std::string_view closing_text, Pass pass) {
    say("\n");
    const Countdown countdown(COUNTDOWN_STEP);
    auto result = pass([&](long remaining) { countdown.show(counter_text, remaining); });
    countdown.close(closing_text);
    return result;
}

void copy_into(const InputSet& input, const StreetChoice& choice, OutputSet& output) {
    const std::optional<CopiedStreets> copied =
        run_counted_pass("writing streets [%5ld] ", "writing streets [ done]    ", [&](const PassProgress& progress) {
            const std::optional<CopiedStreets> streets = append_selected_streets(input, choice, output, progress);
            if (!streets) fail_with(INPUT_STREETS_ERROR);
            return streets;
        });
    say(text_format("\nsort_max = %ld, street_max = %ld ", long{output.header.sort_max},
                    long{output.header.street_max}));
    const NameRemap remap = run_counted_pass(
        "writing street names [%5ld] ", "writing street names [ done]  ",
        [&](const PassProgress& progress) { return append_used_names(input, *copied, output, progress); });
    say(text_format("\nname_max = %ld", long{output.name_header.name_max}));
    run_counted_pass("updating street pointers [%5ld] ", "updating street pointers [ done]  ",
                     [&](const PassProgress& progress) {
                         renumber_new_streets(*copied, remap, output, progress);
                         return true;
                     });
}

// The file that could not be written or put in place; the name index stands for both of its files. A file
// that could not be made at all was not created.
[[noreturn]] void fail_to_write(const SetReplacementFailure& failure) {
    if (!failure.created) fatal_file_error(OUTPUT_FILES_LABEL);
    switch (failure.file) {
        case SetFile::Streets: fail_with(OUTPUT_STREETS_ERROR);
        case SetFile::Addresses: fail_with(OUTPUT_ADDRESSES_ERROR);
        case SetFile::Names: fail_with(OUTPUT_NAMES_ERROR);
        case SetFile::NameIndex:
        case SetFile::StreetChains: break;
    }
    fatal_file_error(OUTPUT_FILES_LABEL);
}

// Puts the new .kv1, .kv2 and .kv3 in place together and removes the stale name index with them. The
// replacement is given up, and what it staged removed, before a failure ends the program.
[[nodiscard]] std::optional<SetReplacementFailure> replace_output_set(std::string_view base, OutputSet& output) {
    const StreetFileHeader& header = output.header;
    output.streets.set_header(encode_street_counts(header.image, header.sort_max, header.street_max));
    output.names.set_header(encode_name_count(output.name_header.image, output.name_header.name_max));
    const NewSetFile files[] = {{SetFile::Streets, output.streets.bytes()},
                                {SetFile::Addresses, output.addresses.bytes()},
                                {SetFile::Names, output.names.bytes()}};
    return replace_set_without_name_index(base, files);
}

}  // namespace

int main(int argc, char** argv) {
    say("\n--- Street Copy Utility ---");
    say("\n    Version 1.02\n");
    if (argc < 3 || base_name_is_empty(base_name_argument(argv[2]))) {
        show_usage();
        end_program(1);
    }
    const std::string input_base = base_name_argument(argv[1]);
    const std::string output_base = base_name_argument(argv[2]);
    const std::vector<std::string_view> option_arguments(argv + 3, argv + argc);
    const std::optional<CopyOptions> options = parse_copy_options(option_arguments);
    if (!options) fail_with("\nIncorrect or missing border value.");
    show_run(input_base, output_base, *options);

    const SetPaths input_paths = set_paths(input_base);
    const SetPaths output_paths = set_paths(output_base);
    settle_input_files(input_base, INPUT_FILES_LABEL);
    const InputSet input = load_input_set(input_paths);
    if (paths_name_same_file(input_paths.streets, output_paths.streets)) fatal_file_error(OUTPUT_FILES_LABEL);
    settle_input_files(output_base, OUTPUT_FILES_LABEL);
    OutputSet output = open_output_set(output_paths, input, input_base, options->names_sub_filename);
    copy_into(input, options->choice, output);
    if (const std::optional<SetReplacementFailure> failed = replace_output_set(output_base, output))
        fail_to_write(*failed);
    say("\n\nComplete.\n");
    end_program(0);
}
