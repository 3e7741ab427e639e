// KV-S2T: writes the streets, addresses and names of a street file set as a pair of text exchange files.
//
// Both texts are built in memory and put in place together, so a failed write leaves old text files of
// that name whole.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapdata/format/street_files.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"
#include "platform/files/text_mode.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/text_exchange.h"
#include "utilities/kv-s2t/set_text.h"

namespace {

constexpr long COUNTDOWN_STEP = 100;
constexpr std::string_view OUTPUT_TEXT_ERROR = "\nError writing output text.";

// Room reserved per street line: a little more than a line of a real city takes.
constexpr size_t STREET_LINE_ROOM = 64;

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

std::vector<std::uint8_t> street_text_file(const InputSet& set) {
    const StreetTextCounts counts = street_text_counts(set.streets, set.header);
    std::string text = street_text_header(set.header, counts);
    text.reserve(text.size() + static_cast<size_t>(counts.street_max) * STREET_LINE_ROOM);
    say("\n");
    const Countdown countdown(COUNTDOWN_STEP);
    const std::int32_t street_max = set.header.street_max;
    const AddressFile* addresses = set.addresses ? &*set.addresses : nullptr;
    for (std::int32_t i = 0; i < street_max; ++i) {
        countdown.show("writing .TX1 [%ld] ", long{street_max - i});
        const StreetRecord street = decode_street_record(set.streets.record(static_cast<size_t>(i)));
        if (!street.deleted()) append_street_text_line(text, street, address_of_street(addresses, i));
    }
    countdown.close("writing .TX1 [done] ");
    return in_text_mode(text);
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
void stage_text_file(FileReplacement& replacement, const std::string& path, std::span<const std::uint8_t> text,
                     std::string_view label) {
    if (replacement.stage(path, text)) return;
    if (!replacement.failed_while_writing()) fatal_file_error(label);
    fail_with(OUTPUT_TEXT_ERROR);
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

    const std::vector<std::uint8_t> street_text = street_text_file(set);
    const std::vector<std::uint8_t> name_text = name_text_file(set);
    FileReplacement replacement;
    replacement.set_keystone(street_text_path);
    stage_text_file(replacement, street_text_path, street_text, "(.TX1 output file )");
    stage_text_file(replacement, name_text_path, name_text, "(.TX2 output file )");
    if (!replacement.commit()) fail_with(OUTPUT_TEXT_ERROR);
    say("\nComplete.\n");
    end_program(0);
}
