// KV-S2T: writes the streets, addresses and names of a street file set as a pair of text exchange files.
//
// The street text is written beside its target as the cores make its lines, the name text once it is made,
// and both are put in place together, so a failed write leaves old text files of that name whole.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mapdata/format/street_files.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"
#include "platform/files/text_mode.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/parallel_work.h"
#include "utilities/common/set_input.h"
#include "utilities/common/text_exchange.h"
#include "utilities/kv-s2t/set_text.h"

namespace {

constexpr long COUNTDOWN_STEP = 100;
constexpr std::string_view OUTPUT_TEXT_ERROR = "\nError writing output text.";

void show_usage() {
    say("\n\nThis utility translates a STREET file set (V3.0) into two text files.");
    say("\nThe output files will have the extensions \".TX1\" and \".TX2\".");
    say("\nRefer to your kartova owner's manual for details.\n");
    say("\n* Important: Make sure you have enough disk space for an output file");
    say("\n             30% larger than the input file.\n");
    say("\nYou must specify an input and output file.");
    say("\nExample:\n     C:> KV-S2T  FILEIN  FILEOUT  <RETURN> ");
}

struct InputSet {
    StreetFileHeader header;
    StreetFile streets;
    std::optional<AddressFile> addresses;  // nothing when there is no .kv2
    CompanionFileHeader name_header;
    NameFile names;
};

// A file of the set that must be there: only one that surely is not there is reported as not found.
template <size_t RecordSize>
RecordFile<RecordSize> load_required_file(const std::string& path, std::string_view label) {
    if (look_up_existing_path(path).state == PathState::Absent)
        fail_with(text_format("\nFile \"%s\" not found.", path.c_str()));
    return load_record_file_or_fail<RecordSize>(path, label);
}

// Only a .kv2 that surely is not there makes a set without addresses: one that exists but cannot be read
// would give every street a wrong one. A .kv2 too short for its header holds no records, so every street
// has the empty address.
std::optional<AddressFile> load_address_file(const std::string& path) {
    LoadedFile<ADDRESS_RECORD_SIZE> loaded = load_record_file<ADDRESS_RECORD_SIZE>(path);
    if (loaded.status == ReadStatus::NotFound) {
        say("\nAddress file .KV2 is missing. An output file will not be created.");
        return std::nullopt;
    }
    if (loaded.status != ReadStatus::Ok) fatal_file_error("(.KV2 input file )");
    return loaded.file ? std::move(*loaded.file) : AddressFile();
}

// The files of the set, read whole; a header cut short or a count that its records do not back is a
// read error of that file.
InputSet load_input_set(const std::string& base) {
    StreetFile streets =
        load_required_file<STREET_RECORD_SIZE>(set_file_path(base, SetFile::Streets), "(.KV1 input file )");
    std::optional<AddressFile> addresses = load_address_file(set_file_path(base, SetFile::Addresses));
    NameFile names = load_required_file<NAME_RECORD_SIZE>(set_file_path(base, SetFile::Names), "(.KV3 input file )");

    const StreetFileHeader header = decode_street_file_header(streets.header());
    end_unless_street_file_header(header);
    if (!street_count_is_sound(header, streets)) fatal_file_error("(.KV1 input file )");
    const CompanionFileHeader name_header = decode_companion_file_header(names.header());
    if (!name_count_is_sound(name_header, names)) fatal_file_error("(.KV3 input file )");
    return InputSet{header, std::move(streets), std::move(addresses), name_header, std::move(names)};
}

// The outputs fail here, in the order they would be created, when their folder is missing or a read-only
// file stands in their place: before any text is made.
void check_outputs_can_be_created(const std::string& street_text_path, const std::string& name_text_path) {
    if (!resolve_new_path(street_text_path) || file_is_read_only(street_text_path))
        fatal_file_error("(.TX1 output file )");
    if (!resolve_new_path(name_text_path) || file_is_read_only(name_text_path))
        fatal_file_error("(.TX2 output file )");
}

std::vector<std::uint8_t> in_text_mode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() + text.size() / 8);
    append_text_mode(bytes, text);
    return bytes;
}

// The .tx1 as it is made: its file is begun with its first bytes and takes the others in order. A failure
// is kept to be told once the .tx2 is made too, as it would be told had the whole text been made first.
class StreetTextFile {
public:
    StreetTextFile(FileReplacement& replacement, std::string path) : replacement_(replacement), path_(std::move(path)) {}

    void write(std::span<const std::uint8_t> bytes) {
        if (failed_) return;
        if (!stage_) stage_ = replacement_.begin_stage(path_);
        failed_ = !stage_ || !replacement_.stage_piece(*stage_, bytes);
        if (failed_) failed_while_writing_ = replacement_.failed_while_writing();
    }

    // False, with what stage() would tell, when the file could not be made or written whole.
    [[nodiscard]] bool end() {
        if (!stage_ && !failed_) write({});
        if (!failed_ && !replacement_.end_stage(*stage_)) {
            failed_ = true;
            failed_while_writing_ = replacement_.failed_while_writing();
        }
        return !failed_;
    }
    [[nodiscard]] bool failed_while_writing() const { return failed_while_writing_; }

private:
    FileReplacement& replacement_;
    std::string path_;
    std::optional<size_t> stage_;
    bool failed_ = false;
    bool failed_while_writing_ = false;
};

