// KV-SORT: rewrites the streets of a set so that the short ones lie in order of their smaller y, where the band
// search of the map program finds them, and the others follow; deleted streets are dropped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/set_replacement.h"
#include "utilities/kv-sort/key_sort.h"
#include "utilities/kv-sort/sorted_output.h"

namespace {

constexpr std::string_view WITHOUT_ADDRESSES_OPTION = "/KV2OFF";  // exactly so, upper case
constexpr std::string_view INPUT_LABEL = "(input file(s) )";
constexpr std::string_view OUTPUT_LABEL = "(output file(s) )";
constexpr long PASS_STEP = 1000;

void show_usage() {
    say("\nYou must specify an input file and output file.");
    say("\nExample #1:\n     C:> KV-SORT FILEIN FILEOUT     <RETURN> ");
    say("\nIMPORTANT: KV-SORT does not create a new .KV3 file (to save space).");
    say("\nBefore using the output file, copy the input .KV3 file to the");
    say("\noutput name.");
    say("\nWhen working with maps that do not have any address or zip data,");
    say("\nadding /KV2OFF will disable address file processing (.KV2) and");
    say("\nsave disk space.");
    say("\nExample #2:\n     C:> KV-SORT FILEIN FILEOUT /KV2OFF   <RETURN> ");
}

// A street count that the .kv1 cannot back is a failed read of that file.
// The .kv2 is read while the cores find where each street goes; either file that fails fails as the input.
SortInput load_sort_input(const std::string& base, bool with_addresses) {
    SortInput input;
    input.streets = load_record_file_or_fail<STREET_RECORD_SIZE>(set_file_path(base, SetFile::Streets), INPUT_LABEL);
    const StreetFileHeader header = decode_street_file_header(input.streets.header());
    if (!street_count_is_sound(header, input.streets)) fatal_file_error(INPUT_LABEL);
    input.street_count = header.street_max;
    LoadedFile<ADDRESS_RECORD_SIZE> addresses;
    input.parts = street_parts(input.streets, input.street_count, [&] {
        if (with_addresses) addresses = load_record_file<ADDRESS_RECORD_SIZE>(set_file_path(base, SetFile::Addresses));
    });
    if (with_addresses && !addresses.file) fatal_file_error(INPUT_LABEL);
    if (with_addresses) input.addresses = std::move(*addresses.file);
    return input;
}

void sort_keys_with_countdown(std::vector<SortKey>& keys, std::int32_t street_count) {
    say("\nSorting the streets...\n");
    const Countdown countdown(SORT_PROGRESS_STEP);
    SharedCountdown progress(initial_sort_progress(street_count), SORT_PROGRESS_STEP,
                             [&](long count) { countdown.show(" %ld  ", count); });
    sort_keys_by_counting(keys, progress);
    countdown.close(" done   ");
}

// An output that is its input (in whatever spelling) is refused as one that cannot be created, before
// anything is written.
void check_outputs_can_be_created(const std::string& in_base, const std::string& out_base) {
    for (const SetFile file : {SetFile::Streets, SetFile::Addresses}) {
        const std::string input = set_file_path(in_base, file);
        const std::string output = set_file_path(out_base, file);
        if (paths_name_same_file(input, output) || !resolve_new_path(output) || file_is_read_only(output))
            fatal_file_error(OUTPUT_LABEL);
    }
}

// The .kv1 goes to its staged file as its blocks are made, then the .kv2; neither is ever held whole.
SortOutput write_output_passes(const SortInput& input, std::span<const SortKey> keys,
                               StreamedSetReplacement& replacement) {
    say("\nWriting the output street files...\n");
    const SortOutput output = start_sort_output(input);
    const auto records = static_cast<size_t>(input.street_count);
    const OutputReady ready = [&](SetFile file, std::span<const std::uint8_t> bytes) { replacement.append(file, bytes); };
    {
        const Countdown countdown(PASS_STEP);
        SharedCountdown keys_to_go(pass_countdown_start(records), PASS_STEP,
                                   [&](long to_go) { countdown.show("writing sorted streets  [%ld]   ", to_go); });
        write_streets(input, keys, output, keys_to_go, ready);
        write_sorted_addresses(input, keys, output, ready);
        countdown.close("writing sorted streets  [done]      ");
    }
    say("\n");
    const Countdown countdown(PASS_STEP);
    SharedCountdown streets_to_go(pass_countdown_start(records), PASS_STEP,
                                  [&](long to_go) { countdown.show("writing unsorted streets  [%ld]   ", to_go); });
    write_unsorted_addresses(input, output, streets_to_go, ready);
    countdown.close("writing unsorted streets  [done]      ");
    return output;
}

// The output set's name index described the streets it had before, so it goes with them. Both files were
// given whole as they were made.
void replace_output_set(StreamedSetReplacement& replacement) {
    const NewSetFile files[] = {{SetFile::Streets, {}}, {SetFile::Addresses, {}}};
    if (replacement.commit(files)) fatal_file_error(OUTPUT_LABEL);
}

void show_totals(const SortOutput& output) {
    say(text_format("\nsorted   street total = %ld", long{output.sorted_total}));
    say(text_format("\nunsorted street total = %ld", long{output.unsorted_total}));
    say(text_format("\ndeleted  street total = %ld", long{output.deleted_total}));
}

}  // namespace

int main(int argc, char** argv) {
    say("\n---Street Sorting Utility (V1.10) ---");
    if (argc < 3 || base_name_is_empty(argv[2])) {
        show_usage();
        end_program(1);
    }
    const std::string in_base = argv[1];
    const std::string out_base = argv[2];
    const bool with_addresses = !(argc > 3 && std::string_view(argv[3]) == WITHOUT_ADDRESSES_OPTION);
    say(text_format("\n\nin: %s, out: %s", in_base.c_str(), out_base.c_str()));
    if (!with_addresses) say("\nKV2OFF: KV2 address file skipped.");

    // The keys are sorted in memory; the name of the work file is kept for those who know it.
    say("\nCreating temporary file: KV-SORT.TMP ...");
    settle_input_files(in_base, INPUT_LABEL);
    const SortInput input = load_sort_input(in_base, with_addresses);
    std::vector<SortKey> keys = sorted_part_keys(input);
    sort_keys_with_countdown(keys, input.street_count);

    check_outputs_can_be_created(in_base, out_base);
    StreamedSetReplacement replacement(out_base);
    const SortOutput output = write_output_passes(input, keys, replacement);
    replace_output_set(replacement);
    show_totals(output);
    say("\nComplete.\n");
    say("\n*** Note: You must rerun KV-INDEX before using the output file. ***\n");
    end_program(0);
}
