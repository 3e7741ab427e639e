// KV-INDEX: builds the name index of a set (.KV4 and .KV5), with which the map program finds a name's streets
// without scanning them all.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/numbers.h"
#include "utilities/common/set_input.h"
#include "utilities/kv-index/name_index.h"

namespace {

constexpr std::string_view THRESHOLD_OPTION = "/T=";  // compared without regard to case
constexpr long STREET_STEP = 100;

constexpr std::string_view STREETS_LABEL = "(input file(s) .KV1 )";
constexpr std::string_view ADDRESSES_LABEL = "(input file(s) .KV2 )";
constexpr std::string_view NAMES_LABEL = "(input file(s) .KV3 )";
constexpr std::string_view NAME_INDEX_LABEL = "(.KV4 output file )";
constexpr std::string_view STREET_CHAINS_LABEL = "(.KV5 output file )";

void show_usage() {
    say("\n\nThis utility speeds up street and address searches.");
    say("\nTwo files are created with the filename given and the");
    say("\nextensions .KV4 & .Kv5.");
    say("\nYou must specify an input file:");
    say("\nExample:\n     C:> KV-INDEX FILENAME       <RETURN> ");
}

// The threshold of a "/T=n" argument; any other argument leaves the default.
std::int16_t threshold_argument(std::string_view argument) {
    if (argument.size() < THRESHOLD_OPTION.size() ||
        !equal_ignoring_case(argument.substr(0, THRESHOLD_OPTION.size()), THRESHOLD_OPTION))
        return DEFAULT_INDEX_THRESHOLD;
    const std::optional<std::int16_t> threshold = leading_int16(argument.substr(THRESHOLD_OPTION.size()));
    if (!threshold) fail_with("\nIncorrect threshold value.");
    say(text_format("\nIndex threshold: %d", *threshold));
    return *threshold;
}

void check_name_count(const CompanionFileHeader& header, const NameFile& names) {
    if (header.name_max >= NAME_INDEX_NAME_LIMIT) {
        say_error("\n The name list is too large to process.");
        fail_with("\n Try running the utility KV-NAME first.");
    }
    if (!name_count_is_sound(header, names)) fatal_file_error(NAMES_LABEL);
}

struct IndexInput {
    StreetFile streets;
    std::int32_t street_count = 0;
    std::int32_t name_count = 0;
};

IndexInput load_index_input(const std::string& base) {
    IndexInput input;
    input.streets = load_record_file_or_fail<STREET_RECORD_SIZE>(set_file_path(base, SetFile::Streets), STREETS_LABEL);
    if (!file_can_be_read(set_file_path(base, SetFile::Addresses))) fatal_file_error(ADDRESSES_LABEL);
    const NameFile names =
        load_record_file_or_fail<NAME_RECORD_SIZE>(set_file_path(base, SetFile::Names), NAMES_LABEL);

    const StreetFileHeader header = decode_street_file_header(input.streets.header());
    end_unless_street_file_header(header);
    const CompanionFileHeader names_header = decode_companion_file_header(names.header());
    check_name_count(names_header, names);
    if (!street_count_is_sound(header, input.streets) ||
        !name_numbers_are_sound(input.streets, header.street_max, names_header.name_max))
        fatal_file_error(STREETS_LABEL);
    input.street_count = header.street_max;
    input.name_count = names_header.name_max;
    return input;
}

// Refused where the index files could not be created: in a missing folder, or over a read-only file.
void check_output_can_be_created(const std::string& path, std::string_view label) {
    if (!resolve_new_path(path) || file_is_read_only(path)) fatal_file_error(label);
}

// An index file that was made but could not be written whole ran out of room; one that could not be made
// at all (a read-only folder) was not created.
void stage_index_file(FileReplacement& replacement, const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string_view label, std::string_view full_disk_message) {
    if (replacement.stage(path, bytes)) return;
    if (replacement.failed_while_writing()) fail_with(full_disk_message);
    fatal_file_error(label);
}

}  // namespace

int main(int argc, char** argv) {
    say("\n---Street Indexing Utility---");
    if (argc < 2) {
        show_usage();
        end_program(1);
    }
    const std::string base = argv[1];
    say(text_format("\n\nfile: %s", base.c_str()));
    const std::int16_t threshold = argc > 2 ? threshold_argument(argv[2]) : DEFAULT_INDEX_THRESHOLD;

    settle_input_files(base, STREETS_LABEL);
    const IndexInput input = load_index_input(base);
    const std::string name_index_path = set_file_path(base, SetFile::NameIndex, true);
    const std::string street_chains_path = set_file_path(base, SetFile::StreetChains, true);
    check_output_can_be_created(name_index_path, NAME_INDEX_LABEL);
    check_output_can_be_created(street_chains_path, STREET_CHAINS_LABEL);

    const Countdown countdown(STREET_STEP);
    const NameIndex index =
        build_name_index(input.streets, input.street_count, input.name_count, threshold, STREET_STEP,
                         [&](long to_go) { countdown.show("reading streets [%5ld] ", to_go); });

    // Without its .KV5 every reader refuses the set, so that file goes in place last.
    FileReplacement replacement;
    replacement.set_keystone(street_chains_path);
    stage_index_file(replacement, name_index_path, index.entries.bytes(), NAME_INDEX_LABEL,
                     "\n Not enough disk space for .KV4 output file.");
    stage_index_file(replacement, street_chains_path, index.chains.bytes(), STREET_CHAINS_LABEL,
                     "\n Not enough disk space for .KV5 output file.");
    countdown.close("reading streets [ done]    ");
    if (!replacement.commit())
        fatal_file_error(replacement.failed_target() == street_chains_path ? STREET_CHAINS_LABEL : NAME_INDEX_LABEL);
    say("\nComplete.\n");
    end_program(0);
}
