// KV-NODE: splits the streets of a set at every crossing, so that each crossing becomes an end shared by the
// pieces. The set is read whole, cut in memory and put back as one replacement of .kv1 and .kv2, in which
// the name index (.kv4 and .kv5), no longer true of the new streets, is removed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/set_replacement.h"
#include "utilities/kv-node/address_image.h"
#include "utilities/kv-node/node_pass.h"

namespace {

constexpr std::string_view DISK_WRITE_ERROR = "\n disk write error";
constexpr std::string_view ADDRESS_EXTENSION_ERROR = "\nProblem extending address file -out of disk space?";

struct SetPaths {
    std::string streets;
    std::string addresses;
    std::string names;
};

SetPaths set_paths(const std::string& base) {
    return {set_file_path(base, SetFile::Streets), set_file_path(base, SetFile::Addresses),
            set_file_path(base, SetFile::Names)};
}

void show_usage() {
    say("\nThis utility will create a street endpoint (node)");
    say("\nat EVERY intersection of two streets.\n");
    say("\nYou must specify an input file");
    say("\nExample:\n     C:> KV-NODE  FILENAME  <RETURN> ");
}

struct OpenedSet {
    LoadedFile<STREET_RECORD_SIZE> streets;
    FileContents addresses;
};

bool opens_for_update(const std::string& path) { return file_can_be_read(path) && !file_is_read_only(path); }

// The three files are opened for update, so each must be there, readable and writable. Only a file that
// surely is not there is reported as not found.
OpenedSet open_set(const SetPaths& paths) {
    OpenedSet set{load_record_file<STREET_RECORD_SIZE>(paths.streets), read_whole_file(paths.addresses)};
    const bool opened = set.streets.status == ReadStatus::Ok && set.addresses.status == ReadStatus::Ok &&
                        opens_for_update(paths.streets) && opens_for_update(paths.addresses) &&
                        opens_for_update(paths.names);
    if (!opened) {
        const bool one_missing = look_up_existing_path(paths.streets).state == PathState::Absent ||
                                 look_up_existing_path(paths.addresses).state == PathState::Absent ||
                                 look_up_existing_path(paths.names).state == PathState::Absent;
        if (one_missing) say_error("\n* File not found.");
        fatal_file_error("(input file(s) )");
    }
    return set;
}

[[noreturn]] void refuse_street_file() {
    say_error("\nThe input file (.KV1) is not a valid street file. ");
    fatal_file_error("(.KV1 header)");
}

// A header cut short, or counts that are negative, beyond the limit of a set or beyond the records behind
// them, make no street file either.
StreetFileHeader checked_street_header(const std::optional<StreetFile>& file) {
    if (!file) refuse_street_file();
    const StreetFileHeader header = decode_street_file_header(file->header());
    end_unless_street_file_header(header);
    if (!street_count_is_sound(header, *file)) refuse_street_file();
    return header;
}

std::vector<StreetRecord> read_streets(const StreetFile& file, std::int32_t street_max) {
    say("\n");
    const Countdown countdown(100);
    std::vector<StreetRecord> streets;
    streets.reserve(static_cast<size_t>(street_max));
    for (std::int32_t k = 0; k < street_max; ++k) {
        countdown.show("reading streets [%5ld] ", long{street_max - k});
        streets.push_back(decode_street_record(file.record(static_cast<size_t>(k))));
    }
    countdown.close("reading streets [ done]     \n");
    return streets;
}

void create_nodes(std::vector<StreetRecord>& streets, AddressImage& addresses) {
    say("creating street nodes ");
    const Countdown countdown(10);
    const NodeOutcome outcome =
        create_street_nodes(streets, addresses, [&](long remaining) { countdown.show(" [%5ld] ", remaining); });
    if (outcome == NodeOutcome::TooManyStreets) fail_with("\nNot enough memory (too many streets).");
    countdown.close(" [ done]    ");
}

// The street file as the records written in place and the header rewritten at the close leave it: bytes
// beyond the last record written stay.
StreetFile cut_street_file(StreetFile file, const HeaderBytes& header, const std::vector<StreetRecord>& streets) {
    const auto street_max = static_cast<std::int32_t>(streets.size());
    file.set_header(encode_street_counts(header, 0, street_max));
    for (size_t k = 0; k < streets.size(); ++k) {
        if (k >= file.record_count()) file.resize(k + 1);
        encode_street_record(streets[k], file.record(k));
    }
    return file;
}

// The message for the file that could not be written; nothing when the whole set was replaced.
std::optional<std::string_view> replace_set(const std::string& base, const StreetFile& streets,
                                            const AddressImage& addresses) {
    const std::string_view address_error = addresses.extended() ? ADDRESS_EXTENSION_ERROR : DISK_WRITE_ERROR;
    std::vector<NewSetFile> files = {{SetFile::Streets, streets.bytes()}};
    if (addresses.changed()) files.push_back({SetFile::Addresses, addresses.bytes()});
    const std::optional<SetReplacementFailure> failed = replace_set_without_name_index(base, files);
    if (!failed) return std::nullopt;
    return failed->file == SetFile::Addresses ? address_error : DISK_WRITE_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
    say("\n--- Street Node Extractor ---");
    say("\n    Version 1.0\n");
    if (argc < 2) {
        show_usage();
        end_program(1);
    }
    const std::string base = base_name_argument(argv[1]);
    say(text_format("\n\nfile in: %s", base.c_str()));

    const SetPaths paths = set_paths(base);
    settle_input_files(base, "(input file(s) )");
    OpenedSet set = open_set(paths);
    const StreetFileHeader header = checked_street_header(set.streets.file);
    std::vector<StreetRecord> streets = read_streets(*set.streets.file, header.street_max);
    AddressImage addresses(std::move(set.addresses.bytes));

    create_nodes(streets, addresses);
    const std::optional<std::string_view> write_error =
        replace_set(base, cut_street_file(std::move(*set.streets.file), header.image, streets), addresses);
    if (write_error) fail_with(*write_error);

    say(text_format("\n starting street total: %ld ", long{header.street_max}));
    say(text_format("\n ending   street total: %ld ", static_cast<long>(streets.size())));
    say("\n\nComplete.\n");
    end_program(0);
}