// The street lines are made in runs on the cores, a batch of runs at a time, each run's lines in text mode
// in a room of its own; this thread writes a batch while the cores make the next.
constexpr size_t RUN_STREETS = 8192;
constexpr size_t RUNS_PER_BATCH = 2 * MAX_WORK_THREADS;

void write_street_text(const InputSet& set, StreetTextFile& file) {
    const StreetTextCounts counts = street_text_counts(set.streets, set.header);
    const std::vector<std::uint8_t> header = in_text_mode(street_text_header(set.header, counts));
    say("\n");
    const Countdown countdown(COUNTDOWN_STEP);
    const std::int32_t street_max = set.header.street_max;
    SharedCountdown to_go(long{street_max} + 1, COUNTDOWN_STEP,
                          [&](long remaining) { countdown.show("writing .TX1 [%ld] ", remaining); });
    const AddressFile* addresses = set.addresses ? &*set.addresses : nullptr;
    const auto streets = static_cast<size_t>(street_max);
    const size_t runs = (streets + RUN_STREETS - 1) / RUN_STREETS;
    std::vector<std::vector<std::uint8_t>> made(RUNS_PER_BATCH);
    std::vector<std::vector<std::uint8_t>> made_before(RUNS_PER_BATCH);
    size_t runs_before = 0;
    const auto write_batch_before = [&] {
        for (size_t r = 0; r < runs_before; ++r) file.write(made_before[r]);
    };
    for (size_t first = 0; first < runs; first += RUNS_PER_BATCH) {
        const size_t count = std::min(RUNS_PER_BATCH, runs - first);
        run_in_parallel_beside(
            count,
            [&](size_t r) {
                std::vector<std::uint8_t>& bytes = made[r];
                bytes.clear();
                if (first + r == 0) bytes = header;
                const size_t begin = (first + r) * RUN_STREETS;
                const size_t end = std::min(streets, begin + RUN_STREETS);
                std::string line;
                for (size_t i = begin; i < end; ++i) {
                    const StreetRecord street = decode_street_record(set.streets.record(i));
                    if (street.deleted()) continue;
                    line.clear();
                    append_street_text_line(line, street, address_of_street(addresses, static_cast<std::int32_t>(i)));
                    append_text_mode(bytes, line);
                }
                to_go.count_down(static_cast<long>(end - begin));
            },
            write_batch_before);
        made.swap(made_before);
        runs_before = count;
    }
    write_batch_before();
    if (runs == 0) file.write(header);
    countdown.close("writing .TX1 [done] ");
}

std::vector<std::uint8_t> name_text_file(const InputSet& set) {
    const std::int32_t name_max = set.name_header.name_max;
    std::string text = name_count_text_line(name_max);
    say("\n");
    const Countdown countdown(COUNTDOWN_STEP);
    for (std::int32_t k = 0; k < name_max; ++k) {
        countdown.show("writing .TX2 [%ld] ", long{name_max - k});
        append_name_text_line(text, k, decode_name_record(set.names.record(static_cast<size_t>(k))));
    }
    countdown.close("writing .TX2 [done] ");
    return in_text_mode(text);
}

// A text file that could not be made at all was not created; one that could not be written whole is the
// output text error.
void end_with_text_file_error(bool failed_while_writing, std::string_view label) {
    if (!failed_while_writing) fatal_file_error(label);
    fail_with(OUTPUT_TEXT_ERROR);
}

void stage_text_file(FileReplacement& replacement, const std::string& path, std::span<const std::uint8_t> text,
                     std::string_view label) {
    if (!replacement.stage(path, text)) end_with_text_file_error(replacement.failed_while_writing(), label);
}

}  // namespace

int main(int argc, char** argv) {
    say("\n---Street to Text Translator ---");
    say("\n    Version 1.01");
    if (argc < 3 || base_name_is_empty(base_name_argument(argv[2]))) {
        show_usage();
        end_program(1);
    }
    const std::string input = base_name_argument(argv[1]);
    const std::string output = base_name_argument(argv[2]);
    say(text_format("\n\nfile in: %s,  file out: %s", input.c_str(), output.c_str()));

    settle_input_files(input, "(.KV1 input file )");
    const InputSet set = load_input_set(input);
    const std::string street_text_path = output + ".tx1";
    const std::string name_text_path = output + ".tx2";
    check_outputs_can_be_created(street_text_path, name_text_path);

    FileReplacement replacement;
    replacement.set_keystone(street_text_path);
    StreetTextFile street_text(replacement, street_text_path);
    write_street_text(set, street_text);
    const std::vector<std::uint8_t> name_text = name_text_file(set);
    if (!street_text.end()) end_with_text_file_error(street_text.failed_while_writing(), "(.TX1 output file )");
    stage_text_file(replacement, name_text_path, name_text, "(.TX2 output file )");
    if (!replacement.commit()) fail_with(OUTPUT_TEXT_ERROR);
    say("\nComplete.\n");
    end_program(0);
}
